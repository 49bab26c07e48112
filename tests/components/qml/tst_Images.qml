import QtQuick
import QtTest
import BrightTheme 1.0
import Patterns 1.0
import TamselTest 1.0
import "qrc:/common"

// Stripe patterns and the moving colour wash, checked in the drawn pixels.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component {
        id: patternOnWhite
        Rectangle {
            property alias pattern: pattern
            width: 24
            height: 24
            color: "white"
            LinePattern {
                id: pattern
                anchors.fill: parent
            }
        }
    }
    Component {
        id: overlayOnBlack
        Rectangle {
            property alias overlay: overlay
            width: 200
            height: 120
            color: "black"
            ShiftingColourOverlay {
                id: overlay
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "Images"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        // The wash is a shader effect: the software renderer of the offscreen
        // runs leaves it out; the program's ctest entry runs under Xvfb with OpenGL.
        function needOpenGL() {
            if (Qt.platform.pluginName !== "xcb")
                skip("the colour wash needs OpenGL (run under Xvfb, as ctest does)")
        }

        function grabPattern(holder) {
            tryCompare(holder.pattern, "status", Image.Ready)
            waitForRendering(holder)
            return grabImage(holder)
        }

        // Compares every pixel of the upper left 12 x 12 against the stripe
        // the pattern should put there, for whichever phase the tiling starts
        // at; transparent stripes show the white.
        function comparePattern(image, direction, thickness, colours) {
            var sequence = []
            for (var c = 0; c < colours.length; ++c)
                for (var t = 0; t < thickness; ++t)
                    sequence.push(Qt.colorEqual(colours[c], "transparent") ? "white" : colours[c])
            var n = sequence.length
            var mismatches = []
            for (var phase = 0; phase < n; ++phase) {
                var mismatch = ""
                for (var y = 0; y < 12 && mismatch === ""; ++y) {
                    for (var x = 0; x < 12 && mismatch === ""; ++x) {
                        var step = phase + (direction === "I" ? x : direction === "-" ? y
                                            : direction === "/" ? x + y : y - x)
                        var expected = sequence[((step % n) + n) % n]
                        var pixel = image.pixel(x, y)
                        if (!Qt.colorEqual(pixel, expected))
                            mismatch = "at " + x + "," + y + ": " + pixel + " not " + expected
                    }
                }
                if (mismatch === "")
                    return
                mismatches.push(mismatch)
            }
            fail("no phase fits: " + mismatches.join("; "))
        }

        function test_linePatternDefaultsToBlackVerticalStripes() {
            var holder = createTemporaryObject(patternOnWhite, stage)
            compare(holder.pattern.orientation, Patterns.Vertical)
            compare(holder.pattern.thickness, 3)
            comparePattern(grabPattern(holder), "I", 3, ["black", "transparent"])
        }

        // Each row changes a pattern already shown, so it also proves the
        // image is rebuilt from the new properties.
        function test_linePatternDrawsItsStripes_data() {
            return [
                { tag: "vertical, thicker", orientation: Patterns.Vertical, direction: "I",
                  thickness: 4, colours: ["#ff0000", "#0000ff"] },
                { tag: "horizontal, three colours", orientation: Patterns.Horizontal, direction: "-",
                  thickness: 2, colours: ["#ff0000", "#0000ff", "#00ff00"] },
                { tag: "upslope", orientation: Patterns.Upslope, direction: "/",
                  thickness: 2, colours: ["#ff0000", "transparent"] },
                { tag: "downslope", orientation: Patterns.Downslope, direction: "\\",
                  thickness: 3, colours: ["#0000ff", "#00ff00"] },
                { tag: "one pixel", orientation: Patterns.Upslope, direction: "/",
                  thickness: 1, colours: ["#000000", "#ffff00", "#ff00ff"] }
            ]
        }
        function test_linePatternDrawsItsStripes(data) {
            var holder = createTemporaryObject(patternOnWhite, stage)
            grabPattern(holder)
            var pattern = holder.pattern
            pattern.orientation = data.orientation
            pattern.thickness = data.thickness
            pattern.colours = data.colours
            comparePattern(grabPattern(holder), data.direction, data.thickness, data.colours)
        }

        // Sums of the red and blue channels over a region of the grabbed wash.
        function redAndBlue(image, x0, y0, x1, y1) {
            var sums = { red: 0, blue: 0, maxRed: 0, maxBlue: 0 }
            for (var y = y0; y < y1; y += 2) {
                for (var x = x0; x < x1; x += 2) {
                    var pixel = image.pixel(x, y)
                    sums.red += pixel.r
                    sums.blue += pixel.b
                    sums.maxRed = Math.max(sums.maxRed, pixel.r)
                    sums.maxBlue = Math.max(sums.maxBlue, pixel.b)
                }
            }
            return sums
        }
        function wash(holder) {
            waitForRendering(holder)
            return redAndBlue(grabImage(holder), 0, 0, holder.width, holder.height)
        }
        function corner(image, name) {
            var w = image.width / 3, h = image.height / 3
            var x0 = name.indexOf("Right") >= 0 ? image.width - w : 0
            var y0 = name.indexOf("bottom") >= 0 ? image.height - h : 0
            return redAndBlue(image, x0, y0, x0 + w, y0 + h)
        }
        // Whether one corner of the wash is clearly red and another clearly blue.
        function redAndBlueAt(holder, redCorner, blueCorner) {
            waitForRendering(holder)
            var image = grabImage(holder)
            var red = corner(image, redCorner), blue = corner(image, blueCorner)
            return red.red > 1.5 * red.blue && blue.blue > 1.5 * blue.red
        }

        // A faint wash: a full red gradient adds at most 30/256 of red to the
        // black below, and nothing else.
        function test_overlayIsAFaintWashOfItsGradient() {
            needOpenGL()
            var holder = createTemporaryObject(overlayOnBlack, stage)
            holder.overlay.addLinearGradient(["#ff0000"], 0, ["#ff0000"], 0, 0)
            var sums = wash(holder)
            verify(sums.red > 0, "the wash does not reach the pixels")
            verify(sums.maxRed <= 32 / 255, "too strong: " + sums.maxRed)
            compare(sums.blue, 0)
        }

        function test_overlayColoursStepThroughTheirLists_data() {
            return [
                { tag: "cycling", colours: ["#ff0000", "#0000ff"], seconds: 0.3, shifts: true },
                { tag: "one colour", colours: ["#ff0000"], seconds: 0.3, shifts: false },
                { tag: "no duration", colours: ["#ff0000", "#0000ff"], seconds: 0, shifts: false }
            ]
        }
        function test_overlayColoursStepThroughTheirLists(data) {
            needOpenGL()
            var holder = createTemporaryObject(overlayOnBlack, stage)
            holder.overlay.addLinearGradient(data.colours, data.seconds, data.colours, data.seconds, 0)
            var start = wash(holder)
            verify(start.red > 0 && start.blue === 0, "starts with the first colour")
            if (data.shifts) {
                tryVerify(function () { var s = wash(holder); return s.blue > s.red }, 2000,
                          "the wash never turned to the second colour")
                tryVerify(function () { var s = wash(holder); return s.red > s.blue }, 2000,
                          "the wash never came back to the first colour")
            } else {
                wait(800)
                var later = wash(holder)
                verify(later.red > 0 && later.blue === 0, "the colour moved")
            }
        }

        // Red in the upper left and blue in the lower right; turning
        // clockwise carries the red to the upper right, the other way to the
        // lower left.
        function test_overlayGradientTurnsAtItsRate_data() {
            return [
                { tag: "clockwise", rate: 90, redCorner: "topRight", blueCorner: "bottomLeft" },
                { tag: "anticlockwise", rate: -90, redCorner: "bottomLeft", blueCorner: "topRight" },
                { tag: "still", rate: 0, redCorner: "", blueCorner: "" }
            ]
        }
        function test_overlayGradientTurnsAtItsRate(data) {
            needOpenGL()
            var holder = createTemporaryObject(overlayOnBlack, stage)
            holder.overlay.addLinearGradient(["#ff0000"], 0, ["#0000ff"], 0, data.rate)
            if (data.rate === 0) {
                wait(1000)
                verify(redAndBlueAt(holder, "topLeft", "bottomRight"), "the gradient moved")
                return
            }
            verify(redAndBlueAt(holder, "topLeft", "bottomRight"), "starts red to blue")
            tryVerify(function () { return redAndBlueAt(holder, data.redCorner, data.blueCorner) }, 2500,
                      "the gradient did not turn that way")
        }

        // The cloud mask turns too, slowly: even a fixed gradient changes
        // within a second or two at the real pace.
        function test_overlayCloudsTurn() {
            needOpenGL()
            var holder = createTemporaryObject(overlayOnBlack, stage)
            holder.overlay.addLinearGradient(["#ff0000"], 0, ["#ff0000"], 0, 0)
            waitForRendering(holder)
            var before = grabImage(holder)
            wait(1500)
            waitForRendering(holder)
            verify(!grabImage(holder).equals(before), "the clouds stand still")
        }
    }
}
