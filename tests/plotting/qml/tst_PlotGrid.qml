import QtQuick
import QtTest
import "qrc:/common/PlotGrid.js" as PlotGrid

// The grid arithmetic of plot axes and the label texts, without drawing.
TestCase {
    name: "PlotGrid"

    readonly property color grid: Qt.rgba(0, 0, 0, 0.5)
    readonly property color minor: Qt.rgba(0, 0, 0.5, 0.4)
    readonly property color text: "#202020"
    readonly property color muted: "#808080"

    function axis(properties) {
        var made = {
            "logarithmic": false,
            "min": 0,
            "max": 100,
            "relativeTo": 0,
            "gridOffset": 0,
            "gridStyle": 0,
            "unit": ""
        }
        for (var key in properties)
            made[key] = properties[key]
        if (properties.logarithmic) {
            if (properties.relativeTo === undefined)
                made.relativeTo = 1
            if (properties.gridOffset === undefined)
                made.gridOffset = 1
        }
        return made
    }

    // Spacings as the plot sets them: an eighth and a quarter of the size.
    function view(size, extra) {
        var made = {
            "size": size,
            "spacingMin": Math.max(size / 8, 20),
            "spacingMax": Math.max(size / 4, size / 8, 20),
            "labelRoom": true
        }
        for (var key in extra)
            made[key] = extra[key]
        return made
    }

    function style(extra) {
        var made = {
            "gridColour": grid,
            "minorColour": minor,
            "blendMinorScale": true,
            "textColour": text,
            "mutedTextColour": muted,
            "useFadedLabels": true,
            "labels": true
        }
        for (var key in extra)
            made[key] = extra[key]
        return made
    }

    function values(items) {
        return items.map(function (item) {
            return Number(item.value.toPrecision(10))
        })
    }
    function texts(items) {
        return items.map(function (item) {
            return item.text
        })
    }
    function range(from, to, step) {
        var list = []
        for (var v = from; v <= to + step / 1000; v += step)
            list.push(Number(v.toPrecision(10)))
        return list
    }

    function test_labelText_data() {
        return [
            { tag: "small value, magnitude 1", value: 0.00012, magnitude: 1, expected: "0.00012" },
            { tag: "order below -3", value: 1.2, magnitude: 1e-4, expected: "1.2* 10^-4 " },
            { tag: "order above 8", value: 2.5, magnitude: 1e9, expected: "2.5* 10^9 " },
            { tag: "order -3 written out", value: 5, magnitude: 1e-3, expected: "0.005" },
            { tag: "three significant digits", value: 1.23456, magnitude: 100, expected: "123" },
            { tag: "trailing zeros and point", value: 2.5, magnitude: 1, expected: "2.5" },
            { tag: "whole number", value: 1, magnitude: 10, expected: "10" },
            { tag: "thousands", value: 1, magnitude: 1000, expected: "1K" },
            { tag: "thousands with unit", value: 1.5, magnitude: 1000, unit: "Hz", expected: "1.5 kHz" },
            { tag: "hundreds with unit", value: 1, magnitude: 100, unit: "Hz", expected: "100 Hz" },
            { tag: "ten thousands", value: 1, magnitude: 10000, expected: "10K" },
            { tag: "millions", value: 2, magnitude: 1e6, expected: "2M" },
            { tag: "hundreds of millions", value: 1.5, magnitude: 1e8, expected: "150M" },
            { tag: "millions with unit", value: 2, magnitude: 1e6, unit: "Hz", expected: "2 MHz" },
            { tag: "negative", value: -2, magnitude: 10, unit: "dB", expected: "-20 dB" },
            { tag: "relative linear, positive", value: 2, magnitude: 10, relative: true, expected: "+20" },
            { tag: "relative linear, negative", value: -2, magnitude: 10, relative: true, expected: "-20" },
            { tag: "relative logarithmic", value: 1, magnitude: 10, relative: true, logarithmic: true, expected: "10x" }
        ]
    }
    function test_labelText(data) {
        compare(PlotGrid.labelText(data.value, data.magnitude, data.unit || "", data.logarithmic === true,
                                   data.relative === true), data.expected)
    }

    // Lines at v carry the pixel of v; labels sit on their lines.
    function test_linesAtTheirPixels() {
        var result = PlotGrid.axisGrid(axis({ "min": -10, "max": 30 }), view(400), style())
        verify(result.lines.length > 0)
        for (var i = 0; i < result.lines.length; ++i)
            compare(result.lines[i].pixel, Math.round((result.lines[i].value + 10) * 10))
        var reversed = PlotGrid.axisGrid(axis({ "min": -10, "max": 30 }), view(400, { "reversed": true }), style())
        compare(reversed.lines[0].pixel, 400 - result.lines[0].pixel)
    }

    function test_linearGrid_data() {
        var gridAlpha = 1
        var minorAlpha = Math.log(4) / Math.log(5)
        return [
            { tag: "0..100 on 400: a major line and labelled minor ones", axis: { },
              lines: [0].concat(range(10, 90, 10)),
              labels: ["0", "10", "20", "30", "40", "50", "60", "70", "80", "90"],
              alphas: [gridAlpha].concat(range(10, 90, 10).map(function () { return minorAlpha })) },
            { tag: "SubdivideTens: every 20, no minor lines", axis: { "gridStyle": 16 },
              lines: [0, 20, 40, 60, 80], labels: ["0", "20", "40", "60", "80"], alphas: [1, 1, 1, 1, 1] },
            { tag: "grid offset moves the lines", axis: { "gridOffset": 25 },
              lines: [25, 5, 15].concat(range(35, 95, 10)),
              labels: ["25", "5", "15", "35", "45", "55", "65", "75", "85", "95"] },
            { tag: "relative: labels from the origin", axis: { "gridStyle": 16, "relativeTo": 50 },
              lines: [0, 20, 40, 60, 80], labels: ["-50", "-30", "-10", "+10", "+30"] },
            { tag: "relative: the origin is +0", axis: { "gridStyle": 16, "relativeTo": 40 },
              lines: [0, 20, 40, 60, 80], labels: ["-40", "-20", "+0", "+20", "+40"] },
            { tag: "a magnitude of 500 counts as thousands", axis: { "min": 0, "max": 4000, "gridStyle": 16 },
              lines: range(0, 3500, 500), labels: ["0", "0.5K", "1K", "1.5K", "2K", "2.5K", "3K", "3.5K"] },
            { tag: "small numbers with a unit", axis: { "min": 0, "max": 0.004, "unit": "s", "gridStyle": 16 },
              lines: range(0, 0.0035, 0.0005),
              labels: ["0", "0.0005 s", "0.001 s", "0.0015 s", "0.002 s", "0.0025 s", "0.003 s", "0.0035 s"] },
            { tag: "impulse: SubdivideTens with HalfwayMarks", axis: { "min": -10, "max": 50, "gridStyle": 16 | 32 },
              size: 600,
              lines: range(-8, 48, 8).concat(range(-4, 44, 8)),
              labels: ["-8", "0", "8", "16", "24", "32", "40", "48"],
              alphas: range(-8, 48, 8).map(function () { return 1 }).concat(range(-4, 44, 8).map(function () { return 0.25 })) }
        ]
    }
    function test_linearGrid(data) {
        var result = PlotGrid.axisGrid(axis(data.axis), view(data.size || 400), style())
        compare(result.error, "")
        compare(values(result.lines), data.lines)
        compare(texts(result.labels), data.labels)
        if (data.alphas) {
            compare(result.lines.length, data.alphas.length)
            for (var i = 0; i < data.alphas.length; ++i)
                fuzzyCompare(result.lines[i].alpha, data.alphas[i], 1e-9)
        }
    }

    // Minor lines: the minor colour at ln(curMult) / ln(multJump) of its
    // alpha; without blending the minor colour itself; halfway marks in the
    // grid colour at a quarter of its alpha.
    function test_lineColours() {
        var alpha = Math.log(4) / Math.log(5)
        var blended = PlotGrid.axisGrid(axis({}), view(400), style())
        verify(Qt.colorEqual(blended.lines[0].colour, grid))
        var faint = blended.lines[1].colour
        fuzzyCompare(faint.a, alpha * minor.a, 0.005)
        fuzzyCompare(faint.b, minor.b, 0.005)
        verify(Qt.colorEqual(blended.labels[0].colour, text))
        fuzzyCompare(blended.labels[1].colour.a, alpha, 0.005)
        verify(Qt.colorEqual(Qt.rgba(blended.labels[1].colour.r, blended.labels[1].colour.g,
                                     blended.labels[1].colour.b, 1), muted))

        var plain = PlotGrid.axisGrid(axis({}), view(400), style({ "blendMinorScale": false, "useFadedLabels": false }))
        verify(Qt.colorEqual(plain.lines[1].colour, minor))
        verify(Qt.colorEqual(plain.labels[1].colour, muted))

        var halves = PlotGrid.axisGrid(axis({ "min": -10, "max": 50, "gridStyle": 48 }), view(600), style())
        var mark = halves.lines[halves.lines.length - 1]
        fuzzyCompare(mark.colour.a, grid.a / 4, 0.005)
    }

    function test_logarithmicGrid_data() {
        var fills = range(20, 90, 10).concat(range(200, 900, 100), range(2000, 9000, 1000), [20000])
        return [
            { tag: "20..20000 on 1000 pixels", unit: "",
              majors: ["10", "100", "1K", "10K"],
              fillLabels: ["20", "30", "40", "50", "60", "70", "80", "90", "200", "300"] },
            { tag: "with the unit Hz", unit: "Hz",
              majors: ["10 Hz", "100 Hz", "1 kHz", "10 kHz"],
              fillLabels: ["20 Hz", "30 Hz", "40 Hz", "50 Hz", "60 Hz", "70 Hz", "80 Hz", "90 Hz", "200 Hz", "300 Hz"] }
        ].map(function (row) {
            row.lines = [10, 100, 1000, 10000].concat(fills)
            return row
        })
    }
    function test_logarithmicGrid(data) {
        var result = PlotGrid.axisGrid(axis({ "logarithmic": true, "min": 20, "max": 20000, "unit": data.unit }),
                                       view(1000), style())
        compare(result.error, "")
        compare(values(result.lines).slice().sort(function (a, b) { return a - b }),
                data.lines.slice().sort(function (a, b) { return a - b }))
        compare(texts(result.labels).slice(0, 4), data.majors)
        compare(texts(result.labels).slice(4, 14), data.fillLabels)
        compare(result.lines[0].pixel, -100)
        compare(result.lines[1].pixel, 233)
        for (var i = 0; i < 4; ++i)
            compare(result.lines[i].alpha, 1)
        // Lines of a 333-pixel decade in nine steps.
        var tenth = 250 / 10
        fuzzyCompare(result.lines[4].alpha, Math.log(1000 / 3 / 9 / tenth) / Math.log(125 / tenth), 1e-6)
    }

    // A narrow decade grows a coarser grid; a deep zoom fills pairs again
    // with ten steps and stops.
    function test_logarithmicSteps() {
        var wide = PlotGrid.axisGrid(axis({ "logarithmic": true, "min": 1, "max": 1e10 }), view(400), style())
        // Every second decade, then the decades between more faintly.
        compare(values(wide.lines), [1, 100, 1e4, 1e6, 1e8, 10, 1000, 1e5, 1e7, 1e9])
        compare(texts(wide.labels), ["1", "100", "10K", "1M", "100M", "10", "1K", "100K", "10M", "1* 10^9 "])
        compare(wide.lines[0].alpha, 1)
        verify(wide.lines[5].alpha < 1)
        var fine = PlotGrid.axisGrid(axis({ "logarithmic": true, "min": 1000, "max": 1001 }), view(1000), style())
        compare(fine.error, "")
        verify(fine.lines.length > 0)
        for (var i = 0; i < fine.lines.length; ++i) {
            var line = fine.lines[i]
            verify(line.value >= 1000 && line.value <= 1001, "line at " + line.value)
        }
        var relative = PlotGrid.axisGrid(axis({ "logarithmic": true, "min": 1, "max": 1000, "relativeTo": 2 }),
                                         view(300), style())
        compare(values(relative.lines).slice(0, 4), [0.2, 2, 20, 200])
        compare(texts(relative.labels).slice(0, 4), ["0.1x", "1x", "10x", "100x"])
    }

    // Labels in the room to the next line: left out when wider than it,
    // faded within ten pixels of it, or left out without faded labels.
    function test_labelRoom() {
        var measure = function (text) {
            return 7 * text.length
        }
        var logAxis = axis({ "logarithmic": true, "min": 20, "max": 20000 })
        var labels = PlotGrid.axisGrid(logAxis, view(1000), style({ "textWidth": measure })).labels
        var byText = {}
        for (var i = 0; i < labels.length; ++i)
            byText[labels[i].text] = labels[i]
        verify(byText["400"] !== undefined)
        var lineAlpha = byText["400"].alpha
        verify(byText["700"] === undefined, "19 pixels to 800")
        verify(byText["800"] === undefined, "17 pixels to 900")
        var room = 1000 / 3 * Math.log10(6 / 5)
        fuzzyCompare(byText["500"].alpha, lineAlpha * (room - 21) / 10, 1e-6)
        var hard = PlotGrid.axisGrid(logAxis, view(1000), style({ "textWidth": measure, "useFadedLabels": false })).labels
        verify(texts(hard).indexOf("500") < 0)
        verify(texts(hard).indexOf("400") >= 0)
        var vertical = PlotGrid.axisGrid(logAxis, view(1000, { "labelRoom": false }), style({ "textWidth": measure }))
        verify(texts(vertical.labels).indexOf("800") >= 0)
        compare(PlotGrid.axisGrid(logAxis, view(1000), style({ "labels": false })).labels.length, 0)
    }

    function test_badAxes_data() {
        return [
            { tag: "min equals max", axis: { "min": 5, "max": 5 }, error: "invalid plot range" },
            { tag: "min above max", axis: { "min": 10, "max": 5 }, error: "invalid plot range" },
            { tag: "unbounded", axis: { "min": -Infinity, "max": Infinity }, error: "invalid plot range" },
            { tag: "log min zero", axis: { "logarithmic": true, "min": 0, "max": 5 },
              error: "logarithmic plots require positive values" },
            { tag: "log max negative", axis: { "logarithmic": true, "min": -5, "max": -1 },
              error: "logarithmic plots require positive values" },
            { tag: "log origin zero", axis: { "logarithmic": true, "min": 1, "max": 5, "relativeTo": 0 },
              error: "logarithmic plots require positive values" }
        ]
    }
    function test_badAxes(data) {
        var result = PlotGrid.axisGrid(axis(data.axis), view(400), style())
        compare(result.error, data.error)
        compare(result.lines.length, 0)
        compare(result.labels.length, 0)
    }
}
