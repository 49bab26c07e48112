import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// A chip that toggles on click: a filter shown or not.
AbstractButton {
    id: chip

    readonly property var look: checked ? Theme.views.homeview.components.filterChip.selected
                                        : Theme.views.homeview.components.filterChip.unselected
    // A disabled chip keeps its idle look, faded, with its own text colour.
    readonly property var state_: !enabled ? look.idle : down ? look.pressed : hovered ? look.hovered
                                : visualFocus ? look.focused : look.idle

    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 2 * Designsystem.rem
    implicitWidth: label.implicitWidth + 2 * Designsystem.rem
    opacity: enabled ? 1 : 0.6

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    background: Rectangle {
        radius: height / 2
        color: chip.state_.bg.a > 0 ? chip.state_.bg : chip.look.idle.bg
        border.width: chip.checked || chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? chip.look.focused.border.colour : chip.look.idle.border.colour
    }
    contentItem: Text {
        id: label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: (chip.checked ? "\u2713 " : "") + chip.text
        textFormat: Text.PlainText
        font.family: Theme.font.regular
        font.pixelSize: 0.875 * Designsystem.rem
        color: chip.enabled ? chip.state_.text : chip.look.disabled.text
    }
}
