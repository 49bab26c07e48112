pragma Singleton
import QtQuick

// The colour library of the interface: parsing, blending, brightness and
// contrast, CIE L*a*b* and colour difference, named colours, and a pool of
// colours that tell debug drawings apart.
QtObject {
    id: utils

    // Handed out by claimDebugColour, returned by releaseDebugColour.
    property var unclaimedDebugColours: [
        "#FF0000", "#00FFFF", "#0000FF", "#FFFF00", "#0000FF", "#008000", "#FF7FFF", "#FF8000",
        "#007FFF", "#800080", "#7FFF7F", "#804000", "#7FBFFF", "#FFA0C0", "#005F3F", "#008080",
        "#FF7F7F", "#800000", "#7FFFFF", "#00FFFF", "#FF0000", "#FF00FF", "#00FF00", "#000080",
        "#FFFF7F", "#FFE0A0", "#001F5F", "#00FF00", "#FF00FF", "#808000", "#7F7FFF", "#C0A0E0",
        "#3F5F1F", "#805060", "#7FAF9F", "#806C50", "#7F93AF", "#605070", "#9FAF8F"
    ]

    readonly property string traceLine: "-".repeat(79)

    // The colour keywords of SVG 1.1.
    readonly property var namedColours: ({
        "aliceblue": "#f0f8ff", "antiquewhite": "#faebd7", "aqua": "#00ffff",
        "aquamarine": "#7fffd4", "azure": "#f0ffff", "beige": "#f5f5dc", "bisque": "#ffe4c4",
        "black": "#000000", "blanchedalmond": "#ffebcd", "blue": "#0000ff",
        "blueviolet": "#8a2be2", "brown": "#a52a2a", "burlywood": "#deb887",
        "cadetblue": "#5f9ea0", "chartreuse": "#7fff00", "chocolate": "#d2691e",
        "coral": "#ff7f50", "cornflowerblue": "#6495ed", "cornsilk": "#fff8dc",
        "crimson": "#dc143c", "cyan": "#00ffff", "darkblue": "#00008b", "darkcyan": "#008b8b",
        "darkgoldenrod": "#b8860b", "darkgray": "#a9a9a9", "darkgreen": "#006400",
        "darkgrey": "#a9a9a9", "darkkhaki": "#bdb76b", "darkmagenta": "#8b008b",
        "darkolivegreen": "#556b2f", "darkorange": "#ff8c00", "darkorchid": "#9932cc",
        "darkred": "#8b0000", "darksalmon": "#e9967a", "darkseagreen": "#8fbc8f",
        "darkslateblue": "#483d8b", "darkslategray": "#2f4f4f", "darkslategrey": "#2f4f4f",
        "darkturquoise": "#00ced1", "darkviolet": "#9400d3", "deeppink": "#ff1493",
        "deepskyblue": "#00bfff", "dimgray": "#696969", "dimgrey": "#696969",
        "dodgerblue": "#1e90ff", "firebrick": "#b22222", "floralwhite": "#fffaf0",
        "forestgreen": "#228b22", "fuchsia": "#ff00ff", "gainsboro": "#dcdcdc",
        "ghostwhite": "#f8f8ff", "gold": "#ffd700", "goldenrod": "#daa520", "gray": "#808080",
        "green": "#008000", "greenyellow": "#adff2f", "grey": "#808080", "honeydew": "#f0fff0",
        "hotpink": "#ff69b4", "indianred": "#cd5c5c", "indigo": "#4b0082", "ivory": "#fffff0",
        "khaki": "#f0e68c", "lavender": "#e6e6fa", "lavenderblush": "#fff0f5",
        "lawngreen": "#7cfc00", "lemonchiffon": "#fffacd", "lightblue": "#add8e6",
        "lightcoral": "#f08080", "lightcyan": "#e0ffff", "lightgoldenrodyellow": "#fafad2",
        "lightgray": "#d3d3d3", "lightgreen": "#90ee90", "lightgrey": "#d3d3d3",
        "lightpink": "#ffb6c1", "lightsalmon": "#ffa07a", "lightseagreen": "#20b2aa",
        "lightskyblue": "#87cefa", "lightslategray": "#778899", "lightslategrey": "#778899",
        "lightsteelblue": "#b0c4de", "lightyellow": "#ffffe0", "lime": "#00ff00",
        "limegreen": "#32cd32", "linen": "#faf0e6", "magenta": "#ff00ff", "maroon": "#800000",
        "mediumaquamarine": "#66cdaa", "mediumblue": "#0000cd", "mediumorchid": "#ba55d3",
        "mediumpurple": "#9370db", "mediumseagreen": "#3cb371", "mediumslateblue": "#7b68ee",
        "mediumspringgreen": "#00fa9a", "mediumturquoise": "#48d1cc", "mediumvioletred": "#c71585",
        "midnightblue": "#191970", "mintcream": "#f5fffa", "mistyrose": "#ffe4e1",
        "moccasin": "#ffe4b5", "navajowhite": "#ffdead", "navy": "#000080", "oldlace": "#fdf5e6",
        "olive": "#808000", "olivedrab": "#6b8e23", "orange": "#ffa500", "orangered": "#ff4500",
        "orchid": "#da70d6", "palegoldenrod": "#eee8aa", "palegreen": "#98fb98",
        "paleturquoise": "#afeeee", "palevioletred": "#db7093", "papayawhip": "#ffefd5",
        "peachpuff": "#ffdab9", "peru": "#cd853f", "pink": "#ffc0cb", "plum": "#dda0dd",
        "powderblue": "#b0e0e6", "purple": "#800080", "red": "#ff0000", "rosybrown": "#bc8f8f",
        "royalblue": "#4169e1", "saddlebrown": "#8b4513", "salmon": "#fa8072",
        "sandybrown": "#f4a460", "seagreen": "#2e8b57", "seashell": "#fff5ee", "sienna": "#a0522d",
        "silver": "#c0c0c0", "skyblue": "#87ceeb", "slateblue": "#6a5acd", "slategray": "#708090",
        "slategrey": "#708090", "snow": "#fffafa", "springgreen": "#00ff7f",
        "steelblue": "#4682b4", "tan": "#d2b48c", "teal": "#008080", "thistle": "#d8bfd8",
        "tomato": "#ff6347", "turquoise": "#40e0d0", "violet": "#ee82ee", "wheat": "#f5deb3",
        "white": "#ffffff", "whitesmoke": "#f5f5f5", "yellow": "#ffff00", "yellowgreen": "#9acd32"
    })

    property QtObject helpers: QtObject {
        function qtColor2Rgb(colour) {
            return [colour.r * 255, colour.g * 255, colour.b * 255]
        }

        function deltaE_qtColor(a, b) {
            return utils.deltaE(utils.rgb2lab(qtColor2Rgb(a)), utils.rgb2lab(qtColor2Rgb(b)))
        }
    }

    function isQtColour(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value)
                && value.hasOwnProperty("r") && value.hasOwnProperty("g")
                && value.hasOwnProperty("b")
    }

    // A colour object from a colour object, "#" and six hex digits, or a
    // colour name. Anything else becomes magenta, so that it shows.
    function parseColour(s) {
        try {
            if (typeof s === "function") {
                console.debug("parseColour: argument is a function")
                s = "magenta"
            } else if (isQtColour(s)) {
                return s
            } else if (s === null || typeof s !== "string") {
                console.debug("parseColour>", s, s === null ? "is null" : "is not a string")
                s = "magenta"
            }
            if (s.charAt(0) !== "#")
                s = colourNameToRgb(s)
            return Qt.rgba(parseInt(s.substr(1, 2), 16) / 255, parseInt(s.substr(3, 2), 16) / 255,
                           parseInt(s.substr(5, 2), 16) / 255, 1)
        } catch (e) {
            traceError("parseColour> Exception " + e + "; Stack\n\"" + e.stack + "\"\n> Param "
                       + typeof s + " " + s)
            throw e
        }
    }

    // A colour from anything a caller may pass; magenta when it does not
    // parse, so that the gap shows instead of an exception in a binding.
    function safeColour(value) {
        if (isQtColour(value))
            return value
        if (typeof value === "string") {
            var s = value.trim().toLowerCase()
            var hex = function (from) {
                return parseInt(s.substr(from, 2), 16) / 255
            }
            if (/^#[0-9a-f]{3}$/.test(s))
                s = "#" + s[1] + s[1] + s[2] + s[2] + s[3] + s[3]
            if (/^#[0-9a-f]{6}$/.test(s))
                return Qt.rgba(hex(1), hex(3), hex(5), 1)
            if (/^#[0-9a-f]{8}$/.test(s))
                return Qt.rgba(hex(3), hex(5), hex(7), hex(1))
            if (s === "transparent")
                return Qt.rgba(0, 0, 0, 0)
            if (namedColours.hasOwnProperty(s))
                return parseColour(s)
        }
        return Qt.rgba(1, 0, 1, 1)
    }

    function withAlpha(colour, alpha) {
        var c = parseColour(colour)
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    // fractionOfA of a and the rest of b, alpha included.
    function interpolate(a, b, fractionOfA) {
        try {
            var f = typeof fractionOfA === "number" && !isNaN(fractionOfA) ? fractionOfA : 0.5
            var ca = parseColour(a)
            var cb = parseColour(b)
            return Qt.rgba(ca.r * f + cb.r * (1 - f), ca.g * f + cb.g * (1 - f),
                           ca.b * f + cb.b * (1 - f), ca.a * f + cb.a * (1 - f))
        } catch (e) {
            traceError("interpolate> Exception " + e + "; Stack\n\"" + e.stack + "\"")
            return Qt.rgba(1, 0, 1, 1)
        }
    }

    // The colour of alpha reqAlpha that, painted over background, shows as target.
    function calculateColour(background, target, reqAlpha) {
        var bg = parseColour(background)
        var t = parseColour(target)
        var channel = function (tc, bc) {
            return (tc - bc * (1 - reqAlpha)) / reqAlpha
        }
        return Qt.rgba(channel(t.r, bg.r), channel(t.g, bg.g), channel(t.b, bg.b), reqAlpha)
    }

    function adjustedBrightness(colour) {
        var c = parseColour(colour)
        return (299 * c.r + 587 * c.g + 114 * c.b) / 1000
    }

    function contrastingColourFor(colour) {
        return adjustedBrightness(colour) < 0.5 ? "white" : "black"
    }

    function contrastBetween(a, b) {
        return helpers.deltaE_qtColor(parseColour(a), parseColour(b))
    }

    // The option that differs most from colour (the first of equals).
    function mostContrastingProvidedColorFor(colour, options) {
        if (!Array.isArray(options))
            return contrastingColourFor(colour)
        var best = options[0]
        var bestDifference = -1
        for (var i = 0; i < options.length; ++i) {
            var difference = contrastBetween(colour, options[i])
            if (difference > bestDifference) {
                best = options[i]
                bestDifference = difference
            }
        }
        return best
    }

    function traceError(s) {
        console.debug(traceLine)
        console.debug(s)
        console.debug(traceLine)
    }

    // "#" and six lower-case hex digits; magenta for names outside the table.
    function colourNameToRgb(name) {
        return namedColours.hasOwnProperty(name) ? namedColours[name] : namedColours["magenta"]
    }

    // sRGB (0 to 255) from CIE L*a*b* under D65, unrounded.
    function lab2rgb(lab) {
        var fy = (lab[0] + 16) / 116
        var fx = lab[1] / 500 + fy
        var fz = fy - lab[2] / 200
        var linear = function (f) {
            var f3 = f * f * f
            return f3 > 0.008856 ? f3 : (f - 16 / 116) / 7.787
        }
        var x = linear(fx) * 0.95047
        var y = linear(fy) * 1.0
        var z = linear(fz) * 1.08883
        var compand = function (c) {
            c = c > 0.0031308 ? 1.055 * Math.pow(c, 1 / 2.4) - 0.055 : 12.92 * c
            return Math.max(0, Math.min(1, c)) * 255
        }
        return [compand(x * 3.2406 + y * -1.5372 + z * -0.4986),
                compand(x * -0.9689 + y * 1.8758 + z * 0.0415),
                compand(x * 0.0557 + y * -0.2040 + z * 1.0570)]
    }

    // CIE L*a*b* under D65 from sRGB (0 to 255).
    function rgb2lab(rgb) {
        var linear = function (c) {
            c = c / 255
            return c > 0.04045 ? Math.pow((c + 0.055) / 1.055, 2.4) : c / 12.92
        }
        var r = linear(rgb[0])
        var g = linear(rgb[1])
        var b = linear(rgb[2])
        var f = function (t) {
            return t > 0.008856 ? Math.pow(t, 1 / 3) : 7.787 * t + 16 / 116
        }
        var fx = f((r * 0.4124 + g * 0.3576 + b * 0.1805) / 0.95047)
        var fy = f((r * 0.2126 + g * 0.7152 + b * 0.0722) / 1.00000)
        var fz = f((r * 0.0193 + g * 0.1192 + b * 0.9505) / 1.08883)
        return [116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)]
    }

    // CIE94 with graphic-arts weights; the chroma weights come from A, so
    // (A, B) and (B, A) differ.
    function deltaE(labA, labB) {
        var deltaL = labA[0] - labB[0]
        var deltaA = labA[1] - labB[1]
        var deltaB = labA[2] - labB[2]
        var c1 = Math.sqrt(labA[1] * labA[1] + labA[2] * labA[2])
        var c2 = Math.sqrt(labB[1] * labB[1] + labB[2] * labB[2])
        var deltaC = c1 - c2
        var deltaH = deltaA * deltaA + deltaB * deltaB - deltaC * deltaC
        deltaH = deltaH < 0 ? 0 : Math.sqrt(deltaH)
        var sc = 1.0 + 0.045 * c1
        var sh = 1.0 + 0.015 * c1
        var deltaCkcsc = deltaC / sc
        var deltaHkhsh = deltaH / sh
        var sum = deltaL * deltaL + deltaCkcsc * deltaCkcsc + deltaHkhsh * deltaHkhsh
        return sum < 0 ? 0 : Math.sqrt(sum)
    }

    // The next debug colour; a random one once the pool is empty.
    function claimDebugColour() {
        if (unclaimedDebugColours.length === 0)
            return randomColour()
        return unclaimedDebugColours.shift()
    }

    function releaseDebugColour(colour) {
        if (!Qt.colorEqual(colour, "#000000"))
            unclaimedDebugColours.push(colour)
    }

    function randomColour() {
        return Qt.rgba(Math.random(), Math.random(), Math.random(), 1)
    }
}
