import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/common"

// Spinners and the progress ring.
Item {
    TestMainWindow {
        id: testWindow

        Spinner {
            id: spinner
            x: 50
            y: 50
            width: 60
            height: 60
        }
        ProgressSpinner {
            id: progress
            x: 150
            y: 50
            width: 60
            height: 60
            fractionDone: 0.3
        }
        CircleProgressBar {
            id: ring
            x: 250
            y: 50
            width: 80
            height: 80
            value: 0.25
            progressBarWidth: 10
            progressBarColor: "#00ff00"
            backgroundColor: "#0000ff"
        }
    }

    TestCase {
        name: "Progress"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function test_spinnerTurnsOnlyWhileShown() {
            verify(spinner.running)
            var head = spinner.head
            tryVerify(function () { return spinner.head !== head })
            spinner.visible = false
            verify(!spinner.running)
            spinner.visible = true
            spinner.width = 0
            verify(!spinner.running)
            spinner.width = 60
            verify(spinner.running)
        }

        // The tail stays between its limits while it grows and shrinks.
        function test_tailLengthStaysWithinItsLimits() {
            for (var i = 0; i < 400; ++i) {
                spinner.step(0.05)
                verify(spinner.length >= spinner.minimumLengthFraction - 1e-9)
                verify(spinner.length <= spinner.maximumLengthFraction + 1e-9)
            }
        }

        function test_progressSpinnerShowsTheFractionDone() {
            compare(progress.revolutionsPerSecond, 0.4)
            compare(progress.tailAccelerationFactor, 4)
            progress.step(0.5)
            fuzzyCompare(progress.length, 0.3, 1e-9)
            progress.fractionDone = 0.8
            fuzzyCompare(progress.length, 0.8, 1e-9)
        }

        function test_ringColoursTheDoneShare() {
            waitForRendering(ring)
            var image = grabImage(ring)
            // Top right quarter done (clockwise from the top), the rest not.
            verify(Qt.colorEqual(image.pixel(74, 26), "#00ff00"), image.pixel(74, 26))
            verify(Qt.colorEqual(image.pixel(5, 40), "#0000ff"), image.pixel(5, 40))
            ring.countdown = true
            waitForRendering(ring)
            image = grabImage(ring)
            verify(Qt.colorEqual(image.pixel(74, 26), "#0000ff"), image.pixel(74, 26))
        }
    }
}
