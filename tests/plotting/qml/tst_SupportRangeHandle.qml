import QtQuick
import QtTest
import TamselTest 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/qml/views/support"

// The two end handles of the support-frequency bar: placement, how they
// part on a narrow bar, and what a drag reports to the bar.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: bar
            x: 300
            y: 300
            width: 200
            height: 10
            property var reports: []
            function updatePosition(parameter, x) {
                reports.push([parameter, x])
            }

            SupportRangeHandle {
                id: low
                justification: -1
            }
            SupportRangeHandle {
                id: high
                justification: 1
            }
        }
    }

    TestCase {
        name: "SupportRangeHandle"
        when: windowShown

        function init() {
            bar.width = 200
            bar.reports = []
        }

        function test_parameters() {
            compare(low.parameter, VeltraParameter.SupportFrequencyLow)
            compare(high.parameter, VeltraParameter.SupportFrequencyHigh)
        }

        function test_placement_data() {
            return [
                { tag: "room for both", width: 200 },
                { tag: "narrower than both handles", width: 10 },
                { tag: "no width", width: 0 },
                { tag: "exactly both handles", width: 2 * 1.5 * Theme.basicUnit }
            ]
        }
        function test_placement(data) {
            bar.width = data.width
            var size = 1.5 * Theme.basicUnit
            compare(low.width, size)
            compare(low.height, 15)
            // Centred on the bar, on whole pixels.
            fuzzyCompare(low.y, -2.5, 0.5)
            var overlap = Math.max(0, 2 * size - data.width)
            compare(low.overlap, overlap)
            fuzzyCompare(low.x, -overlap / 2, 1e-9)
            fuzzyCompare(high.x + high.width, data.width + overlap / 2, 1e-9)
            verify(high.x >= low.x + low.width - 1e-9, "the handles do not overlap")
        }

        function test_drag_data() {
            return [
                { tag: "right handle reports its right edge", handle: "high", dx: 30,
                  parameter: VeltraParameter.SupportFrequencyHigh },
                { tag: "left handle reports its left edge", handle: "low", dx: -20,
                  parameter: VeltraParameter.SupportFrequencyLow },
                { tag: "unbounded", handle: "low", dx: -250, parameter: VeltraParameter.SupportFrequencyLow }
            ]
        }
        function test_drag(data) {
            var handle = data.handle === "high" ? high : low
            var startX = handle.x
            var startY = handle.y
            var cx = handle.width / 2
            var cy = handle.height / 2
            mousePress(handle, cx, cy)
            mouseMove(handle, cx + data.dx / 2, cy + 40)
            mouseMove(handle, cx + data.dx, cy + 40)
            mouseRelease(handle, cx + data.dx, cy + 40)
            verify(bar.reports.length >= 1)
            var last = bar.reports[bar.reports.length - 1]
            compare(last[0], data.parameter)
            fuzzyCompare(last[1], startX + data.dx + (data.handle === "high" ? handle.width : 0), 1e-9)
            compare(handle.x, startX, "the bar moves the handle, not the drag")
            compare(handle.y, startY)
        }
    }
}
