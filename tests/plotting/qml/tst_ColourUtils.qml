import QtQuick
import QtTest
import ColourSpace 1.0
import ColourUtils 1.0
import PlottingTest 1.0

TestCase {
    name: "ColourUtils"

    function compareColour(actual, expected, tolerance, label) {
        var e = ColourUtils.parseColour(expected)
        var t = tolerance === undefined ? 0.5 / 255 : tolerance
        fuzzyCompare(actual.r, e.r, t, label + " red")
        fuzzyCompare(actual.g, e.g, t, label + " green")
        fuzzyCompare(actual.b, e.b, t, label + " blue")
        fuzzyCompare(actual.a, e.a, t, label + " alpha")
    }

    function init() {
        ColourSpace.atoms.red = "#ff0000"
        ColourSpace.atoms.green = "#00ff00"
        ColourSpace.atoms.blue = "#0000ff"
    }

    function cleanup() {
        init()
    }

    function test_parseColour_data() {
        return [
            { tag: "six digits", value: "#3366cc", expected: Qt.rgba(0x33 / 255, 0x66 / 255, 0xcc / 255, 1) },
            { tag: "first six of eight", value: "#80FF0000", expected: Qt.rgba(0x80 / 255, 1, 0, 1) },
            { tag: "name", value: "steelblue", expected: "#4682b4" },
            { tag: "unknown name", value: "notacolour", expected: "#ff00ff" },
            { tag: "colour object", value: Qt.rgba(0.1, 0.2, 0.3, 0.4), expected: Qt.rgba(0.1, 0.2, 0.3, 0.4) },
        ]
    }

    function test_parseColour(data) {
        compareColour(ColourUtils.parseColour(data.value), data.expected, 1e-6, data.tag)
    }

    function test_parseColourOfOtherTypes_data() {
        return [
            { tag: "function", value: function () {}, message: "parseColour: argument is a function" },
            { tag: "null", value: null, message: "parseColour> null is null" },
            { tag: "number", value: 42, message: "parseColour> 42 is not a string" },
            { tag: "undefined", value: undefined, message: "parseColour> undefined is not a string" },
            { tag: "array", value: [1, 0, 0], message: "parseColour> [1,0,0] is not a string" },
        ]
    }

    function test_parseColourOfOtherTypes(data) {
        PlottingTest.listen()
        compareColour(ColourUtils.parseColour(data.value), "#ff00ff", 0, data.tag)
        compare(PlottingTest.take(), [data.message])
    }

    function test_isQtColour_data() {
        return [
            { tag: "colour", value: Qt.rgba(1, 0, 0, 1), expected: true },
            { tag: "object with r g b", value: ({ r: 1, g: 0, b: 0 }), expected: true },
            { tag: "object without b", value: ({ r: 1, g: 0 }), expected: false },
            { tag: "array", value: [1, 2, 3], expected: false },
            { tag: "text", value: "#ff0000", expected: false },
            { tag: "null", value: null, expected: false },
        ]
    }

    function test_isQtColour(data) {
        compare(ColourUtils.isQtColour(data.value), data.expected)
    }

    function test_blends_data() {
        return [
            { tag: "half and half", actual: ColourUtils.interpolate("#000000", "#ffffff", 0.5), expected: Qt.rgba(0.5, 0.5, 0.5, 1) },
            { tag: "mostly a", actual: ColourUtils.interpolate("#ff0000", "#0000ff", 0.75), expected: Qt.rgba(0.75, 0, 0.25, 1) },
            { tag: "fraction not a number", actual: ColourUtils.interpolate("#ff0000", "#0000ff", "x"), expected: Qt.rgba(0.5, 0, 0.5, 1) },
            { tag: "alpha blends too", actual: ColourUtils.interpolate(Qt.rgba(1, 1, 1, 0), "black", 0.25), expected: Qt.rgba(0.25, 0.25, 0.25, 0.75) },
            { tag: "with alpha", actual: ColourUtils.withAlpha("#336699", 0.25), expected: Qt.rgba(0.2, 0.4, 0.6, 0.25) },
            { tag: "calculated over black", actual: ColourUtils.calculateColour("#000000", "#404040", 0.5), expected: Qt.rgba(0x80 / 255, 0x80 / 255, 0x80 / 255, 0.5) },
            { tag: "calculated over white", actual: ColourUtils.calculateColour("#ffffff", "#808080", 0.5), expected: Qt.rgba(1 / 255, 1 / 255, 1 / 255, 0.5) },
        ]
    }

    function test_blends(data) {
        compareColour(data.actual, data.expected, 1e-6, data.tag)
    }

    function test_calculatedColourShowsAsTheTargetOverTheBackground() {
        var c = ColourUtils.calculateColour("#000000", "#404040", 0.5)
        var shown = ColourUtils.interpolate(ColourUtils.withAlpha(c, 1), "#000000", c.a)
        compareColour(ColourUtils.withAlpha(shown, 1), "#404040", 0.5 / 255, "shown")
    }

    function test_brightnessAndContrast_data() {
        return [
            { tag: "white", colour: "#ffffff", brightness: 1, contrasting: "black" },
            { tag: "black", colour: "#000000", brightness: 0, contrasting: "white" },
            { tag: "green weighs most", colour: "#00ff00", brightness: 0.587, contrasting: "black" },
            { tag: "red", colour: "#ff0000", brightness: 0.299, contrasting: "white" },
            { tag: "blue", colour: "#0000ff", brightness: 0.114, contrasting: "white" },
        ]
    }

    function test_brightnessAndContrast(data) {
        fuzzyCompare(ColourUtils.adjustedBrightness(data.colour), data.brightness, 1e-9)
        compare(ColourUtils.contrastingColourFor(data.colour), data.contrasting)
    }

    function test_mostContrastingOption_data() {
        return [
            { tag: "white is further from pink", colour: "#ff7d7d", options: ["#c2c5cc", "#ffffff"], expected: "#ffffff" },
            { tag: "first of equals", colour: "#808080", options: ["#123456", "#123456"], expected: "#123456", index: 0 },
            { tag: "no options: black or white", colour: "#202020", options: undefined, expected: "white" },
            { tag: "not an array", colour: "#f0f0f0", options: "#000000", expected: "black" },
        ]
    }

    function test_mostContrastingOption(data) {
        var chosen = ColourUtils.mostContrastingProvidedColorFor(data.colour, data.options)
        compare(chosen, data.expected)
        if (data.index !== undefined)
            verify(chosen === data.options[data.index])
    }

    function test_contrastFigures() {
        fuzzyCompare(ColourUtils.contrastBetween("#ff7d7d", "#ffffff"), 36.1, 0.1)
        fuzzyCompare(ColourUtils.contrastBetween("#ff7d7d", "#c2c5cc"), 23.0, 0.1)
        fuzzyCompare(ColourUtils.helpers.deltaE_qtColor(ColourUtils.parseColour("#ff7d7d"),
                                                        ColourUtils.parseColour("#ffffff")), 36.1, 0.1)
        var rgb = ColourUtils.helpers.qtColor2Rgb(Qt.rgba(1, 0.5, 0, 1))
        compare(rgb.length, 3)
        fuzzyCompare(rgb[0], 255, 1e-9)
        fuzzyCompare(rgb[1], 127.5, 0.01)
        fuzzyCompare(rgb[2], 0, 1e-9)
    }

    function test_namedColours_data() {
        return [
            { tag: "first", name: "aliceblue", rgb: "#f0f8ff" },
            { tag: "last", name: "yellowgreen", rgb: "#9acd32" },
            { tag: "grey spelling", name: "darkslategrey", rgb: "#2f4f4f" },
            { tag: "gray spelling", name: "darkslategray", rgb: "#2f4f4f" },
            { tag: "magenta", name: "magenta", rgb: "#ff00ff" },
            { tag: "unknown", name: "blurple", rgb: "#ff00ff" },
            { tag: "not lower case", name: "Red", rgb: "#ff00ff" },
            { tag: "not SVG 1.1", name: "rebeccapurple", rgb: "#ff00ff" },
        ]
    }

    function test_namedColours(data) {
        compare(ColourUtils.colourNameToRgb(data.name), data.rgb)
    }

    function test_everyNamedColourIsKnown() {
        var names = Object.keys(ColourUtils.namedColours)
        compare(names.length, 147)
        for (var i = 0; i < names.length; ++i) {
            var rgb = ColourUtils.colourNameToRgb(names[i])
            verify(/^#[0-9a-f]{6}$/.test(rgb), names[i])
            verify(Qt.colorEqual(rgb, names[i]), names[i])
        }
    }

    function test_lab_data() {
        return [
            { tag: "white", rgb: [255, 255, 255], lab: [100, 0, 0], tolerance: 0.02 },
            { tag: "black", rgb: [0, 0, 0], lab: [0, 0, 0], tolerance: 1e-9 },
            { tag: "red", rgb: [255, 0, 0], lab: [53.233, 80.109, 67.220], tolerance: 0.001 },
            { tag: "mid grey", rgb: [128, 128, 128], lab: [53.585, 0.003, -0.006], tolerance: 0.001 },
            { tag: "dark blue", rgb: [0, 0, 64], lab: [3.344, 23.389, -37.658], tolerance: 0.001 },
        ]
    }

    function test_lab(data) {
        var lab = ColourUtils.rgb2lab(data.rgb)
        for (var i = 0; i < 3; ++i)
            fuzzyCompare(lab[i], data.lab[i], data.tolerance, "component " + i)
        // And back, unrounded.
        var rgb = ColourUtils.lab2rgb(lab)
        for (var j = 0; j < 3; ++j)
            fuzzyCompare(rgb[j], data.rgb[j], 0.2, "channel " + j)
    }

    function test_lab2rgbClampsOutOfGamut() {
        var rgb = ColourUtils.lab2rgb([50, 120, -120])
        for (var i = 0; i < 3; ++i)
            verify(rgb[i] >= 0 && rgb[i] <= 255)
    }

    function test_deltaE() {
        var a = ColourUtils.rgb2lab([255, 125, 125])
        var b = ColourUtils.rgb2lab([40, 90, 200])
        compare(ColourUtils.deltaE(a, a), 0)
        verify(Math.abs(ColourUtils.deltaE(a, b) - ColourUtils.deltaE(b, a)) > 0.1)
        // Lightness alone counts in full.
        fuzzyCompare(ColourUtils.deltaE([60, 0, 0], [50, 0, 0]), 10, 1e-9)
        // Chroma counts less from a saturated first colour.
        fuzzyCompare(ColourUtils.deltaE([50, 40, 0], [50, 20, 0]), 20 / (1 + 0.045 * 40), 1e-9)
        fuzzyCompare(ColourUtils.deltaE([50, 20, 0], [50, 40, 0]), 20 / (1 + 0.045 * 20), 1e-9)
    }

    function test_traces() {
        PlottingTest.listen()
        ColourUtils.traceError("some trace")
        var line = "-".repeat(79)
        compare(PlottingTest.take(), [line, "some trace", line])
    }

    // An object whose own properties cannot be read.
    function unreadable() {
        return new Proxy({}, {
            getOwnPropertyDescriptor: function () { throw new Error("unreadable") }
        })
    }

    function expectTrace(lines, at, pattern) {
        var line = "-".repeat(79)
        compare(lines[at], line)
        verify(pattern.test(lines[at + 1]), lines[at + 1])
        compare(lines[at + 2], line)
    }

    function test_parseColourTracesAndRethrowsExceptions() {
        PlottingTest.listen()
        var thrown = null
        try {
            ColourUtils.parseColour(unreadable())
        } catch (e) {
            thrown = e
        }
        var lines = PlottingTest.take()
        verify(thrown !== null)
        compare(thrown.message, "unreadable")
        compare(lines.length, 3)
        expectTrace(lines, 0, /^parseColour> Exception Error: unreadable; Stack\n"[^]*"\n> Param object \[object \w+\]$/)
    }

    function test_interpolateTracesExceptionsAndGivesMagenta() {
        PlottingTest.listen()
        compareColour(ColourUtils.interpolate(unreadable(), "black", 0.5), "#ff00ff", 0, "magenta")
        var lines = PlottingTest.take()
        compare(lines.length, 6)
        expectTrace(lines, 0, /^parseColour> Exception /)
        expectTrace(lines, 3, /^interpolate> Exception Error: unreadable; Stack\n"[^]*"$/)
    }

    function test_debugColours() {
        var pool = ColourUtils.unclaimedDebugColours
        compare(pool.length, 39)
        compare(String(pool[0]).toLowerCase(), "#ff0000")
        compare(String(pool[38]).toLowerCase(), "#9faf8f")
        var first = ColourUtils.claimDebugColour()
        compare(String(first).toLowerCase(), "#ff0000")
        compare(ColourUtils.unclaimedDebugColours.length, 38)
        ColourUtils.releaseDebugColour(first)
        ColourUtils.releaseDebugColour("#000000")
        compare(ColourUtils.unclaimedDebugColours.length, 39)
        compare(String(ColourUtils.unclaimedDebugColours[38]).toLowerCase(), "#ff0000")
        var claimed = []
        for (var i = 0; i < 39; ++i)
            claimed.push(ColourUtils.claimDebugColour())
        var extra = ColourUtils.claimDebugColour()
        verify(ColourUtils.isQtColour(extra))
        compare(extra.a, 1)
        for (var j = 0; j < claimed.length; ++j)
            ColourUtils.releaseDebugColour(claimed[j])
        compare(ColourUtils.unclaimedDebugColours.length, 39)
    }

    function test_build_data() {
        return [
            { tag: "default atoms keep colours", colour: "#3366cc", expected: "#3366cc" },
            { tag: "opaque from half transparent", colour: Qt.rgba(0.2, 0.4, 0.6, 0.5), expected: Qt.rgba(0.2, 0.4, 0.6, 1) },
            { tag: "name", colour: "orange", expected: "#ffa500" },
            { tag: "swapped atoms", colour: "#3366cc", red: "#00ff00", green: "#ff0000", expected: "#6633cc" },
            { tag: "swapped atoms, pure red", colour: "#ff0000", red: "#00ff00", green: "#ff0000", expected: "#00ff00" },
            { tag: "mixed atoms add up to at most 1", colour: "#ffffff", red: "#ffff00", green: "#00ffff", expected: "#ffffff" },
            { tag: "dimmed blue", colour: "#0000ff", blue: "#000080", expected: "#000080" },
        ]
    }

    function test_build(data) {
        if (data.red !== undefined)
            ColourSpace.atoms.red = data.red
        if (data.green !== undefined)
            ColourSpace.atoms.green = data.green
        if (data.blue !== undefined)
            ColourSpace.atoms.blue = data.blue
        compareColour(ColourSpace.build(data.colour), data.expected, 0.5 / 255, data.tag)
    }

    function test_buildWithOtherAtoms() {
        var swapped = { red: "#0000ff", green: "#00ff00", blue: "#ff0000" }
        compareColour(ColourSpace.build("#ff0000", swapped), "#0000ff", 0, "given atoms")
        compareColour(ColourSpace.build("#ff0000", null), "#ff0000", 0, "null atoms")
    }

    function test_merge() {
        compareColour(ColourSpace.atoms.merge(Qt.rgba(0.5, 0.5, 0.5, 0.2), Qt.rgba(0.625, 0, 0, 0.2)),
                      Qt.rgba(1, 0.5, 0.5, 1), 1e-4, "merge")
        compareColour(ColourSpace.atoms.merge3(Qt.rgba(0.2, 0, 0, 0.1), Qt.rgba(0.3, 0, 0, 0.1),
                                               Qt.rgba(0.1, 0.5, 1, 0.1)),
                      Qt.rgba(0.6, 0.5, 1, 1), 1e-4, "merge3")
        compare(ColourSpace.atoms.white, Qt.rgba(1, 1, 1, 1))
        compare(ColourSpace.atoms.black, Qt.rgba(0, 0, 0, 1))
    }
}
