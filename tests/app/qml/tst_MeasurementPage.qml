import QtQuick
import QtTest
import AppTestHooks 1.0
import BrightTheme 1.0
import Session 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views"
import "qrc:/qml/framework" as Framework

// The measurement page alone, driven as its controller drives it, with a
// small stand-in presenter for the colours.
Item {
    id: root

    TestMainWindow {
        id: testWindow
        Measurement {
            id: page
            anchors.fill: parent
            window: testWindow
            countdownTickMs: 1
            countdownSecondMs: 20
            startAnimationMs: 20
        }
    }

    QtObject {
        id: presenter
        // Its change signal is the controller's colourMappingChanged.
        property QtObject colourMapping: QtObject {
            function colourType(type, id) {
                return ["#1f77b4", "#ff7f0e", "#2ca02c"][type]
            }
        }
    }

    Framework.NotificationData { id: messages }

    SignalSpy { id: measured; target: page; signalName: "measure" }
    SignalSpy { id: cleared; target: page; signalName: "clear" }
    SignalSpy { id: chosen; target: page; signalName: "positionChosen" }

    TestCase {
        name: "MeasurementPage"
        when: windowShown

        readonly property var positionTheme: Theme.views.measurement.position

        function initTestCase() {
            BrightTheme.setTheme()
            AppTestHooks.connectSpeakers(3)
            page.attachPresenter(presenter)
        }

        function init() {
            AppTestHooks.setRecordingDevice("Microphone", true)
            page.setDelay(0)
            page.setChannelData(["Left", "Right", "Centre"], [2, 2, 7])
            page.initialise(Arrangement.Chair, 9)
            page.choosePosition(0)
            page.allowMeasurement(true)
            measured.clear()
            cleared.clear()
            chosen.clear()
            mouseMove(testWindow, 1, 1)
        }

        function cleanup() {
            page.measurementEnded(false)
            page.countdownTimer.stop()
        }

        // Positioners lay their items out in the next frame: let them before a click.
        function click(item) {
            waitForRendering(testWindow.contentItem, 200)
            mouseClick(item)
        }
        function button(position) {
            return page.positionButton(position)
        }
        function visibleIn(item) {
            while (item) {
                if (!item.visible)
                    return false
                item = item.parent
            }
            return true
        }

        function test_chairPositionsNamesAndPlaces() {
            const layout = page.internal.layout
            compare(layout.numPositions, 9)
            const names = ["Main Position", "Front Top Right", "Front Top Left", "Front Bottom Right",
                           "Front Bottom Left", "Back Top Right", "Back Top Left", "Back Bottom Right",
                           "Back Bottom Left"]
            for (let i = 0; i < names.length; ++i)
                compare(button(i).tooltip, names[i])
            compare(layout.positionName(12), "invalid position")
            const bg = layout.background
            const centre = b => Qt.point(b.x + b.width / 2, b.y + b.height / 2)
            // Each button on the side its name says, at the fractions of the illustration.
            const places = [[0, 0.5 * bg.width, 0.1], [Chair.FrontTopLeft, bg.width - Math.round(0.065 * bg.width), -0.099],
                            [Chair.FrontTopRight, Math.round(0.065 * bg.width), -0.099],
                            [Chair.BackBottomLeft, bg.width - Math.round(0.196 * bg.width), 0.172],
                            [Chair.BackBottomRight, Math.round(0.196 * bg.width), 0.172]]
            for (const [id, x, y] of places) {
                const c = centre(button(id))
                fuzzyCompare(c.x, bg.x + x, 1, "x of " + id)
                fuzzyCompare(c.y, bg.y + Math.round(y * bg.height), 1, "y of " + id)
            }
            // Front buttons large over the picture, back buttons small under it.
            compare(button(Chair.FrontTopLeft).width, layout.frontButtonSize)
            fuzzyCompare(layout.frontButtonSize, 0.06 * page.layoutPane.width, 0.01)
            compare(button(Chair.BackTopLeft).width, 0.75 * layout.frontButtonSize)
            verify(button(Chair.FrontTopLeft).z > bg.z && button(Chair.BackTopLeft).z < bg.z)
            fuzzyCompare(bg.width, Theme.components.props.scaling.chair_tight * page.layoutPane.width, 0.5)
            // Every button whole inside the pane, which clips, also below the
            // window's navigation bar.
            for (const top of [0, 0.13 * testWindow.height]) {
                page.anchors.topMargin = top
                waitForRendering(testWindow.contentItem, 200)
                for (let i = 0; i < names.length; ++i) {
                    verify(button(i).y >= 0, "top of " + names[i] + " " + top)
                    verify(button(i).y + button(i).height <= page.layoutPane.height, "bottom of " + names[i])
                }
            }
            page.anchors.topMargin = 0
            compare(button(0).Accessible.role, Accessible.RadioButton)
            verify(button(0).Accessible.checked)
        }

        function test_frameLinesShowWhileAPositionIsHovered() {
            const lines = page.internal.layout.positionlines
            compare(lines.length, 12)
            verify(!lines[0].visible)
            mouseMove(button(Chair.FrontTopLeft), 3, 3)
            tryVerify(() => lines.every(line => line.visible))
            mouseMove(testWindow, 1, 1)
            tryVerify(() => lines.every(line => !line.visible))
        }

        function test_positionStylingPrecedence() {
            page.setMeasureStatus(1, true, true)
            page.setMeasureStatus(2, true, false)
            compare(button(1).backgroundColour, positionTheme.measured.bg)
            compare(button(2).backgroundColour, positionTheme.bad_measurement.bg)
            compare(button(3).backgroundColour, positionTheme.unmeasured.bg)
            compare(button(0).backgroundColour, positionTheme.selected.bg)
            // Selected wins over measured, hovered over everything.
            page.positionChosen(2)
            compare(button(2).backgroundColour, positionTheme.selected.bg)
            compare(button(2).iconColour, positionTheme.selected.text)
            mouseMove(button(1), 3, 3)
            tryCompare(button(1), "backgroundColour", positionTheme.hovered.bg)
            compare(button(1).borderColour, positionTheme.hovered.border.colour)
            // Icons: check mark when precise, exclamation mark when not.
            verify(findChild(button(1), "checkIcon").visible)
            verify(!findChild(button(1), "exclamationIcon").visible)
            verify(findChild(button(2), "exclamationIcon").visible)
            verify(!findChild(button(3), "checkIcon").visible)
            // Missing positions read as unmeasured and precise.
            verify(!page.isMeasured(40) && page.isPrecise(40))
            page.setMeasureStatus(40, true, false)
            // A click emits the choice and selects.
            click(button(3))
            compare(chosen.count, 2)
            compare(chosen.signalArguments[1][0], 3)
            compare(page.internal.selectedPosition, 3)
        }

        function test_measureButtonsFollowTheSelectionAndTheRecordingDevice() {
            verify(visibleIn(page.selectedButton))
            compare(page.selectedButton.text, "Measure selected position")
            verify(!page.nextButton.visible)
            verify(!page.clearButton.visible)
            page.setMeasureStatus(0, true, true)
            compare(page.selectedButton.text, "Re-measure selected position")
            compare(page.selectedButton.style, ButtonStyle.Danger)
            verify(page.clearButton.visible)
            // The action ring while the pointer rests on re-measure or clear.
            verify(!page.actionRing.visible)
            waitForRendering(testWindow.contentItem, 200)
            mouseMove(page.selectedButton, 5, 5)
            tryVerify(() => page.actionRing.visible)
            compare(page.actionRing.target, button(0))
            mouseMove(page, page.width / 2, 2)
            tryVerify(() => !page.actionRing.visible)
            click(page.clearButton)
            compare(cleared.count, 1)
            compare(cleared.signalArguments[0][0], 0)

            page.measurementEnded(true)
            compare(page.internal.nextPosition, 1)
            verify(page.nextRing.visible)
            compare(page.nextRing.target, button(1))
            compare(page.nextButton.text, "Measure next position")
            for (const [allow, device] of [[false, true], [true, false]]) {
                page.allowMeasurement(allow)
                AppTestHooks.setRecordingDevice("Microphone", device)
                verify(!page.nextButton.visible && !page.selectedButton.visible && !page.clearButton.visible)
            }
        }

        function test_noDelayMeasuresInTheSameClickAndTheOverlayFollowsTheAnimation() {
            click(page.selectedButton)
            compare(measured.count, 1)
            compare(measured.signalArguments[0][0], 0)
            verify(page.startAnimation.shown)
            tryVerify(() => page.overlay.shown)
            verify(!page.startAnimation.shown)
            verify(!page.overlay.delayMode)
            page.measurementStarted()
            page.measurementProgress(0.42, -20, 1)
            compare(page.internal.activeSpeaker, 1)
            verify(!visibleIn(page.selectedButton))
            TestSupport.grabToArtefact(testWindow, "measurement-page-overlay")
            page.setMeasureStatus(0, true, true)
            page.measurementEnded(true)
            verify(!page.overlay.shown)
            compare(page.internal.nextPosition, 1)
        }

        function test_countdownCanBeAbortedOrRunsOut() {
            page.setDelay(2)
            compare(Session.getSetting("measureDelay", 0), 2)
            click(page.selectedButton)
            verify(page.countdownTimer.running)
            verify(page.overlay.delayMode)
            compare(measured.count, 0)
            const abort = findChild(testWindow.contentItem, "abortCountdownButton")
            verify(abort !== null)
            tryVerify(() => visibleIn(abort))
            click(abort)
            verify(!page.countdownTimer.running)
            verify(!page.overlay.shown)
            wait(60)
            compare(measured.count, 0)

            click(page.selectedButton)
            tryVerify(() => measured.count === 1, 2000)
            verify(!page.countdownTimer.running)
            verify(!page.overlay.delayMode)
            verify(page.overlay.shown)
        }

        function test_delayMenuOffersItsOptions() {
            const texts = []
            for (const entry of page.delayMenu.entries)
                texts.push(entry.text)
            compare(texts, ["Off", "15 sec", "10 sec", "5 sec", "2 sec"])
            page.delayMenu.itemClicked(5)
            compare(page.measureDelay, 5)
            compare(Session.getSetting("measureDelay", 0), 5)
            page.delayMenu.itemClicked(0)
            compare(page.measureDelay, 0)
        }

        function test_extraPositions() {
            page.initialise(Arrangement.Chair, 11)
            compare(page.positionCount, 11)
            compare(button(9).tooltip, "Extra position 1")
            compare(button(10).tooltip, "Extra position 2")
            compare(button(10).width, page.internal.layout.frontButtonSize)
            // A message about a position names it as its button does.
            for (const position of [0, 4, 8, 9, 10])
                compare(messages.positionName(page, position), button(position).tooltip, position)
            page.choosePosition(0)
            for (let i = 0; i < 11; ++i)
                page.setMeasureStatus(i, true, true)
            page.measurementEnded(true)
            compare(page.internal.nextPosition, 11)
            compare(page.nextButton.text, "Measure extra position")
            click(page.nextButton)
            compare(page.positionCount, 12)
            compare(page.internal.selectedPosition, 11)
            compare(measured.count, 1)
            compare(measured.signalArguments[0][0], 11)
            compare(chosen.signalArguments[0][0], 11)
            page.measurementEnded(false)
            // The add button adds and selects.
            click(findChild(page, "addPositionButton"))
            compare(page.positionCount, 13)
            compare(page.internal.selectedPosition, 12)
            // A new layout leaves nothing of the old one behind.
            const pane = page.layoutPane
            page.initialise(Arrangement.Chair, 9)
            wait(0)
            compare(page.positionCount, 9)
            compare(page.internal.extraPositions.length, 0)
            let buttons = 0
            for (let i = 0; i < pane.children.length; ++i)
                buttons += pane.children[i].positionId !== undefined ? 1 : 0
            compare(buttons, 9)
        }

        function test_linesAndLabelsFollowTheSelectedPosition() {
            const plot = page.measurementPlot
            page.setMeasureStatus(0, true, false)
            page.setMeasureStatus(1, true, true)
            const own = plot.getGraphLine("p0c1")
            const other = plot.getGraphLine("p1c1")
            const unmeasured = plot.getGraphLine("p2c0")
            verify(own.visible && !other.visible && !unmeasured.visible)
            compare(own.thickness, 2)
            compare(own.colour, "#1f77b4")
            page.internal.highlightedLine = 1
            compare(own.thickness, 3)
            compare(own.z, 1)
            const muted = plot.getGraphLine("p0c0")
            compare(muted.colour, Theme.views.measurement.plot.mutedLine)
            page.internal.highlightedLine = Qt.binding(() => -1)
            compare(page.labels.channelLabels.length, 3)
            verify(page.labels.visible)
            compare(page.labels.channelLabels[2].name, "Centre")
            // The imprecise main position explains itself.
            verify(page.imprecisionNote.visible)
            page.positionChosen(1)
            verify(!own.visible && other.visible)
            verify(!page.imprecisionNote.visible)
            page.positionChosen(2)
            verify(!page.labels.visible)
            plot.clearLines()
        }

        function test_picture() {
            page.setMeasureStatus(0, true, true)
            page.setMeasureStatus(1, true, false)
            page.setMeasureStatus(2, true, true)
            page.measurementEnded(true)
            page.positionChosen(1)
            const plot = page.measurementPlot
            for (let c = 0; c < 3; ++c) {
                const xs = [], ys = []
                for (let i = 0; i <= 60; ++i) {
                    const f = 10 * Math.pow(2400, i / 60)
                    xs.push(f)
                    ys.push(-10 - 4 * c + 6 * Math.sin(i / 5 + c) - (f < 40 ? 20 : 0))
                }
                AppTestHooks.setLineData(plot, "p1c" + c, xs, ys)
            }
            mouseMove(button(Chair.FrontTopLeft), 3, 3)
            wait(50)
            // The measure buttons' words whole, however long, also in the
            // narrower page beside the window's info bar, between buttons
            // that name their neighbours.
            compare(page.selectedButton.text, "Re-measure selected position")
            const back = page.backButton.text
            const proceed = page.proceedButton.text
            for (const right of [0.2 * testWindow.width, 0]) {
                page.anchors.rightMargin = right
                page.backButton.text = right > 0 ? "Back to Select Sweet Spot" : back
                page.proceedButton.text = right > 0 ? "Proceed to Filter Design" : proceed
                waitForRendering(testWindow.contentItem, 200)
                for (const shown of [page.nextButton, page.selectedButton, page.clearButton]) {
                    verify(shown.visible, shown.objectName)
                    const label = Array.from(shown.children).find(c => c.truncated !== undefined
                                                                      && c.text === shown.text)
                    verify(label && !label.truncated && label.lineCount <= 3, shown.text + " " + right)
                    compare(shown.height, Theme.presets.buttonMinHeight, shown.text + " " + right)
                }
            }
            verify(TestSupport.grabToArtefact(testWindow, "measurement-page") !== "")
            plot.clearLines()
        }
    }
}
