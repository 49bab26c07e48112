import QtQuick
import Theme 1.0

// A rounded rectangle whose chosen sides are straight.
Item {
    id: root

    property bool flatLeft: false
    property bool flatRight: false
    property bool flatTop: false
    property bool flatBottom: false
    property real radius: Theme.gutter
    property color colour: Theme.defaultUndefinedColour
    property real borderWidth: 1
    property color borderColour: "transparent"

    clip: true

    Rectangle {
        x: root.flatLeft ? -root.radius : 0
        y: root.flatTop ? -root.radius : 0
        width: root.width + (root.flatLeft ? root.radius : 0) + (root.flatRight ? root.radius : 0)
        height: root.height + (root.flatTop ? root.radius : 0) + (root.flatBottom ? root.radius : 0)
        radius: root.radius
        color: root.colour
        border.width: root.borderWidth
        border.color: root.borderColour
    }
}
