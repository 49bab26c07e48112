import QtQuick
import Theme 1.0

// A ring that fills clockwise with `value` (0 … 1); countdown swaps the
// colours.
Item {
    id: bar

    property real value: 0
    property bool countdown: false
    property real progressBarWidth: Theme.components.progresscircle.width
    property color progressBarColor: Theme.components.progresscircle.fg
    property color backgroundColor: Theme.components.progresscircle.bg
    readonly property real shownValue: Math.max(0, Math.min(1, value))

    onShownValueChanged: canvas.requestPaint()
    onCountdownChanged: canvas.requestPaint()
    onProgressBarColorChanged: canvas.requestPaint()
    onBackgroundColorChanged: canvas.requestPaint()

    Accessible.role: Accessible.ProgressBar

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var w = bar.progressBarWidth
            var r = Math.min(width, height) / 2 - w / 2
            if (r <= 0)
                return
            var top = -Math.PI / 2
            var split = top + 2 * Math.PI * bar.shownValue
            var done = bar.countdown ? bar.backgroundColor : bar.progressBarColor
            var rest = bar.countdown ? bar.progressBarColor : bar.backgroundColor
            ctx.lineWidth = w
            ctx.strokeStyle = rest
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, split, top + 2 * Math.PI, false)
            ctx.stroke()
            if (bar.shownValue > 0) {
                ctx.strokeStyle = done
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, top, split, false)
                ctx.stroke()
            }
        }
    }
}
