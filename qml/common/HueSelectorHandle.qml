import QtQuick
import Theme 1.0

// A marker on the hue bar: a tag over a thin bar as tall as the bounds; both
// drag sideways and report the place as a share of the free width.
Item {
    id: root

    property Item bounds: parent
    property alias text: tag.text
    property alias bg: tag.colour
    property alias textColour: tag.textColour
    readonly property real freeWidth: bounds ? Math.max(0, bounds.width - width) : 0

    signal newPosition(real fraction)

    function setPosition(fraction) {
        x = Math.max(0, Math.min(1, fraction)) * freeWidth
    }

    width: tag.width
    height: tag.height + (bounds ? bounds.height : 0)
    y: -tag.height

    PointedHandle {
        id: tag
        text: "@"
    }

    Rectangle {
        anchors.top: tag.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3
        color: tag.colour
    }

    MouseArea {
        anchors.fill: parent
        drag.target: root
        drag.axis: Drag.XAxis
        drag.minimumX: 0
        drag.maximumX: root.freeWidth
        drag.threshold: 0
        drag.smoothed: false
        onPositionChanged: {
            if (drag.active && root.freeWidth > 0)
                root.newPosition(root.x / root.freeWidth)
        }
    }
}
