import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// A scroll bar of the home-view look; attach it as Qt Quick's:
// ScrollBar.vertical: HomeviewScrollBar {}
ScrollBar {
    id: bar

    readonly property var look: pressed ? Theme.components.scrollbar.pressed
                              : hovered ? Theme.components.scrollbar.hovered : Theme.components.scrollbar
    padding: 0.125 * Designsystem.rem
    hoverEnabled: true
    minimumSize: 0.1

    contentItem: Rectangle {
        implicitWidth: 0.5 * Designsystem.rem
        implicitHeight: 0.5 * Designsystem.rem
        radius: Math.min(width, height) / 2
        color: bar.look.handle
        opacity: bar.size < 1 ? 1 : 0
    }
    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: bar.look.path
        opacity: bar.size < 1 ? 1 : 0
    }
}
