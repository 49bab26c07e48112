import QtQuick
import QtQuick.Controls
import Theme 1.0

// A toggle chip in the home-view look.
AbstractButton {
    id: chip

    property real rem: 16
    readonly property var style: {
        const chips = Theme.views.homeview.components.filterChip
        const state = checked ? chips.selected : chips.unselected
        if (!enabled)
            return state.disabled
        if (down)
            return state.pressed
        return hovered ? state.hovered : state.idle
    }

    hoverEnabled: true
    implicitHeight: 2 * rem
    implicitWidth: label.implicitWidth + 2 * rem
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        radius: height / 2
        color: chip.style.bg
        border.width: chip.style.border.width > 0 ? chip.style.border.width : 1
        border.color: chip.style.border.colour
        opacity: chip.enabled ? 1 : 0.5
    }
    contentItem: Text {
        id: label
        text: (chip.checked ? "✓ " : "") + chip.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 0.875 * chip.rem
        color: chip.style.text
    }
}
