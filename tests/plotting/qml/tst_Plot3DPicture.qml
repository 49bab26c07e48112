import QtQuick
import QtTest
import TamselTest 1.0
import TestSupport 1.0
import "qrc:/common"

// The 3-D plot drawn: the surface at its defaults fills a 16:9 window. Needs
// OpenGL (ctest runs this file under Xvfb with Mesa's software OpenGL).
Item {
    TestMainWindow {
        id: testWindow

        Plot3D {
            id: plot
            anchors.fill: parent
        }
    }

    TestCase {
        name: "Plot3DPicture"
        when: windowShown

        // The texture's two colours.
        readonly property color lightSquare: "#eef2f7"
        readonly property color darkSquare: "#3d6fa6"

        function test_surface() {
            if (!TestSupport.openGLAvailable())
                skip("the 3-D scene needs an OpenGL context (run under Xvfb, as ctest does)")
            tryCompare(plot, "indexCount", 372006)
            // Qt 3D draws on its own schedule: grab until the surface shows.
            var path = ""
            tryVerify(function () {
                path = TestSupport.grabToArtefact(testWindow, "plot-3d")
                return path !== "" && TestSupport.pixelsNear(path, darkSquare, 40).count > 10000
            }, 15000, "the surface's dark squares never showed")
            var dark = TestSupport.pixelsNear(path, darkSquare, 40)
            var light = TestSupport.pixelsNear(path, lightSquare, 8)
            verify(light.count > 10000, "light squares: " + light.count)
            // The fixed camera shows the surface in the middle, a third of
            // the width across, with the white background all round.
            verify(dark.width > 0.3 * testWindow.width, "surface width " + dark.width)
            fuzzyCompare(dark.x + dark.width / 2, testWindow.width / 2, 0.02 * testWindow.width)
            verify(dark.y > 0.1 * testWindow.height, "surface top " + dark.y)
            verify(dark.y + dark.height < 0.9 * testWindow.height, "surface bottom " + (dark.y + dark.height))
            var white = TestSupport.pixelsNear(path, "white", 0)
            verify(white.count > 0.1 * testWindow.width * testWindow.height, "background " + white.count)
            compare(white.y, 0)
        }
    }
}
