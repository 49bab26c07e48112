import QtQuick
import ColourUtils 1.0
import Theme 1.0

// A full-parent overlay that blocks the mouse.
MouseBlocker {
    id: overlay

    property color baseColour: Theme.components.overlay.bg
    property real alpha: 0.75
    property alias colour: fill.color

    anchors.fill: parent
    visible: false
    z: 1

    Rectangle {
        id: fill
        anchors.fill: parent
        color: ColourUtils.withAlpha(overlay.baseColour, overlay.alpha)
    }
}
