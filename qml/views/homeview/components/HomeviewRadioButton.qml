import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// A radio button with its text to the right; buttons of one parent exclude
// each other as Qt Quick's do.
RadioButton {
    id: control

    hoverEnabled: true
    spacing: 0.5 * Designsystem.rem
    padding: 0
    opacity: enabled ? 1 : 0.5

    indicator: Rectangle {
        objectName: "radioMark"
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 1.25 * Designsystem.rem
        height: width
        radius: width / 2
        color: "transparent"
        border.width: control.visualFocus ? 3 : 2
        border.color: control.checked ? Theme.application.strong : Theme.components.checkbox.unchecked.border.colour
        Rectangle {
            anchors.centerIn: parent
            visible: control.checked
            width: parent.width / 2
            height: width
            radius: width / 2
            color: Theme.application.strong
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        textFormat: Text.PlainText
        font.family: Theme.font.regular
        font.pixelSize: Designsystem.rem
        color: Theme.application.text
    }
}
