import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// An on/off switch with its text to the right.
AbstractButton {
    id: control

    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    spacing: 0.5 * Designsystem.rem
    implicitHeight: Math.max(indicatorTrack.height, label.implicitHeight)
    implicitWidth: indicatorTrack.width + (text !== "" ? spacing + label.implicitWidth : 0)
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    indicator: Rectangle {
        id: indicatorTrack
        objectName: "switchTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: 2.5 * Designsystem.rem
        height: 1.5 * Designsystem.rem
        radius: height / 2
        color: Theme.views.homeview.components.toggle.bg
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.application.highlight
        Rectangle {
            objectName: "switchKnob"
            x: control.checked ? parent.width - width - 0.25 * Designsystem.rem : 0.25 * Designsystem.rem
            anchors.verticalCenter: parent.verticalCenter
            width: Designsystem.rem
            height: width
            radius: width / 2
            color: control.checked ? Theme.views.homeview.components.toggle.knob.selected
                                   : Theme.views.homeview.components.toggle.knob.deselected
        }
    }
    contentItem: Text {
        id: label
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        visible: control.text !== ""
        text: control.text
        textFormat: Text.PlainText
        font.family: Theme.font.regular
        font.pixelSize: Designsystem.rem
        color: Theme.application.text
    }
}
