import QtQuick

// A glyph that repeats while held: `held` every interval with the time since
// the last tick, the time held and an intensity that rises with it.
Glyph {
    id: glyph

    property int interval: 20
    property real maxIntensity: 5
    property real msToMaxIntensity: 3000
    property int fastClickMs: 300
    property real pressedAt: 0
    property real lastTick: 0

    signal held(real delta, real total, real intensity)
    signal fastClicked(real ms)

    function intensityAfter(ms) {
        var share = Math.min(1, ms / msToMaxIntensity)
        return 1 + (maxIntensity - 1) * share * share
    }

    onPressed: {
        pressedAt = Date.now()
        lastTick = pressedAt
        ticker.start()
    }
    onReleased: {
        ticker.stop()
        var ms = Date.now() - pressedAt
        if (ms <= fastClickMs)
            fastClicked(ms)
    }
    onCanceled: ticker.stop()

    Timer {
        id: ticker
        interval: glyph.interval
        repeat: true
        onTriggered: {
            var now = Date.now()
            var delta = now - glyph.lastTick
            glyph.lastTick = now
            var total = now - glyph.pressedAt
            glyph.held(delta, total, glyph.intensityAfter(total))
        }
    }
}
