.pragma library

// The rules the filter-design page's widgets follow, kept apart from the
// items so that each can be checked on its own.

// Closest a control point comes to its neighbours, as a frequency factor.
var pointSpacing = 1.03

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// The lower curtain stays above the lowest correctable frequency and a
// transition band (double width) below the upper one.
function clampLeftCurtain(f, right, minLow, transitionMultDouble) {
    return clamp(f, minLow, right / transitionMultDouble)
}

function clampRightCurtain(f, left, maxCorrection, transitionMultDouble) {
    return clamp(f, left * transitionMultDouble, maxCorrection)
}

// A dragged control point at (f, gain) kept within its neighbours (prev/next:
// their frequencies, or undefined), the curtains and the view, on the side
// of the curtains it started on (startF).
function clampControlPoint(f, gain, startF, prev, next, left, right, transitionMultHalf, view) {
    const distance = transitionMultHalf * pointSpacing
    let low = view.left
    let high = view.right
    if (prev !== undefined && prev !== null)
        low = Math.max(low, prev * pointSpacing)
    if (next !== undefined && next !== null)
        high = Math.min(high, next / pointSpacing)
    if (startF < left) {
        high = Math.min(high, left / distance)
    } else if (startF > right) {
        low = Math.max(low, right * distance)
    } else {
        low = Math.max(low, left * distance)
        high = Math.min(high, right / distance)
    }
    // Limits that cross leave the point where it started.
    if (low > high)
        return Qt.point(startF, clamp(gain, view.bottom, view.top))
    return Qt.point(clamp(f, low, high), clamp(gain, view.bottom, view.top))
}

// Where a shelf gain lands when the drag ends: zero when near it after a
// real move, else half or tenth decibel steps.
function snapShelf(value, startValue) {
    const moved = Math.abs(value - startValue)
    if ((Math.round(value) === 0 && moved > 1) || (Math.abs(value) <= 0.75 && moved > 2))
        return 0
    if (moved > 0.5)
        return Math.round(value * 2) / 2
    return Math.round(value * 10) / 10
}

function shelfLabel(value) {
    const rounded = Math.round(value * 10) / 10
    return (rounded > 0 ? "+" : "") + rounded.toFixed(1) + " dB"
}

// "Hz" below 1000 Hz, else "kHz", with fewer decimals for larger numbers.
function frequencyParts(f) {
    const kilo = f > 999
    const value = kilo ? f / 1000 : f
    const decimals = value < 10 ? 2 : value < 100 ? 1 : 0
    return { "number": value.toFixed(decimals), "unit": kilo ? "kHz" : "Hz" }
}

function pointText(f, gain) {
    const parts = frequencyParts(f)
    return parts.number + " " + parts.unit + ", " + gain.toFixed(1) + " dB"
}

// The window of the impulse plots: from a little before the earliest known
// peak to a little after the latest, at least 40 ms wide. peaks: known peak
// times in ms; maxima: the selected channels' largest absolute levels.
function impulseZoom(peaks, maxima) {
    const known = peaks.filter(function (p) { return p !== undefined && p > -100000 && isFinite(p) })
    let left = -10
    let right = 40
    if (known.length > 0) {
        left = Math.round(Math.min.apply(null, known) - 5)
        right = Math.max(Math.max.apply(null, known) + 30, left + 40)
    }
    const largest = maxima.length > 0 ? Math.max.apply(null, maxima.map(Math.abs)) : 0
    const level = largest > 0 ? largest : 0.5
    return { "left": left, "right": right, "bottom": -level, "top": level }
}

// Which axes a two-finger gesture moves: locked to one once that direction
// exceeds the other four times, unlocked when neither exceeds the other twice.
// lock: "", "x" or "y"; dx, dy: the gesture's spread change per axis.
function pinchLock(lock, dx, dy) {
    const ax = Math.abs(dx)
    const ay = Math.abs(dy)
    if (lock === "") {
        if (ax > 4 * ay)
            return "x"
        if (ay > 4 * ax)
            return "y"
        return ""
    }
    if (ax <= 2 * ay && ay <= 2 * ax)
        return ""
    return lock
}

function crossoverWarning(crossover, bassLeft, groupRight, transitionMult) {
    return crossover < bassLeft * transitionMult || crossover > groupRight / transitionMult
}
