import QtQuick
import QtTest
import BrightTheme 1.0
import CustomPlot 1.0
import DarkTheme 1.0
import HomeviewDarkTheme 1.0
import PlotTestData 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/common"

// The standard plot: its wiring to the view window, hover read-outs and line
// picking, wheel zoom, the grid it paints, and pictures in three themes.
Item {
    id: root

    // A theme whose colours show on a grab: opaque, each its own.
    readonly property var plainTheme: ({ "bg": "#ffffff", "text": "#0000ff", "mutedText": "#8080ff", "grid": "#ff0000" })

    TestMainWindow {
        id: testWindow

        Rectangle {
            id: page
            anchors.fill: parent
            color: Theme.application.bg

            Text {
                id: title
                x: 3 * Theme.gutter
                y: 2 * Theme.gutter
                text: "Frequency response"
                color: Theme.application.text
                font.family: Theme.font.regular
                font.pixelSize: Theme.textSize.subtitle
            }

            Plot {
                id: logPlot
                x: 3 * Theme.gutter
                y: title.y + title.height + Theme.gutter
                width: parent.width - 6 * Theme.gutter
                height: 0.5 * parent.height
                viewArea: PlotViewArea {
                    logarithmicX: true
                    left: 20
                    right: 20000
                    bottom: -30
                    top: 10
                    leftLimit: 10
                    rightLimit: 24000
                    xAxisUnit: "Hz"
                    yAxisUnit: "dB"
                }
                onLineAdded: function (line) {
                    line.colour = line.name === "left" ? Theme.application.strong : Theme.application.alert
                    line.thickness = 2
                }
                onRangeAdded: function (range) {
                    range.colour = Qt.rgba(0.5, 0.5, 0.5, 0.25)
                    range.z = -1
                }
            }

            Text {
                id: impulseTitle
                x: 3 * Theme.gutter
                y: logPlot.y + logPlot.height + 2 * Theme.gutter
                text: "Impulse response"
                color: Theme.application.text
                font.family: Theme.font.regular
                font.pixelSize: Theme.textSize.subtitle
            }

            Plot {
                id: linearPlot
                x: 3 * Theme.gutter
                y: impulseTitle.y + impulseTitle.height + Theme.gutter
                width: parent.width - 6 * Theme.gutter
                height: parent.height - y - 3 * Theme.gutter
                textAlignment: Qt.AlignRight | Qt.AlignBottom
                viewArea: PlotViewArea {
                    logarithmicX: false
                    left: -10
                    right: 50
                    bottom: -1
                    top: 1
                    xAxisUnit: "ms"
                    xGridStyle: GridStyle.SubdivideTens | GridStyle.HalfwayMarks
                    yGridStyle: GridStyle.SubdivideTens
                }
                onLineAdded: function (line) {
                    line.colour = Theme.application.strong
                    line.thickness = 1.5
                }
            }
        }

        // Beneath the hover surface: presses reach it.
        MouseArea {
            id: beneath
            x: 20
            y: 20
            width: 400
            height: 300
            property int presses: 0
            onPressed: ++presses
        }
        Plot {
            id: testPlot
            x: 20
            y: 20
            width: 400
            height: 300
            visible: false
            theme: root.plainTheme
            viewArea: PlotViewArea {
                logarithmicX: false
                left: -50
                right: 50
                bottom: 0
                top: 1
            }
            onLineAdded: function (line) {
                line.colour = "#00a000"
                line.thickness = 3
            }
        }
    }

    Component {
        id: plotComponent
        Plot {
            width: 800
            height: 400
        }
    }

    TestCase {
        id: testCase
        name: "Plot"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }
        function cleanupTestCase() {
            BrightTheme.setTheme()
        }

        function init() {
            testPlot.clear()
            testPlot.visible = true
            testPlot.hoverCoordinates = false
            testPlot.hoverLines = false
            testPlot.theme = root.plainTheme
            var view = testPlot.viewArea
            view.logarithmicX = false
            // The axis's own default, which a test may have replaced.
            view.xRelativeTo = Qt.binding(function () { return view.logarithmicX ? 1 : 0 })
            view.left = -50
            view.right = 50
            view.bottom = 0
            view.top = 1
            beneath.presses = 0
        }
        function cleanup() {
            testPlot.visible = false
        }

        function coordinatesText(plot) {
            for (var i = 0; i < plot.children.length; ++i) {
                var child = plot.children[i]
                if (child.text !== undefined && child.font !== undefined)
                    return child
            }
            return null
        }

        function test_defaults() {
            var plot = createTemporaryObject(plotComponent, testWindow.contentItem)
            compare(plot.logarithmicX, true)
            compare(plot.logarithmicY, false)
            compare(plot.viewArea.logarithmicX, true)
            compare(plot.hoverMargin, 3)
            compare(plot.horizontalLabels, true)
            compare(plot.verticalLabels, true)
            compare(plot.doNotIgnoreTranparentBg, false)
            compare(plot.useFadedLabels, true)
            compare(plot.blendMinorScale, true)
            compare(plot.hoveredLine, null)
            compare(plot.textSize, Theme.textSize.small)
            compare(plot.fontFamily, Theme.font.regular)
            verify(Qt.colorEqual(plot.gridColour, Theme.components.plot.grid))
            verify(Qt.colorEqual(plot.gridMinorAxisColour, Theme.components.plot.minorGrid))
            compare([plot.optimalXSpacingMin, plot.optimalXSpacingMax, plot.optimalYSpacingMin, plot.optimalYSpacingMax],
                    [100, 200, 50, 100])
            plot.width = 100
            plot.height = 120
            compare([plot.optimalXSpacingMin, plot.optimalXSpacingMax, plot.optimalYSpacingMin, plot.optimalYSpacingMax],
                    [20, 25, 20, 30])
            compare(plot.textAlignment, Qt.AlignLeft | Qt.AlignTop)
            compare(plot.verticalAxisTextAlignment, Qt.AlignLeft)
            compare(plot.horizontalAxisTextAlignment, Qt.AlignTop)
            plot.textAlignment = Qt.AlignRight | Qt.AlignBottom
            compare(plot.verticalAxisTextAlignment, Qt.AlignRight)
            compare(plot.horizontalAxisTextAlignment, Qt.AlignBottom)

            plot.theme = root.plainTheme
            verify(Qt.colorEqual(plot.gridMinorAxisColour, "#ff0000"), "falls back to the grid colour")
            plot.theme = { "bg": "#ffffff", "text": "#000000", "mutedText": "#808080", "grid": "#ff0000", "minorGrid": null }
            verify(Qt.colorEqual(plot.gridMinorAxisColour, "#ff0000"))
            plot.theme = { "bg": "#ffffff", "text": "#000000", "mutedText": "#808080", "grid": "#ff0000", "minorGrid": "#00ff00" }
            verify(Qt.colorEqual(plot.gridMinorAxisColour, "#00ff00"))
        }

        // The item's mapping follows the view window and its replacement.
        function test_viewFollowsTheWindow() {
            var plot = testPlot
            fuzzyCompare(plot.xPixelToDataCoord(0), -50, 1e-9)
            fuzzyCompare(plot.xDataToPixelCoord(0), 200, 1e-9)
            plot.viewArea.left = 0
            plot.viewArea.right = 40
            fuzzyCompare(plot.xDataToPixelCoord(10), 100, 1e-9)
            plot.viewArea.top = 2
            fuzzyCompare(plot.yDataToPixelCoord(1), 150, 1e-9)
            var point = plot.pixelToDataCoords(100, 150)
            fuzzyCompare(point.x, 10, 1e-9)
            fuzzyCompare(point.y, 1, 1e-9)
            point = plot.dataToPixelCoords(20, 0)
            fuzzyCompare(point.x, 200, 1e-9)
            fuzzyCompare(point.y, 300, 1e-9)
            plot.viewArea.logarithmicX = true
            plot.viewArea.left = 10
            plot.viewArea.right = 1000
            compare(plot.logarithmicX, true)
            fuzzyCompare(plot.xDataToPixelCoord(100), 200, 1e-9)
            fuzzyCompare(plot.log(10, 1000), 3, 1e-12)

            var created = createTemporaryObject(plotComponent, testWindow.contentItem)
            var replacement = Qt.createQmlObject('import "qrc:/common"; PlotViewArea { logarithmicX: false; left: 5; right: 6; bottom: 0; top: 1 }',
                                                 created)
            created.viewArea = replacement
            compare(created.logarithmicX, false)
            fuzzyCompare(created.xPixelToDataCoord(400), 5.5, 1e-9)
        }

        function test_coordinateText_data() {
            return [
                { tag: "three digits each", x: 1234.5, y: -3.14159, expected: "1230, -3.14" },
                { tag: "no trailing zeros", x: 20000, y: 0.5, expected: "20000, 0.5" },
                { tag: "small", x: 0.0012345, y: 0, expected: "0.00123, 0" }
            ]
        }
        function test_coordinateText(data) {
            compare(testPlot.coordinateText(data.x, data.y), data.expected)
        }

        function test_hoverCoordinates() {
            var plot = testPlot
            var text = coordinatesText(plot)
            verify(text !== null)
            mouseMove(plot, 100, 150)
            compare(text.visible, false, "off by default")
            plot.hoverCoordinates = true
            mouseMove(plot, 101, 150)
            mouseMove(plot, 100, 150)
            tryCompare(text, "visible", true)
            compare(text.text, plot.coordinateText(plot.xPixelToDataCoord(100), plot.yPixelToDataCoord(150)))
            compare(text.text, "-25, 0.5")
            verify(text.y + text.height <= 150, "above the pointer")
            fuzzyCompare(text.x + text.width / 2, 100, 1)
            mouseMove(testWindow.contentItem, 1000, 800)
            tryCompare(text, "visible", false)
        }

        function test_hoveredLine() {
            var plot = testPlot
            PlotTestData.setLine(plot, "flat", [-50, 50], [0.5, 0.5])
            PlotTestData.setLine(plot, "rising", [-50, 50], [0, 1])
            plot.hoverLines = true
            mouseMove(plot, 50, 151)
            tryVerify(function () { return plot.hoveredLine !== null })
            compare(plot.hoveredLine.name, "flat")
            mouseMove(plot, 350, 38)
            tryVerify(function () { return plot.hoveredLine !== null && plot.hoveredLine.name === "rising" })
            mouseMove(plot, 350, 100)
            tryCompare(plot, "hoveredLine", null)
            mouseMove(plot, 50, 151)
            tryVerify(function () { return plot.hoveredLine !== null })
            plot.hoverLines = false
            compare(plot.hoveredLine, null)
        }

        // The hover surface lets presses through to what lies beneath.
        function test_pressesPassThrough() {
            testPlot.hoverCoordinates = true
            mousePress(testPlot, 100, 100)
            mouseRelease(testPlot, 100, 100)
            compare(beneath.presses, 1)
        }

        function test_wheelZoom() {
            var plot = testPlot
            var view = plot.viewArea
            view.left = 0
            view.right = 100
            view.bottom = 0
            view.top = 100
            mouseWheel(plot, 200, 150, 0, 120)
            fuzzyCompare(view.left, 100 / 12, 1e-6)
            fuzzyCompare(view.right, 100 - 100 / 12, 1e-6)
            fuzzyCompare(view.bottom, 100 / 12, 1e-6)
            fuzzyCompare(view.top, 100 - 100 / 12, 1e-6)
            // Off centre: the value under the pointer stays under it.
            var before = plot.xPixelToDataCoord(100)
            var beforeY = plot.yPixelToDataCoord(75)
            mouseWheel(plot, 100, 75, 0, -240)
            fuzzyCompare(plot.xPixelToDataCoord(100), before, 1e-6)
            fuzzyCompare(plot.yPixelToDataCoord(75), beforeY, 1e-6)
            fuzzyCompare(view.right - view.left, 100 / 1.2 * 1.44, 1e-6)
        }

        function colourAt(plot, x, y) {
            var image = grabImage(plot)
            return image.pixel(x, y)
        }

        // The grid is painted where the axis grid says; a bad window stops
        // it with a message, and the next good one paints it again.
        function test_gridAndBadWindows() {
            var plot = testPlot
            PlotTestData.setLine(plot, "curve", [-50, 50], [0.9, 0.9])
            var grid = plot.axisGrid(true)
            compare(grid.error, "")
            compare(grid.lines[0].value, 0)
            compare(grid.lines[0].pixel, 200)
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 200, 155), "#ff0000") }, 5000,
                      "the line at 0")
            verify(Qt.colorEqual(colourAt(plot, 100, 155), "#ffffff"))
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 300, 30), "#00a000") }, 5000, "the curve")

            ignoreWarning("invalid plot range")
            plot.viewArea.right = -60
            waitForRendering(plot)
            compare(plot.axisGrid(true).error, "invalid plot range")
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 200, 155), "#ffffff") }, 5000,
                      "the background only")

            plot.viewArea.right = 50
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 200, 155), "#ff0000") }, 5000,
                      "painted again")
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 300, 30), "#00a000") }, 5000, "the curve stays")

            // A logarithmic axis keeps its window above 0 by its limit; an
            // origin at 0 is the bad input left.
            plot.viewArea.logarithmicX = true
            plot.viewArea.left = 1
            plot.viewArea.right = 1000
            ignoreWarning("logarithmic plots require positive values")
            plot.viewArea.xRelativeTo = 0
            waitForRendering(plot)
            compare(plot.axisGrid(true).error, "logarithmic plots require positive values")
            plot.viewArea.xRelativeTo = 1
            waitForRendering(plot)
            compare(plot.axisGrid(true).error, "")
            tryVerify(function () {
                return Qt.colorEqual(colourAt(plot, Math.round(plot.xDataToPixelCoord(10)), 155), "#ff0000")
            }, 5000, "the decade line at 10")
        }

        // Transparent grid and text: the background alone.
        function test_backgroundOnly() {
            var plot = testPlot
            plot.theme = { "bg": "#00000000", "text": "#00000000", "mutedText": "#00000000", "grid": "#00000000" }
            plot.doNotIgnoreTranparentBg = false
            // The page shows through.
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 200, 155), page.color.toString()) }, 5000)
            plot.theme = { "bg": "#204080", "text": "#00000000", "mutedText": "#00000000", "grid": "#00000000" }
            tryVerify(function () { return Qt.colorEqual(colourAt(plot, 200, 155), "#204080") }, 5000)
            plot.theme = root.plainTheme
        }

        function fill() {
            logPlot.clear()
            var xs = []
            var left = []
            var right = []
            for (var i = 0; i <= 200; ++i) {
                var f = 20 * Math.pow(1000, i / 200)
                xs.push(f)
                var roll = -12 * Math.log10(1 + Math.pow(40 / f, 4)) - 6 * Math.log10(1 + Math.pow(f / 16000, 4))
                left.push(roll + 3 * Math.sin(i / 9) - 2)
                right.push(roll + 2.5 * Math.cos(i / 7) - 6)
            }
            PlotTestData.setLine(logPlot, "left", xs, left)
            PlotTestData.setLine(logPlot, "right", xs, right)
            PlotTestData.setRange(logPlot, "target", [20, 20000], [-9, -9], [-3, -3])
            linearPlot.clear()
            var ts = []
            var amplitude = []
            for (var t = -10; t <= 50; t += 0.05) {
                ts.push(t)
                amplitude.push(t < 0 ? 0.01 * Math.sin(t * 7) : Math.exp(-t / 6) * Math.cos(t * 2.2) * 0.9)
            }
            PlotTestData.setLine(linearPlot, "impulse", ts, amplitude)
        }

        function test_pictures_data() {
            return [
                { tag: "dark", theme: DarkTheme, name: "plot-log" },
                { tag: "bright", theme: BrightTheme, name: "plot-log-bright" },
                { tag: "homeview", theme: HomeviewDarkTheme, name: "plot-log-homeview" },
                { tag: "linear", theme: DarkTheme, name: "plot-linear", linearOnly: true }
            ]
        }
        function test_pictures(data) {
            testPlot.visible = false
            data.theme.setTheme()
            fill()
            logPlot.visible = !data.linearOnly
            logPlot.hoverCoordinates = !data.linearOnly
            title.visible = !data.linearOnly
            if (data.linearOnly) {
                impulseTitle.y = title.y
                linearPlot.height = page.height - linearPlot.y - 3 * Theme.gutter
            }
            // Grid, curves and read-out: a frame or two after the data.
            mouseMove(page, 5, 5)
            mouseMove(logPlot, logPlot.xDataToPixelCoord(1000), logPlot.yDataToPixelCoord(-6))
            // (waitForRendering would sit out its timeout when the frame
            // came already.)
            wait(200)
            verify(TestSupport.grabToArtefact(testWindow, data.name) !== "")
            logPlot.visible = true
            title.visible = true
            logPlot.hoverCoordinates = false
            impulseTitle.y = Qt.binding(function () { return logPlot.y + logPlot.height + 2 * Theme.gutter })
            linearPlot.height = Qt.binding(function () { return page.height - linearPlot.y - 3 * Theme.gutter })
        }
    }
}
