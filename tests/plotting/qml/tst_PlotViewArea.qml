import QtQuick
import QtTest
import TamselTypes 1.0
import "qrc:/common"

// The view window of a plot: axis defaults and the move and zoom rules, on
// plain objects.
TestCase {
    name: "PlotViewArea"

    Component {
        id: axisComponent
        PlotAxis {}
    }
    Component {
        id: areaComponent
        PlotViewArea {}
    }

    function area(properties) {
        var made = createTemporaryObject(areaComponent, null, properties || {})
        verify(made !== null)
        return made
    }

    function window(axis) {
        return [axis.min, axis.max]
    }

    function compareWindow(axis, expected, tolerance) {
        fuzzyCompare(axis.min, expected[0], tolerance || 1e-9)
        fuzzyCompare(axis.max, expected[1], tolerance || 1e-9)
    }

    function test_axisDefaults_data() {
        return [
            { tag: "linear", logarithmic: false, minLimit: -Infinity, minSpan: 1, relativeTo: 0, gridOffset: 0,
              span: 9, maxSpan: Infinity },
            { tag: "logarithmic", logarithmic: true, minLimit: Number.MIN_VALUE, minSpan: 2, relativeTo: 1,
              gridOffset: 1, span: 10, maxSpan: Infinity }
        ]
    }
    function test_axisDefaults(data) {
        var axis = createTemporaryObject(axisComponent, null, { "logarithmic": data.logarithmic })
        compare(axis.min, 1)
        compare(axis.max, 10)
        compare(axis.minLimit, data.minLimit)
        compare(axis.maxLimit, Infinity)
        compare(axis.minSpan, data.minSpan)
        compare(axis.relativeTo, data.relativeTo)
        compare(axis.gridOffset, data.gridOffset)
        compare(axis.gridStyle, GridStyle.PowersOfTen)
        compare(axis.unit, "")
        compare(axis.span, data.span)
        compare(axis.maxSpan, data.maxSpan)
        compare(axis.isRelative, false)
        axis.relativeTo = 2
        compare(axis.isRelative, true)
        axis.minLimit = data.logarithmic ? 10 : -10
        axis.maxLimit = 1000
        compare(axis.maxSpan, data.logarithmic ? 100 : 1010)
    }

    function test_zoomChanged() {
        var axis = createTemporaryObject(axisComponent, null)
        var spy = createTemporaryObject(signalSpy, null, { "target": axis, "signalName": "zoomChanged" })
        axis.min = 2
        axis.max = 20
        axis.logarithmic = true
        compare(spy.count, 3)
        axis.unit = "Hz"
        axis.gridStyle = GridStyle.SubdivideTens
        axis.minLimit = 1
        compare(spy.count, 3)
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_windowNames() {
        var view = area({ "left": 20, "right": 20000, "bottom": -30, "top": 10, "logarithmicX": true })
        compare(view.xAxis.min, 20)
        compare(view.xAxis.max, 20000)
        compare(view.yAxis.min, -30)
        compare(view.yAxis.max, 10)
        compare(view.xSpan, 1000)
        compare(view.ySpan, 40)
        view.xAxisUnit = "Hz"
        view.yGridStyle = GridStyle.SubdivideTens | GridStyle.HalfwayMarks
        compare(view.xAxis.unit, "Hz")
        compare(view.yAxis.gridStyle, 48)
        compare(view.xRelativeTo, 1)
        compare(view.yOffset, 0)
    }

    function test_zoomed() {
        var view = area({ "leftLimit": 0, "rightLimit": 100, "bottomLimit": -50, "topLimit": 50,
                          "left": 0, "right": 100, "bottom": -50, "top": 50 })
        compare(view.zoomed, false)
        view.top = 40
        compare(view.zoomed, true)
        view.top = 50
        view.left = 1
        compare(view.zoomed, true)
    }

    function test_enforceLimits() {
        var view = area({ "left": 10, "right": 90 })
        view.leftLimit = 20
        compare(view.left, 20)
        compare(view.right, 90)
        view.rightLimit = 50
        compare(view.right, 50)
        view.bottom = -200
        view.bottomLimit = -100
        compare(view.bottom, -200)
    }

    function test_positionAtAxis_data() {
        return [
            { tag: "centred", window: [0, 100], limits: [-1000, 1000], value: 500, fraction: 0.5, expected: [450, 550] },
            { tag: "at a quarter", window: [0, 100], limits: [-1000, 1000], value: 0, fraction: 0.25, expected: [-25, 75] },
            { tag: "past the upper limit: ends at it", window: [0, 100], limits: [-1000, 1000], value: 990, fraction: 0.5,
              expected: [900, 1000] },
            { tag: "past the lower limit: starts at it", window: [0, 100], limits: [-20, 1000], value: 0, fraction: 0.5,
              expected: [-20, 80] },
            { tag: "logarithmic, centred geometrically", log: true, window: [10, 1000], limits: [1, 1e6], value: 1000,
              fraction: 0.5, expected: [100, 10000] },
            { tag: "logarithmic past the upper limit", log: true, window: [10, 1000], limits: [1, 20000], value: 20000,
              fraction: 0.5, expected: [200, 20000] }
        ]
    }
    function test_positionAtAxis(data) {
        var view = area({ "logarithmicX": data.log === true, "leftLimit": data.limits[0], "rightLimit": data.limits[1],
                          "left": data.window[0], "right": data.window[1] })
        view.positionAtAxis(view.xAxis, data.value, data.fraction)
        compareWindow(view.xAxis, data.expected, 1e-9 * data.expected[1])
    }

    function test_centerAndPosition() {
        var view = area({ "left": 0, "right": 100, "bottom": 0, "top": 10 })
        view.centerAt(Qt.point(200, 50))
        compareWindow(view.xAxis, [150, 250])
        compareWindow(view.yAxis, [45, 55])
        view.positionAt(Qt.point(0, 0), Qt.point(0, 1))
        compareWindow(view.xAxis, [0, 100])
        compareWindow(view.yAxis, [-10, 0])
    }

    function test_mouseWheelZoom_data() {
        return [
            { tag: "one notch in", delta: 120, expected: [100 / 12, 100 - 100 / 12] },
            { tag: "two notches in", delta: 240, expected: [50 - 50 / 1.44, 50 + 50 / 1.44] },
            { tag: "one notch out", delta: -120, expected: [-10, 110] },
            { tag: "out past the limits: the whole range", delta: -120, limits: true, expected: [0, 100] }
        ]
    }
    function test_mouseWheelZoom(data) {
        var properties = { "logarithmicX": false, "left": 0, "right": 100, "bottom": 0, "top": 100 }
        if (data.limits) {
            properties.leftLimit = 0
            properties.rightLimit = 100
            properties.bottomLimit = 0
            properties.topLimit = 100
        }
        var view = area(properties)
        view.mouseWheelZoom({ "angleDelta": Qt.point(0, data.delta) }, Qt.point(50, 50), Qt.point(0.5, 0.5))
        compareWindow(view.xAxis, data.expected, 1e-9)
        compareWindow(view.yAxis, data.expected, 1e-9)
    }

    // The fixed point keeps its place; a logarithmic axis zooms by ratios.
    function test_zoomAxisToSetDistance_data() {
        return [
            { tag: "fixed point at a quarter", window: [0, 100], a: 0, b: 100, distance: 2, fix: 20, position: 0.25,
              expected: [7.5, 57.5] },
            { tag: "negative distance swaps the values", window: [0, 100], a: 100, b: 0, distance: -2, fix: 50,
              position: 0.5, expected: [25, 75] },
            { tag: "equal values only move", window: [0, 100], a: 5, b: 5, distance: 2, fix: 300, position: 0.5,
              expected: [250, 350] },
            { tag: "distance 0 only moves", window: [0, 100], a: 0, b: 100, distance: 0, fix: 300, position: 0,
              expected: [300, 400] },
            { tag: "reversed values: the whole range", window: [0, 100], limits: [-500, 500], a: 100, b: 0,
              distance: 2, fix: 50, position: 0.5, expected: [-500, 500] },
            { tag: "wider than the limits: the whole range", window: [0, 100], limits: [-100, 200], a: 0, b: 100,
              distance: 0.25, fix: 50, position: 0.5, expected: [-100, 200] },
            { tag: "narrower than the least span: raised to it", window: [0, 100], a: 0, b: 100, distance: 1000,
              fix: 50, position: 0.5, expected: [49.5, 50.5] },
            { tag: "shifted back inside the limits", window: [0, 100], limits: [0, 100], a: 0, b: 100, distance: 2,
              fix: 95, position: 0.5, expected: [50, 100] },
            { tag: "logarithmic", log: true, window: [10, 10000], a: 10, b: 10000, distance: 1.5, fix: 100,
              position: 0.5, expected: [10, 1000] },
            { tag: "logarithmic least span", log: true, window: [10, 10000], a: 10, b: 10000, distance: 100, fix: 100,
              position: 0.5, expected: [100 / Math.SQRT2, 100 * Math.SQRT2] }
        ]
    }
    function test_zoomAxisToSetDistance(data) {
        var properties = { "logarithmicX": data.log === true, "left": data.window[0], "right": data.window[1] }
        if (data.limits) {
            properties.leftLimit = data.limits[0]
            properties.rightLimit = data.limits[1]
        }
        var view = area(properties)
        view.zoomAxisToSetDistance(view.xAxis, data.a, data.b, data.distance, data.fix, data.position)
        compareWindow(view.xAxis, data.expected, 1e-9 * Math.abs(data.expected[1]))
    }

    function test_zoomAxis_data() {
        return [
            { tag: "two values to two fractions", window: [0, 100], a: 10, s: 0.25, b: 20, t: 0.75, expected: [5, 25] },
            { tag: "swapped pairs", window: [0, 100], a: 20, s: 0.75, b: 10, t: 0.25, expected: [5, 25] },
            { tag: "equal values: centred between the fractions", window: [0, 100], a: 30, s: 0.2, b: 30, t: 0.4,
              expected: [0, 100] },
            { tag: "fractions the wrong way round: the whole range", window: [0, 100], limits: [-10, 110], a: 10,
              s: 0.75, b: 20, t: 0.25, expected: [-10, 110] },
            { tag: "each end clamped to its limit", window: [0, 100], limits: [0, 100], a: 10, s: 0.5, b: 95, t: 0.6,
              expected: [0, 100] },
            { tag: "linear least span about the middle", window: [0, 100], a: 40, s: 0, b: 40.2, t: 1,
              expected: [39.6, 40.6] },
            { tag: "logarithmic", log: true, window: [10, 10000], a: 100, s: 0, b: 1000, t: 0.5, expected: [100, 10000] },
            { tag: "logarithmic least span: exactly 2, centred geometrically", log: true, window: [10, 10000],
              a: 100, s: 0, b: 110, t: 1, expected: [Math.sqrt(11000 / 2), Math.sqrt(11000 * 2)] }
        ]
    }
    function test_zoomAxis(data) {
        var properties = { "logarithmicX": data.log === true, "left": data.window[0], "right": data.window[1] }
        if (data.limits) {
            properties.leftLimit = data.limits[0]
            properties.rightLimit = data.limits[1]
        }
        var view = area(properties)
        view.zoomAxis(view.xAxis, data.a, data.s, data.b, data.t)
        compareWindow(view.xAxis, data.expected, 1e-9 * Math.abs(data.expected[1]))
        if (data.log && data.tag.indexOf("least span") >= 0)
            fuzzyCompare(view.xSpan, 2, 1e-12)
    }

    function test_zoomPosition() {
        var view = area({ "left": 0, "right": 100, "bottom": 0, "top": 100 })
        view.zoomPosition(Qt.point(10, 60), Qt.point(0, 0), Qt.point(30, 80), Qt.point(1, 1))
        compareWindow(view.xAxis, [10, 30])
        compareWindow(view.yAxis, [60, 80])
    }

    function test_zoomToSetDistance() {
        var view = area({ "left": 0, "right": 100, "bottom": 0, "top": 100 })
        view.zoomToSetDistance(Qt.point(0, 100), Qt.point(100, 0), Qt.point(2, -4), Qt.point(50, 50), Qt.point(0, 1))
        compareWindow(view.xAxis, [50, 100])
        compareWindow(view.yAxis, [25, 50])
    }
}
