import QtQuick

// Drag support for the item itself: kept inside `bounds`, optionally locked
// to one axis, and put beside an obstacle it would overlap.
MouseArea {
    id: handle

    readonly property int keepInsideBounds: 0
    readonly property int keepSpecifiedPointInsideBounds: 1

    property Item bounds: parent
    property int justified: keepInsideBounds
    property point focusPoint: Qt.point(width / 2, height / 2)
    property bool lockedX: bounds ? bounds.width <= width : true
    property bool lockedY: bounds ? bounds.height <= height : true
    property var obstacles: []
    readonly property bool dragging: tracking.dragging

    function mayInitiateDrag(x, y) {
        return true
    }
    function updatePosition(x, y) {
        handle.x = x
        handle.y = y
    }
    function dragStart() {}
    function dragUpdate() {}
    function dragEnd() {}

    QtObject {
        id: tracking
        property bool dragging: false
        property point pressedAt
        property point startPosition
    }

    function boundsRect() {
        if (!bounds || !parent)
            return Qt.rect(0, 0, 0, 0)
        var corner = bounds === parent ? Qt.point(0, 0) : bounds.mapToItem(parent, 0, 0)
        return Qt.rect(corner.x, corner.y, bounds.width, bounds.height)
    }

    function clampToBounds(x, y) {
        var b = boundsRect()
        var minX = b.x, maxX = b.x + b.width - width
        var minY = b.y, maxY = b.y + b.height - height
        if (justified === keepSpecifiedPointInsideBounds) {
            minX = b.x - focusPoint.x
            maxX = b.x + b.width - focusPoint.x
            minY = b.y - focusPoint.y
            maxY = b.y + b.height - focusPoint.y
        }
        return Qt.point(Math.max(minX, Math.min(maxX, x)), Math.max(minY, Math.min(maxY, y)))
    }

    // Beside the first obstacle the position overlaps, on the side nearest to
    // where the item was before.
    function avoidObstacles(x, y, previousX, previousY) {
        for (var i = 0; i < obstacles.length; ++i) {
            var o = obstacles[i]
            if (!o || !o.visible)
                continue
            var c = o.mapToItem(parent, 0, 0)
            if (x >= c.x + o.width || x + width <= c.x || y >= c.y + o.height || y + height <= c.y)
                continue
            var sides = []
            if (!lockedX) {
                sides.push(Qt.point(c.x - width, y))
                sides.push(Qt.point(c.x + o.width, y))
            }
            if (!lockedY) {
                sides.push(Qt.point(x, c.y - height))
                sides.push(Qt.point(x, c.y + o.height))
            }
            var best = Qt.point(x, y)
            var bestDistance = Number.POSITIVE_INFINITY
            for (var s = 0; s < sides.length; ++s) {
                var distance = Math.hypot(sides[s].x - previousX, sides[s].y - previousY)
                if (distance < bestDistance) {
                    bestDistance = distance
                    best = sides[s]
                }
            }
            return best
        }
        return Qt.point(x, y)
    }

    preventStealing: true

    onPressed: mouse => {
        if (!mayInitiateDrag(mouse.x, mouse.y)) {
            mouse.accepted = false
            return
        }
        tracking.pressedAt = mapToItem(parent, mouse.x, mouse.y)
        tracking.startPosition = Qt.point(x, y)
        tracking.dragging = true
        dragStart()
    }
    onPositionChanged: mouse => {
        if (!tracking.dragging)
            return
        var pointer = mapToItem(parent, mouse.x, mouse.y)
        var nx = lockedX ? x : tracking.startPosition.x + pointer.x - tracking.pressedAt.x
        var ny = lockedY ? y : tracking.startPosition.y + pointer.y - tracking.pressedAt.y
        var inside = clampToBounds(nx, ny)
        var placed = avoidObstacles(inside.x, inside.y, x, y)
        updatePosition(placed.x, placed.y)
        dragUpdate()
    }
    onReleased: {
        if (!tracking.dragging)
            return
        tracking.dragging = false
        dragEnd()
    }
    onCanceled: {
        if (!tracking.dragging)
            return
        tracking.dragging = false
        dragEnd()
    }
}
