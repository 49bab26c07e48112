import QtQuick

// A column of skewed squares, the bar's width each, one every width + padding
// down the bar: the draggable edge of a curtain.
Canvas {
    id: bar

    property color colour: "#FF00FF"
    property real padding: 10
    // Vertical shift of a square's right edge against its left, per unit of width.
    property real skewRate: 0.5

    onColourChanged: requestPaint()
    onPaddingChanged: requestPaint()
    onSkewRateChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const side = width
        if (side <= 0 || height <= 0)
            return
        const period = side + Math.max(0, padding)
        ctx.fillStyle = colour
        ctx.setTransform(1, skewRate, 0, 1, 0, 0)
        // Skewed squares start above the top so that the top edge is covered too.
        const lift = skewRate * side
        for (let y = -Math.ceil(Math.max(0, lift) / period) * period; y < height + Math.abs(lift); y += period)
            ctx.fillRect(0, y - Math.max(0, lift), side, side)
    }
}
