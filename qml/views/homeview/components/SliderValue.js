.pragma library

// The number of decimals a step size needs: 0.5 -> 1, 0.25 -> 2, 1 -> 0.
function decimalsFor(stepSize) {
    if (!(stepSize > 0))
        return 0
    let decimals = 0
    while (decimals < 6 && Math.abs(Math.round(stepSize * Math.pow(10, decimals)) - stepSize * Math.pow(10, decimals)) > 1e-9)
        ++decimals
    return decimals
}

// A value on the step grid that starts at from, kept within from ... to.
function snapped(value, from, to, stepSize) {
    const low = Math.min(from, to)
    const high = Math.max(from, to)
    let v = Math.max(low, Math.min(high, value))
    if (stepSize > 0)
        v = Math.max(low, Math.min(high, from + Math.round((v - from) / stepSize) * stepSize))
    return Number(v.toFixed(decimalsFor(stepSize) + 2))
}

// "+3 dB", "-1.5 dB", "+0 dB": with showSign a plus before zero and
// positive values, as the gain texts elsewhere; a value that rounds to zero
// shows no minus.
function text(value, stepSize, unit, showSign) {
    const decimals = decimalsFor(stepSize)
    let shown = Number(value).toFixed(decimals)
    if (Number(shown) === 0)
        shown = Number(0).toFixed(decimals)
    if (showSign && Number(shown) >= 0)
        shown = "+" + shown
    return unit !== "" ? shown + " " + unit : shown
}
