import QtQuick
import ColourUtils 1.0
import Theme 1.0

// A turning arc whose tail grows and shrinks.
Item {
    id: spinner

    property real revolutionsPerSecond: 1.0
    property real minimumLengthFraction: 0.1
    property real maximumLengthFraction: 0.75
    property real tailAccelerationFactor: 2
    property color colour: Theme.components.spinner.head
    property color colour2: Theme.components.spinner.tail
    property real thickness: Theme.components.spinner.width

    // The head's angle in turns and the tail's length as a share of the circle.
    property real head: 0
    property real length: minimumLengthFraction
    property bool growing: true
    property real tailSpeed: 1
    property real lastTick: 0
    readonly property bool running: ticker.running

    function step(seconds) {
        head = (head + revolutionsPerSecond * seconds) % 1
        tailSpeed *= Math.pow(1 / tailAccelerationFactor, seconds)
        var change = (1 - tailSpeed) * seconds * revolutionsPerSecond
        if (growing) {
            length = Math.min(maximumLengthFraction, length + change)
            if (length >= maximumLengthFraction) {
                growing = false
                tailSpeed = 1
            }
        } else {
            length = Math.max(minimumLengthFraction, length - change)
            if (length <= minimumLengthFraction) {
                growing = true
                tailSpeed = 1
            }
        }
        canvas.requestPaint()
    }

    onMinimumLengthFractionChanged: length = Math.max(minimumLengthFraction, Math.min(maximumLengthFraction, length))
    onMaximumLengthFractionChanged: length = Math.max(minimumLengthFraction, Math.min(maximumLengthFraction, length))

    Timer {
        id: ticker
        interval: 16
        repeat: true
        running: spinner.visible && spinner.width > 0 && spinner.height > 0
        onRunningChanged: spinner.lastTick = Date.now()
        onTriggered: {
            var now = Date.now()
            spinner.step((now - spinner.lastTick) / 1000)
            spinner.lastTick = now
        }
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var t = spinner.thickness
            var r = Math.min(width, height) / 2 - t / 2 - (Math.round(t) % 2 === 1 ? 1 : 0)
            if (r <= 0)
                return
            var end = 2 * Math.PI * spinner.head - Math.PI / 2
            var start = end - 2 * Math.PI * spinner.length
            ctx.lineWidth = t
            ctx.lineCap = "round"
            if (Qt.colorEqual(spinner.colour, spinner.colour2)) {
                ctx.strokeStyle = spinner.colour
            } else {
                // Canvas conical angles run counter-clockwise from 3 o'clock.
                var gradient = ctx.createConicalGradient(width / 2, height / 2, -end)
                gradient.addColorStop(0, spinner.colour)
                gradient.addColorStop(spinner.length, spinner.colour2)
                gradient.addColorStop(1, spinner.colour2)
                ctx.strokeStyle = gradient
            }
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, start, end, false)
            ctx.stroke()
        }
    }
}
