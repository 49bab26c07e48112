import QtQuick
import ColourUtils 1.0

// The flash of a clicked button: every 10 ms the colour moves towards the
// flash colour and back; `finished` follows the tick after it has settled.
Timer {
    id: pulse

    property color colour
    property color flash
    property int durationMs: 200
    property color shownColour: colour
    readonly property bool pulsing: running

    property real started: 0
    property bool settled: false

    signal finished

    function begin() {
        if (running)
            return
        started = Date.now()
        settled = false
        shownColour = colour
        start()
    }

    interval: 10
    repeat: true
    onTriggered: {
        if (settled) {
            stop()
            finished()
            return
        }
        var half = durationMs / 2
        var t = Date.now() - started
        if (t >= durationMs) {
            shownColour = colour
            settled = true
            return
        }
        shownColour = ColourUtils.interpolate(colour, flash, half > 0 ? Math.abs(half - t) / half : 1)
    }
}
