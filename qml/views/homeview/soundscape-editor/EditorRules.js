.pragma library

// Rules of the soundscape editor that do not depend on any item.

var noChannel = -10000

// Group id -> its channels in channel order, and the group ids in the order
// their first channel comes.
function groupMap(channelToGroup) {
    var map = {}
    var order = []
    var groups = channelToGroup || []
    for (var channel = 0; channel < groups.length; ++channel) {
        var group = Number(groups[channel])
        if (!(group in map)) {
            map[group] = []
            order.push(group)
        }
        map[group].push(channel)
    }
    return { "map": map, "order": order }
}

function shelfValue(value) {
    var number = Number(value)
    return value === null || value === undefined || isNaN(number) ? 0 : number
}

// The shelves stored for an input; an input never tuned reads as flat.
function shelvesOf(inputData, input) {
    if (!inputData || input < 0)
        return { "bassShelf": 0, "trebleShelf": 0 }
    var entry = inputData[String(input)]
    if (!entry)
        return { "bassShelf": 0, "trebleShelf": 0 }
    return { "bassShelf": shelfValue(entry.bassShelf), "trebleShelf": shelfValue(entry.trebleShelf) }
}

// How far the plot's window reaches past the data on each side so that
// handles of width h at both edges of a plot w pixels wide cover none of it.
function rangeFactor(sampleRate, plotWidth, handleWidth) {
    var span = (sampleRate / 2) / 20
    var free = plotWidth - 2 * handleWidth
    if (!(span > 1) || !(free > 0))
        return 1
    return Math.pow(Math.exp(Math.log(span) / free), handleWidth)
}

function roundTo(value, step) {
    return Math.round(value / step) * step
}

// The value a handle settles on when released, from where the drag started.
function snapShelf(value, start) {
    var distance = Math.abs(value - start)
    var snapped
    if ((Math.round(value) === 0 && distance > 1) || (Math.abs(value) < 0.75 && distance > 2))
        snapped = 0
    else
        snapped = roundTo(value, distance > 0.5 ? 0.5 : 0.1)
    // Clean the binary fractions that the steps leave, and never show -0.
    snapped = Math.round(snapped * 10) / 10
    return snapped === 0 ? 0 : snapped
}

function shelfText(value) {
    var rounded = Math.round(value * 10) / 10
    return (rounded > 0 ? "+" : "") + (rounded === 0 ? 0 : rounded).toFixed(1) + " dB"
}

// "measured-3" -> "measured"; "target" -> "target".
function lineDataType(name) {
    var dash = name.indexOf("-")
    return dash < 0 ? name : name.substring(0, dash)
}

function lineIndex(name) {
    var dash = name.indexOf("-")
    if (dash < 0)
        return -1
    var text = name.substring(dash + 1)
    return /^[0-9]+$/.test(text) ? parseInt(text, 10) : -1
}

// Measured and standard corrected curves are numbered by speaker, the other
// corrected families by input.
function lineIndexIsSpeaker(dataType) {
    return dataType === "measured" || dataType === "kestro"
}

function isCorrectedType(dataType) {
    return dataType === "kestro" || dataType === "kestroUpmix" || dataType === "bassControl"
            || dataType === "veltra"
}
