.pragma library

// The main window's colour under the dark and the bright themes: a base
// colour and its opacity. The themes pass the base through the colour-vision
// adjustment; the window shows these before any theme is applied, when the
// adjustment is still at rest and the colour therefore the same.
var dark = { base: "#000000", opacity: 0.9 }
var bright = { base: "#18111e", opacity: 0.75 }

function colour(isDark) {
    var entry = isDark ? dark : bright
    return Qt.rgba(parseInt(entry.base.substr(1, 2), 16) / 255, parseInt(entry.base.substr(3, 2), 16) / 255,
                   parseInt(entry.base.substr(5, 2), 16) / 255, entry.opacity)
}
