.pragma library

// Rules of the multi-speaker widgets that need no item: the cross-term
// budget, the lower support handle and the panel's number texts.

// Whether switching on support of `main` by `support` stays within every
// processing unit's cross-term maximum (-1: unlimited). `maxima` and `used`
// per unit; `cost` per unit of the pair, empty when the pair costs nothing.
function canAffordActivation(maxima, used, cost) {
    for (let unit = 0; unit < maxima.length; ++unit) {
        if (maxima[unit] === -1)
            continue
        const extra = cost.length > unit ? cost[unit] : 0
        if ((used[unit] || 0) + extra > maxima[unit])
            return false
    }
    return true
}

// The lower handle dragged to `frequency` while the stored lower frequency is
// `stored`: below 20 Hz it resists (moves a fifth of the way) when the range
// already reaches 20 Hz, and below 18 Hz it switches infrabass on.
function dragLowerSupport(frequency, stored) {
    let shown = frequency
    if (frequency < 20 && stored <= 20)
        shown = 20 - 0.2 * (20 - frequency)
    if (shown < 18)
        return { "shown": 18, "infraBass": true }
    return { "shown": shown, "infraBass": false }
}

// On release the lower frequency snaps to 20 Hz from just above and from below.
function releaseLowerSupport(frequency) {
    return frequency < 20 || Math.round(frequency) <= 21 ? 20 : frequency
}

// Two decimals below 10, one below 100, else whole numbers.
function numberText(value, unit) {
    const v = Number(value)
    if (!isFinite(v))
        return "-"
    const text = Math.abs(v) < 10 ? v.toFixed(2) : Math.abs(v) < 100 ? v.toFixed(1) : Math.round(v).toString()
    return unit ? text + " " + unit : text
}

// A typed number; "," counts as the decimal point. NaN when it is none.
function parseNumber(text) {
    const cleaned = String(text).trim().replace(",", ".")
    if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(cleaned))
        return NaN
    return parseFloat(cleaned)
}
