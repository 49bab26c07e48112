import QtQuick
import Theme 1.0

// A thin track with a round handle for a flickable.
Item {
    id: bar

    required property Flickable scrollable
    property bool vertical: true
    property real padding: 2 * Theme.gutter
    property real shortDimension: 1.3 * Theme.gutter
    readonly property var style: Theme.components.scrollbar

    readonly property real contentLength: vertical ? scrollable.contentHeight : scrollable.contentWidth
    readonly property real viewLength: vertical ? scrollable.height : scrollable.width
    readonly property real trackLength: vertical ? height : width
    readonly property real handleLength: contentLength > 0
                                         ? Math.max(shortDimension, trackLength * viewLength / contentLength)
                                         : trackLength
    readonly property real scrollRange: Math.max(0, contentLength - viewLength)
    readonly property real position: vertical ? scrollable.contentY : scrollable.contentX
    readonly property real handleOffset: scrollRange > 0
                                         ? (trackLength - handleLength) * position / scrollRange : 0

    visible: contentLength > viewLength
    width: vertical ? shortDimension : scrollable.width - padding
    height: vertical ? scrollable.height - padding : shortDimension

    // Moves the content so that the handle centres on the pointer.
    function moveHandleTo(pointer) {
        var free = trackLength - handleLength
        if (free <= 0)
            return
        var offset = Math.max(0, Math.min(free, pointer - handleLength / 2))
        var target = offset / free * scrollRange
        if (vertical)
            scrollable.contentY = target
        else
            scrollable.contentX = target
    }

    Rectangle {
        id: track
        anchors.fill: parent
        radius: bar.shortDimension / 2
        color: area.pressed ? bar.style.pressed.path : area.containsMouse ? bar.style.hovered.path : bar.style.path
    }

    Rectangle {
        x: bar.vertical ? 0 : bar.handleOffset
        y: bar.vertical ? bar.handleOffset : 0
        width: bar.vertical ? bar.shortDimension : bar.handleLength
        height: bar.vertical ? bar.handleLength : bar.shortDimension
        radius: bar.shortDimension / 2
        color: area.pressed ? bar.style.pressed.handle
                            : area.containsMouse ? bar.style.hovered.handle : bar.style.handle
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => bar.moveHandleTo(bar.vertical ? mouse.y : mouse.x)
        onPositionChanged: mouse => {
            if (pressed)
                bar.moveHandleTo(bar.vertical ? mouse.y : mouse.x)
        }
    }
}
