import QtQuick
import ColourUtils 1.0

// A triangle pointing up, filling its parent less the margins.
Canvas {
    id: canvas

    property real horizontalMargins: 0
    property real verticalMargins: 0
    property var colour: "magenta"

    anchors.fill: parent

    onColourChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = ColourUtils.safeColour(colour)
        ctx.beginPath()
        ctx.moveTo(width / 2, verticalMargins)
        ctx.lineTo(width - horizontalMargins, height - verticalMargins)
        ctx.lineTo(horizontalMargins, height - verticalMargins)
        ctx.closePath()
        ctx.fill()
    }
}
