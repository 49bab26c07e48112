import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0

// The home view's button: a text with an optional second line, icons left and
// right of it or a main icon alone, in one of the home-view styles and sizes.
AbstractButton {
    id: button

    property string secondaryText
    property string leftIcon
    property string rightIcon
    property string mainIcon
    property int style: HV.ButtonStyle.Primary
    property int size: HV.ButtonSize.Medium

    readonly property var look: {
        const b = Theme.views.homeview.button
        switch (style) {
        case HV.ButtonStyle.Secondary: return b.secondary
        case HV.ButtonStyle.Tertiary: return b.tertiary
        case HV.ButtonStyle.NeutralTertiary: return b.neutralTertiary
        case HV.ButtonStyle.Danger: return b.danger
        default: return b.primary
        }
    }
    readonly property var state_: !enabled ? look.disabled : down ? look.pressed : hovered ? look.hovered : look
    readonly property color textColour: state_.text
    readonly property color bgColour: state_.bg
    readonly property real buttonHeight: {
        switch (size) {
        case HV.ButtonSize.Large: return 3.5 * Designsystem.rem
        case HV.ButtonSize.Small: return 2.5 * Designsystem.rem
        case HV.ButtonSize.XSmall: return 2 * Designsystem.rem
        default: return 3 * Designsystem.rem
        }
    }
    readonly property real textSize: size === HV.ButtonSize.XSmall ? 0.875 * Designsystem.rem : Designsystem.rem
    readonly property real iconSize: 1.25 * textSize

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: Math.max(buttonHeight, content.implicitHeight + 0.5 * Designsystem.rem)
    implicitWidth: mainIcon !== "" && text === "" ? implicitHeight : content.implicitWidth + leftPadding + rightPadding
    leftPadding: (size === HV.ButtonSize.XSmall ? 0.75 : 1.25) * Designsystem.rem
    rightPadding: leftPadding
    // A full-bleed button takes the width of its place.
    width: size === HV.ButtonSize.FullBleed && parent ? parent.width : implicitWidth

    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: 0.5 * Designsystem.rem
        color: button.bgColour
        border.width: button.look.border ? button.look.border.width : 0
        border.color: button.state_.border ? button.state_.border.colour : "transparent"
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.application.highlight
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 0.5 * Designsystem.rem
            HomeviewIcon {
                objectName: "mainIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: button.iconSize
                height: width
                file: button.mainIcon
                colour: button.textColour
            }
            HomeviewIcon {
                objectName: "leftIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: button.iconSize
                height: width
                file: button.mainIcon === "" ? button.leftIcon : ""
                colour: button.textColour
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.text !== ""
                Text {
                    objectName: "buttonText"
                    text: button.text
                    textFormat: Text.PlainText
                    font.family: Theme.font.bold
                    font.pixelSize: button.textSize
                    font.bold: true
                    color: button.textColour
                }
                Text {
                    objectName: "secondaryText"
                    visible: text !== ""
                    text: button.secondaryText
                    textFormat: Text.PlainText
                    font.family: Theme.font.regular
                    font.pixelSize: 0.75 * button.textSize
                    color: button.textColour
                    opacity: 0.8
                }
            }
            HomeviewIcon {
                objectName: "rightIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: button.iconSize
                height: width
                file: button.mainIcon === "" ? button.rightIcon : ""
                colour: button.textColour
            }
        }
    }
}
