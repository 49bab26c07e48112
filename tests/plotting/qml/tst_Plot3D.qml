import QtQuick
import QtTest
import "qrc:/common"

// The 3-D plot's own work without drawing: the requests it gathers, the
// triangles it lays out and what its controller writes into the vertex
// buffer. The items run under the software scene graph, which draws no
// 3-D scene.
Item {
    id: root

    Component {
        id: plotComponent
        Plot3D {
            visible: false
        }
    }

    SignalSpy {
        id: rebuilds
        signalName: "rebuild"
    }
    SignalSpy {
        id: refreshes
        signalName: "refresh"
    }

    TestCase {
        name: "Plot3D"
        when: windowShown

        property var plot

        function init() {
            plot = createTemporaryObject(plotComponent, root)
            verify(plot !== null)
            rebuilds.target = plot
            refreshes.target = plot
            // The first grid, asked for by completion.
            tryCompare(plot, "indexCount", 372006)
            rebuilds.clear()
            refreshes.clear()
        }

        // Lets the zero-interval timer fire once, and anything it started.
        function settle() {
            wait(20)
        }

        function zAt(row, column) {
            var view = new DataView(plot.vertexBuffer.data)
            return view.getFloat32(((row * plot.nVerticesX) + column) * 32 + 8, true)
        }

        function test_defaults() {
            compare(plot.nVerticesX, 250)
            compare(plot.nVerticesY, 250)
            compare(plot.totalVertices, 62500)
            verify(Qt.colorEqual(plot.background, "white"))
            compare([plot.xAxis.min, plot.xAxis.max, plot.xAxis.logarithmic], [10, 24000, true])
            compare([plot.yAxis.min, plot.yAxis.max, plot.yAxis.logarithmic], [0, 0.25, false])
            compare([plot.zAxis.min, plot.zAxis.max, plot.zAxis.logarithmic], [-30, 10, false])
            compare(plot.controller.plot, plot)
        }

        function test_gridAtCompletion() {
            compare(plot.vertexBuffer.data.byteLength, 62500 * 32)
            var indices = new Uint32Array(plot.indexBuffer.data)
            compare(indices.length, 372006)
            // First cell, and the last one (top-left vertex 248 + 248 * 250).
            compare(Array.from(indices.subarray(0, 6)), [0, 1, 250, 1, 251, 250])
            var t = 248 + 248 * 250
            compare(Array.from(indices.subarray(indices.length - 6)),
                    [t, t + 1, t + 250, t + 1, t + 251, t + 250])
            var largest = 0
            for (var i = 0; i < indices.length; ++i)
                largest = Math.max(largest, indices[i])
            compare(largest, 62499)
            // Far left: 10 Hz at time 0, level 0 on a -30 ... 10 axis.
            fuzzyCompare(zAt(249, 0), 0.75, 1e-6)
            fuzzyCompare(zAt(0, 125), 0, 1e-6)
        }

        function test_axisChangesInOneTurnRefreshOnce() {
            plot.xAxis.min = 20
            plot.yAxis.max = 0.3
            plot.zAxis.max = 30
            plot.zAxis.logarithmic = false
            settle()
            compare(refreshes.count, 1)
            compare(rebuilds.count, 0)
            // The heights follow the new z axis; the grid stays.
            fuzzyCompare(zAt(249, 0), 0.5, 1e-6)
            compare(plot.indexCount, 372006)
        }

        function test_replacedAxisRefreshes() {
            plot.zAxis = Qt.createQmlObject("import \"qrc:/common\"; PlotAxis { min: -30; max: 0 }", plot)
            settle()
            compare(refreshes.count, 1)
            fuzzyCompare(zAt(249, 0), 1, 1e-6)
            // The axis given up no longer asks for anything.
            var old = plot.zAxis
            plot.zAxis = plot.yAxis
            settle()
            refreshes.clear()
            old.max = 5
            settle()
            compare(refreshes.count, 0)
        }

        function test_gridChangeRebuildsOnce() {
            plot.nVerticesX = 10
            plot.nVerticesY = 5
            plot.zAxis.max = 0
            settle()
            compare(rebuilds.count, 1)
            compare(refreshes.count, 0)
            compare(plot.totalVertices, 50)
            compare(plot.indexCount, 9 * 4 * 6)
            compare(new Uint32Array(plot.indexBuffer.data).length, 9 * 4 * 6)
            compare(plot.vertexBuffer.data.byteLength, 50 * 32)
            fuzzyCompare(zAt(4, 0), 1, 1e-6)
        }

        // The software scene graph cannot draw a 3-D scene (its renderer
        // would wait forever): the plot shows its background instead.
        function test_softwareSceneGraphShowsTheBackground() {
            var shown = createTemporaryObject(plotComponent, root,
                                              { visible: true, width: 160, height: 90, background: "#203040" })
            tryCompare(shown, "indexCount", 372006)
            waitForRendering(shown)
            var picture = grabImage(shown)
            verify(Qt.colorEqual(picture.pixel(80, 45), "#203040"), "centre: " + picture.pixel(80, 45))
        }

        function test_fewerThanTwoVerticesCountAsTwo_data() {
            return [
                { tag: "one", count: 1 },
                { tag: "none", count: 0 },
                { tag: "negative", count: -3 }
            ]
        }

        function test_fewerThanTwoVerticesCountAsTwo(data) {
            plot.nVerticesX = data.count
            settle()
            compare(rebuilds.count, 1)
            compare(plot.totalVertices, 2 * 250)
            compare(plot.indexCount, 1 * 249 * 6)
            compare(plot.vertexBuffer.data.byteLength, 2 * 250 * 32)
            compare(Array.from(new Uint32Array(plot.indexBuffer.data).subarray(0, 6)),
                    [0, 1, 2, 1, 3, 2])
        }
    }
}
