import QtQuick

// A box with an arrow point on its right (or left) side, the handle of a
// shelf. The drawn height is odd so that the point lands on a whole pixel row.
Canvas {
    id: handle

    property bool pointLeft: false
    property color colour: "#FF00FF"
    property color borderColour: "transparent"
    property real borderWidth: 0

    readonly property int drawnHeight: nearestOdd(height / 2)
    readonly property real arrowDepth: drawnHeight / 2

    function nearestOdd(value) {
        const lower = Math.floor(value)
        const odd = lower % 2 === 1 ? lower : lower - 1
        // Of the odd numbers around the value, the nearer one (the upper on a tie).
        return Math.max(1, value - odd >= 1 ? odd + 2 : odd)
    }

    // The outline's corners, pointing right, in item coordinates.
    function outline() {
        const top = (height - drawnHeight) / 2
        const bottom = top + drawnHeight
        const middle = top + drawnHeight / 2
        const tip = width
        const shoulder = Math.max(0, width - arrowDepth)
        const points = [Qt.point(0, top), Qt.point(shoulder, top), Qt.point(tip, middle),
                        Qt.point(shoulder, bottom), Qt.point(0, bottom)]
        return pointLeft ? points.map(function (p) { return Qt.point(width - p.x, p.y) }) : points
    }

    onPointLeftChanged: requestPaint()
    onColourChanged: requestPaint()
    onBorderColourChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (width <= 0 || height <= 0)
            return
        const points = outline()
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        for (let i = 1; i < points.length; ++i)
            ctx.lineTo(points[i].x, points[i].y)
        ctx.closePath()
        ctx.fillStyle = colour
        ctx.fill()
        if (borderWidth > 0) {
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColour
            ctx.stroke()
        }
    }
}
