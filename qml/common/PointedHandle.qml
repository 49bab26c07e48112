import QtQuick
import ColourUtils 1.0
import Theme 1.0

// A tag with a pointed lower end and its text in the upper part.
Canvas {
    id: tag

    // The share of the height above the point.
    readonly property real descent: height > 0 ? 1 - (height - width) / height : 0
    property string text
    property real textSize: Theme.textSize.normal
    property var textColour: Theme.application.text
    property var colour: Theme.application.contrast

    width: 2 * Theme.textSize.normal
    height: 3 * Theme.textSize.normal

    onColourChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = ColourUtils.safeColour(colour)
        ctx.beginPath()
        ctx.moveTo(width / 2, height)
        ctx.lineTo(0, height * descent)
        ctx.lineTo(0, 0)
        ctx.lineTo(width, 0)
        ctx.lineTo(width, height * descent)
        ctx.closePath()
        ctx.fill()
    }

    Text {
        width: tag.width
        height: tag.height * tag.descent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: tag.text
        color: ColourUtils.safeColour(tag.textColour)
        font.pixelSize: tag.textSize
        font.family: Theme.font.regular
    }
}
