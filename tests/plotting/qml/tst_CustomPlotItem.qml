import QtQuick
import QtTest
import CustomPlot 1.0
import TamselTest 1.0
import TestSupport 1.0
import PlotTestData 1.0

Item {
    id: root

    // Styles of the lines, bound from QML as pages bind them.
    property var colours: ({ "low": "#1f77b4", "high": "#d62728", "curve": "#2ca02c" })
    property real thickness: 4
    property bool highVisible: true
    property real highZ: 1
    property real lowZ: 0
    property color bandColour: "#c7e9f1"

    TestMainWindow {
        id: testWindow

        Rectangle {
            id: background
            x: 100
            y: 100
            width: 1200
            height: 600
            color: "white"
            border.color: "#c0c0c0"

            CustomPlotItem {
                id: plot
                anchors.fill: parent
                anchors.margins: 40
                logarithmicX: true

                // Follows every change of the mapping through notifyCoordChange.
                readonly property real pixelOf200: notifyCoordChange ? xDataToPixel(200) : NaN
                readonly property real pixelOfZero: notifyCoordChange ? yDataToPixel(0) : NaN

                onLineAdded: function (line) {
                    line.colour = Qt.binding(function () {
                        return root.colours[line.name]
                    })
                    line.thickness = Qt.binding(function () {
                        return root.thickness
                    })
                    if (line.name === "high") {
                        line.visible = Qt.binding(function () {
                            return root.highVisible
                        })
                        line.z = Qt.binding(function () {
                            return root.highZ
                        })
                    } else if (line.name === "low") {
                        line.z = Qt.binding(function () {
                            return root.lowZ
                        })
                    }
                }
                onRangeAdded: function (range) {
                    range.colour = Qt.binding(function () {
                        return root.bandColour
                    })
                    range.z = -1
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "CustomPlotItem"
        when: windowShown

        readonly property var xs: [20, 63.2, 200, 632.5, 2000, 6325, 20000]

        function init() {
            plot.clear()
            plot.logarithmicX = true
            plot.logarithmicY = false
            background.width = 1200
            plot.setView(20, 20000, -30, 10)
            root.thickness = 4
            root.highVisible = true
            root.highZ = 1
            root.lowZ = 0
        }

        function fill() {
            // "low" rises and "high" falls; on screen they cross at x 632.46, y -10.
            PlotTestData.setLine(plot, "low", [20, 200, 2000, 20000], [-25, -15, -5, 5])
            PlotTestData.setLine(plot, "high", [20, 200, 2000, 20000], [5, -5, -15, -25])
            PlotTestData.setLine(plot, "curve", xs, xs.map(function (x, i) {
                return curveY(i)
            }))
            PlotTestData.setRange(plot, "band", [20, 20000], [-28, -28], [-22, -22])
        }

        function curveY(i) {
            return -20 + 6 * Math.sin(i)
        }

        // grabImage cuts its item out of the window at the item's x and y, so
        // it is given the background, whose parent is the window's own item.
        function grab() {
            return grabImage(background)
        }

        function colourAt(image, x, y) {
            var point = plot.mapToItem(background, plot.xDataToPixel(x), plot.yDataToPixel(y))
            return image.pixel(Math.floor(point.x), Math.floor(point.y))
        }

        function test_handlesFollowTheirBindings() {
            fill()
            var high = plot.getGraphLine("high")
            verify(Qt.colorEqual(high.colour, root.colours["high"]))
            compare(high.thickness, 4)
            compare(high.z, 1)
            verify(Qt.colorEqual(plot.getRange("band").colour, root.bandColour))

            root.thickness = 2.5
            root.highVisible = false
            root.highZ = -0.5
            root.bandColour = "#ffe0e0"
            compare(high.thickness, 2.5)
            compare(plot.getGraphLine("low").thickness, 2.5)
            compare(high.visible, false)
            compare(high.z, -0.5)
            verify(Qt.colorEqual(plot.getRange("band").colour, "#ffe0e0"))
            root.bandColour = "#c7e9f1"
        }

        function test_mappingBindingsFollowViewAndSize() {
            fuzzyCompare(plot.pixelOf200, plot.width / 3, 1e-6)
            compare(plot.notifyCoordChange, true)
            plot.setView(2, 20000, -20, 20)
            fuzzyCompare(plot.pixelOf200, plot.width / 2, 1e-6)
            fuzzyCompare(plot.pixelOfZero, plot.height / 2, 1e-6)
            background.width = 880
            compare(plot.width, 800)
            fuzzyCompare(plot.pixelOf200, 400, 1e-6)
            plot.logarithmicX = false
            fuzzyCompare(plot.pixelOf200, 198 * 800 / 19998, 1e-6)
        }

        function test_picture() {
            fill()
            var low = Qt.color(root.colours["low"])
            var high = Qt.color(root.colours["high"])
            var curve = Qt.color(root.colours["curve"])
            // The queued replot reaches the screen a frame later.
            tryVerify(function () {
                return Qt.colorEqual(colourAt(grab(), 632.46, -10), high)
            }, 5000, "the higher line is drawn over the crossing")
            var image = grab()
            verify(Qt.colorEqual(colourAt(image, 200, -15), low))
            verify(Qt.colorEqual(colourAt(image, 200, -5), high))
            verify(Qt.colorEqual(colourAt(image, 2000, curveY(4)), curve))
            verify(Qt.colorEqual(colourAt(image, 1000, -25), root.bandColour))
            verify(TestSupport.grabToArtefact(testWindow, "plot-item") !== "")

            root.highZ = -0.5
            tryVerify(function () {
                return Qt.colorEqual(colourAt(grab(), 632.46, -10), low)
            }, 5000, "with the z values swapped the other line is on top")
        }
    }
}
