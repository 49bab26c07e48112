import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// A tab of the home view's menu bar: the page it stands for, underlined while
// that page is shown.
AbstractButton {
    id: tab

    property string pageId
    property bool selected: false
    readonly property color textColour: selected || down ? Theme.components.tabbutton.pressed.text
                                      : hovered ? Theme.components.tabbutton.hovered.text
                                      : Theme.components.tabbutton.text

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    checkable: false
    checked: selected
    implicitHeight: Designsystem.navBarHeight
    implicitWidth: label.implicitWidth + 2 * Designsystem.spacing.normal

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected

    background: Item {
        Rectangle {
            objectName: "underline"
            visible: tab.selected
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth
            height: Math.max(2, 0.125 * Designsystem.rem)
            radius: height / 2
            color: Theme.components.tabbutton.underline.colour
        }
        Rectangle {
            anchors.fill: parent
            visible: tab.visualFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.application.highlight
            radius: 0.25 * Designsystem.rem
        }
    }

    contentItem: Item {
        Text {
            id: label
            anchors.centerIn: parent
            text: tab.text
            textFormat: Text.PlainText
            font.family: Theme.font.bold
            font.pixelSize: Designsystem.rem
            font.bold: tab.selected
            color: tab.textColour
        }
    }
}
