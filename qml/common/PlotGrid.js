.pragma library

// The grid of one plot axis, worked out apart from any drawing: the lines
// (value, pixel, alpha, colour) and labels (text, value, pixel, alpha,
// colour) that the plot's canvas then only paints. Kept free of items so
// that the rules can be checked without reading pixels.

var invalidRange = "invalid plot range"
var nonPositiveLogarithm = "logarithmic plots require positive values"

// Bit flags of GridStyle.
var subdivideTens = 16
var halfwayMarks = 32

// Fills and sub-fills of a deeply zoomed logarithmic axis stop here.
var maximumFillDepth = 12
var maximumLines = 4000

// A number with the given significant digits, without trailing zeros or a
// trailing point.
function significant(value, digits) {
    if (!isFinite(value))
        return String(value)
    var text = String(Number(value.toPrecision(digits)))
    return text === "-0" ? "0" : text
}

// The label of value part `value` at magnitude `magnitude` (a power of ten or
// a multiple of one).
function labelText(value, magnitude, unit, logarithmic, relative) {
    var orders = Math.round(Math.log10(magnitude))
    var number
    var letter = ""
    if (orders < -3 || orders > 8) {
        number = significant(value, 3)
        letter = "* 10^" + orders + " "
    } else if (orders < 3) {
        number = significant(value * magnitude, 3)
    } else if (orders < 6) {
        number = significant(value * magnitude / 1000, 3)
        letter = unit ? "k" : "K"
    } else {
        number = significant(value * magnitude / 1000000, 3)
        letter = "M"
    }
    var text = unit ? number + " " + letter + unit : number + letter
    if (relative) {
        if (logarithmic)
            text += "x"
        else if (value >= 0)
            text = "+" + text
    }
    return text
}

function isRelative(axis) {
    return axis.relativeTo !== (axis.logarithmic ? 1 : 0)
}

function withAlpha(colour, alpha) {
    return Qt.rgba(colour.r, colour.g, colour.b, alpha)
}

// The pixel of a value along an axis of `size` pixels, from its low end, or
// from its high end when reversed (a vertical axis, pixels from the top).
function defaultPixel(axis, size, reversed) {
    var low = axis.min
    var high = axis.max
    return function (value) {
        var share = axis.logarithmic ? Math.log(value / low) / Math.log(high / low)
                                     : (value - low) / (high - low)
        return reversed ? size - share * size : share * size
    }
}

// axis: logarithmic, min, max, relativeTo, gridOffset, gridStyle, unit.
// view: size, spacingMin, spacingMax (pixels), toPixel(value) (default: the
//   plain mapping), reversed (pixels from the high end), labelRoom (labels
//   learn the room to the next line: the x axis).
// style: gridColour, minorColour, blendMinorScale, textColour,
//   mutedTextColour, useFadedLabels, labels (bool), textWidth(text)
//   (labels wider than their room are left out).
// Returns {lines, labels, error}; error is empty or the reason the grid
// stopped.
function axisGrid(axis, view, style) {
    var grid = {
        "lines": [],
        "labels": [],
        "error": ""
    }
    if (!(isFinite(axis.min) && isFinite(axis.max)) || axis.min >= axis.max) {
        grid.error = invalidRange
        return grid
    }
    if (axis.logarithmic && !(axis.min > 0 && axis.max > 0 && axis.relativeTo > 0)) {
        grid.error = nonPositiveLogarithm
        return grid
    }
    if (!(view.size > 0) || !(view.spacingMin > 0))
        return grid

    var toPixel = view.toPixel ? view.toPixel : defaultPixel(axis, view.size, view.reversed)
    var relative = isRelative(axis)
    var current = {
        "alpha": 1,
        "colour": style.gridColour
    }

    // The colour of lines `spacing` pixels apart.
    function setColourFor(spacing) {
        if (spacing >= view.spacingMin) {
            current.alpha = 1
            current.colour = style.gridColour
            return
        }
        var tenth = view.spacingMax / 10
        var alpha = Math.log(spacing / tenth) / Math.log(view.spacingMin / tenth)
        var a = alpha * style.minorColour.a
        current.alpha = alpha
        if (a < 1)
            current.colour = style.blendMinorScale ? withAlpha(style.minorColour, a) : style.minorColour
        else
            current.colour = style.gridColour
    }

    function addLine(value, colour, alpha) {
        if (grid.lines.length >= maximumLines)
            return false
        grid.lines.push({
            "value": value,
            "pixel": Math.round(toPixel(value)),
            "alpha": alpha === undefined ? current.alpha : alpha,
            "colour": colour === undefined ? current.colour : colour
        })
        return true
    }

    function addLabel(value, text, room) {
        if (!style.labels)
            return
        var alpha = current.alpha
        if (room !== undefined && view.labelRoom && style.textWidth) {
            var width = style.textWidth(text)
            if (width > room)
                return
            if (room - width < 10) {
                if (!style.useFadedLabels)
                    return
                alpha = alpha * (room - width) / 10
            }
        }
        var colour = current.alpha >= 1 ? style.textColour : style.mutedTextColour
        if (style.useFadedLabels)
            colour = withAlpha(colour, colour.a * alpha)
        grid.labels.push({
            "text": text,
            "value": value,
            "pixel": Math.round(toPixel(value)),
            "alpha": style.useFadedLabels ? alpha : 1,
            "colour": colour,
            "room": room
        })
    }

    if (axis.logarithmic)
        logarithmicGrid()
    else
        linearGrid()
    return grid

    function logarithmicGrid() {
        var step = 10
        var average = view.size / Math.log10(axis.max / axis.min)
        if (!(average > 0))
            return
        while (average < view.spacingMin) {
            average *= 10
            step *= 10
        }
        var drawn = {}
        for (;;) {
            var powers = logarithmicPowers(step, average, drawn)
            if (average <= view.spacingMax)
                return
            if (step === 10) {
                fillPairs(powers, 9, undefined, 0)
                return
            }
            step /= 10
            average /= 10
        }
    }

    // Lines at the powers of `step` (relative to the axis's origin) from the
    // largest one not above min; returns them with the closing power.
    function logarithmicPowers(step, average, drawn) {
        setColourFor(average)
        var origin = axis.relativeTo
        var exponent = 0
        while (origin * Math.pow(step, exponent) < axis.min)
            ++exponent
        while (origin * Math.pow(step, exponent) > axis.min)
            --exponent
        var powers = []
        for (;;) {
            var magnitude = origin * Math.pow(step, exponent)
            powers.push(magnitude)
            if (magnitude >= axis.max)
                return powers
            // A coarser pass drew it already.
            var key = magnitude.toPrecision(12)
            if (!drawn[key]) {
                drawn[key] = true
                if (!addLine(magnitude))
                    return powers
                addLabel(magnitude, labelText(1, magnitude / origin, axis.unit, true, relative))
            }
            ++exponent
        }
    }

    // Fills every neighbouring pair of `values` that is more than the
    // maximum spacing apart and reaches into the window. The magnitude of the
    // labels is the pair's lower value unless one is given.
    function fillPairs(values, steps, magnitude, depth) {
        if (depth >= maximumFillDepth)
            return
        for (var i = 0; i + 1 < values.length; ++i) {
            var a = values[i]
            var b = values[i + 1]
            if (b <= axis.min || a >= axis.max)
                continue
            var distance = Math.abs(toPixel(b) - toPixel(a))
            if (distance > view.spacingMax)
                linearFill(a, b, steps, magnitude === undefined ? a : magnitude, distance / steps, depth)
        }
    }

    function linearFill(a, b, steps, magnitude, expected, depth) {
        setColourFor(expected)
        var step = (b - a) / steps
        var first = Math.max(1, Math.ceil((axis.min - a) / step))
        var last = Math.min(steps - 1, Math.floor((axis.max - a) / step))
        for (var i = first; i <= last; ++i) {
            var value = a + i * step
            if (!addLine(value))
                return
            var room = Math.abs(toPixel(a + (i + 1) * step) - toPixel(value))
            addLabel(value, labelText(value / magnitude, magnitude / axis.relativeTo, axis.unit, true, relative), room)
        }
        var values = []
        for (var k = 0; k <= steps; ++k)
            values.push(k === steps ? b : a + k * step)
        fillPairs(values, 10, magnitude, depth + 1)
    }

    function linearLabel(value, spacing) {
        if (Math.abs(value - axis.relativeTo) < 0.1 * spacing)
            return relative ? "+0" : "0"
        var part = (value - axis.relativeTo) / spacing
        var magnitude = spacing
        while (Math.abs(part) >= 10) {
            part /= 10
            magnitude *= 10
        }
        return labelText(part, magnitude, axis.unit, false, relative)
    }

    function linearGrid() {
        var perUnit = view.size / (axis.max - axis.min)
        if (!isFinite(perUnit))
            return
        var exponent = 0
        while (perUnit * Math.pow(10, exponent) >= view.spacingMin)
            --exponent
        while (perUnit * Math.pow(10, exponent) < view.spacingMin)
            ++exponent
        var spacing = Math.pow(10, exponent)
        var pixels = perUnit * spacing
        if (axis.gridStyle & subdivideTens) {
            var factors = [0.2, 0.4, 0.5, 0.6, 0.8]
            for (var f = 0; f < factors.length; ++f) {
                if (pixels * factors[f] >= view.spacingMin) {
                    spacing *= factors[f]
                    pixels *= factors[f]
                    break
                }
            }
        }
        setColourFor(pixels)

        var first = Math.ceil(axis.min / spacing) * spacing
        if (axis.gridOffset !== 0) {
            first += axis.gridOffset
            first -= Math.floor((first - axis.min) / spacing) * spacing
        }
        for (var i = 0; first + i * spacing < axis.max; ++i) {
            var value = first + i * spacing
            if (!addLine(value))
                return
            addLabel(value, linearLabel(value, spacing))
        }

        if (axis.gridStyle & halfwayMarks) {
            var start = first - spacing / 2
            if (start < axis.min)
                start += spacing
            var quarter = withAlpha(style.gridColour, style.gridColour.a / 4)
            for (var h = 0; start + h * spacing < axis.max; ++h)
                if (!addLine(start + h * spacing, quarter, 0.25))
                    return
        } else if (pixels > view.spacingMax) {
            var minor = spacing / 10
            setColourFor(pixels / 10)
            var lowest = first - Math.floor((first - axis.min) / minor) * minor
            for (var j = 0; lowest + j * minor < axis.max; ++j) {
                var minorValue = lowest + j * minor
                var index = Math.round((minorValue - first) / minor)
                if (((index % 10) + 10) % 10 === 0)
                    continue
                if (!addLine(minorValue))
                    return
                addLabel(minorValue, linearLabel(minorValue, minor))
            }
        }
    }
}
