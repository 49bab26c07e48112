import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTypes 1.0
import TamselTest 1.0
import TestSupport 1.0
import ViewsTestHooks 1.0
import Device 1.0
import ColourUtils 1.0
import Theme 1.0
import "qrc:/qml/views"
import "qrc:/qml/views/support/FilterDesignRules.js" as Rules

// The filter-design page's own rules, driven by a stand-in presenter in place
// of the controller: widget limits, option persistence, progress texts and
// the result menu's link to the page.
Item {
    // What the controller offers the page: its colour mapping.
    QtObject {
        id: presenter
        property QtObject colourMapping: QtObject {
            function measured(id) { return ["#1f77b4", "#ff7f0e", "#2ca02c"][Math.abs(id) % 3] }
            function target(id) { return ["#d62728", "#9467bd", "#8c564b"][Math.abs(id) % 3] }
            function corrected(id) { return ["#e377c2", "#7f7f7f", "#bcbd22"][Math.abs(id) % 3] }
        }
    }

    TestMainWindow {
        id: testWindow
        FilterDesign { id: page; anchors.fill: parent }
    }

    SignalSpy { id: leftSpy; target: page; signalName: "leftCurtainUpdated" }
    SignalSpy { id: rightSpy; target: page; signalName: "rightCurtainUpdated" }
    SignalSpy { id: targetSpy; target: page; signalName: "targetUpdated" }
    SignalSpy { id: hoverSpy; target: page; signalName: "hoverResult" }
    SignalSpy { id: crossoverSpy; target: page; signalName: "changeGroupCrossoverFreq" }

    TestCase {
        name: "FilterDesignPage"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            BrightTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            ViewsTestHooks.connectSpeakers(3)
            page.attachPresenter(presenter)
            page.updateGroups()
            page.initGui()
        }

        function cleanup() {
            ViewsTestHooks.setFdCalculation(FilterDesignCalculation.None)
            ViewsTestHooks.setCurrentVeltraChannel(-1)
            page.loadingSnapshot = false
            page.mode = 0
            page.selectedChannels = [0]
            leftSpy.clear()
            rightSpy.clear()
            targetSpy.clear()
        }

        function test_initialState() {
            compare(page.title, "Filter Design")
            compare(page.maxCorrectionFrequency, 500)
            compare(page.maxFrequency, Session.safeSampleRate / 2)
            compare(page.editing, false)
            compare(page.bestAvailableBcType, Correction.Kestro)
            verify(!page.filterCalculated)
            verify(!page.readyToProceed)
            compare(page.helpTitle, "Filter design")
            page.mode = 1
            compare(page.helpTitle, "Impulse response")
            verify(findNamed(page, "impulseResponsePlot").visible)
            verify(!findNamed(page, "magnitudePlot").visible)
        }

        function test_curtainClamps_data() {
            return [
                { tag: "below 10 Hz", left: true, f: 3, other: 20000, expected: 10 },
                { tag: "lower near upper", left: true, f: 400, other: 500, expected: 500 / Session.transitionMultDouble },
                { tag: "above max correction", left: false, f: 800, other: 20, expected: 500 },
                { tag: "upper near lower", left: false, f: 30, other: 25, expected: 25 * Session.transitionMultDouble }
            ]
        }

        function test_curtainClamps(data) {
            const got = data.left ? Rules.clampLeftCurtain(data.f, data.other, Session.minLowCurtain, Session.transitionMultDouble)
                                  : Rules.clampRightCurtain(data.f, data.other, page.maxCorrectionFrequency, Session.transitionMultDouble)
            fuzzyCompare(got, data.expected, 1e-9)
        }

        // A typed curtain frequency takes the same clamps and reaches the controller.
        function test_typedCurtain() {
            page.setRightCurtain(0, 300)
            page.setLeftCurtain(0, 20)
            const curtain = findNamed(page, "leftCurtain0")
            verify(curtain !== null)
            const field = findNamed(curtain, "curtainFrequency")
            compare(field.text, "20.0 Hz")
            field.text = "1,5 kHz"
            field.confirm()
            compare(leftSpy.count, 1)
            fuzzyCompare(leftSpy.signalArguments[0][1], 300 / Session.transitionMultDouble, 1e-9)
            field.text = "0"
            field.confirm()
            compare(leftSpy.count, 1)
            // Undefined values change nothing and raise nothing.
            page.setLeftCurtain(0, undefined)
            page.setRightCurtain(7, undefined)
            fuzzyCompare(page.groupState(0).left, 300 / Session.transitionMultDouble, 1e-9)
        }

        // Dragging a curtain past the plot's left edge stops at 10 Hz and
        // marks the page as being edited while it lasts.
        function test_curtainDrag() {
            page.setLeftCurtain(0, 40)
            page.setRightCurtain(0, 400)
            const curtain = findNamed(page, "leftCurtain0")
            waitForRendering(curtain)
            mousePress(curtain, curtain.width / 2, 20)
            verify(page.editing)
            mouseMove(curtain, -2000, 20)
            mouseRelease(curtain, -2000, 20)
            verify(!page.editing)
            verify(leftSpy.count > 0)
            compare(leftSpy.signalArguments[leftSpy.count - 1][1], Session.minLowCurtain)
            compare(page.groupState(0).left, Session.minLowCurtain)
        }

        function test_controlPointLimits_data() {
            const view = { left: 10, right: 24000, bottom: -50, top: 25 }
            const d = Session.transitionMultHalf * 1.03
            return [
                { tag: "near previous", f: 101, start: 150, prev: 100, next: 400, expected: 103, view: view },
                { tag: "near next", f: 399, start: 150, prev: 100, next: 400, expected: 400 / 1.03, view: view },
                { tag: "near lower curtain", f: 20.5, start: 150, prev: undefined, next: undefined, expected: 20 * d, view: view },
                { tag: "near upper curtain", f: 490, start: 150, prev: undefined, next: undefined, expected: 500 / d, view: view },
                { tag: "below lower stays below", f: 19.9, start: 12, prev: undefined, next: undefined, expected: 20 / d, view: view },
                { tag: "above upper stays above", f: 510, start: 2000, prev: undefined, next: undefined, expected: 500 * d, view: view },
                { tag: "view edge", f: 5, start: 12, prev: undefined, next: undefined, expected: 10, view: view }
            ]
        }

        function test_controlPointLimits(data) {
            const p = Rules.clampControlPoint(data.f, 40, data.start, data.prev, data.next, 20, 500,
                                              Session.transitionMultHalf, data.view)
            fuzzyCompare(p.x, data.expected, 1e-9)
            compare(p.y, 25)
        }

        function test_breakpointEditsReportTheTarget() {
            page.clearBreakpoints(0)
            page.addBreakpoint(0, 0, Qt.point(50, 0))
            page.addBreakpoint(0, 1, Qt.point(200, -3))
            page.addBreakpoint(0, 1, Qt.point(100, 2))
            compare(page.breakpoints(0).map(function (p) { return p.x }), [50, 100, 200])
            page.moveBreakpoint(0, 2, Qt.point(210, -4))
            page.removeBreakpoint(0, 0)
            page.removeBreakpoint(0, 9)
            compare(page.breakpoints(0).length, 2)
            compare(page.breakpoints(0)[1].y, -4)
            compare(targetSpy.count, 6)
            compare(page.breakpoints(42).length, 0)
        }

        function test_shelfSnapping_data() {
            return [
                { tag: "near zero after a move", value: 0.4, start: 2, expected: 0 },
                { tag: "rounds to zero after 1 dB", value: -0.45, start: 1, expected: 0 },
                { tag: "half steps", value: 3.3, start: 1, expected: 3.5 },
                { tag: "tenth steps on small moves", value: 1.33, start: 1, expected: 1.3 },
                { tag: "small move near zero keeps tenths", value: 0.33, start: 0.1, expected: 0.3 }
            ]
        }

        function test_shelfSnapping(data) {
            fuzzyCompare(Rules.snapShelf(data.value, data.start), data.expected, 1e-9)
        }

        function test_texts() {
            compare(Rules.shelfLabel(2), "+2.0 dB")
            compare(Rules.shelfLabel(-1.26), "-1.3 dB")
            compare(Rules.shelfLabel(0), "0.0 dB")
            compare(Rules.pointText(5.123, -3.14), "5.12 Hz, -3.1 dB")
            compare(Rules.pointText(56.78, 2), "56.8 Hz, 2.0 dB")
            compare(Rules.pointText(1234, 0), "1.23 kHz, 0.0 dB")
            compare(Rules.pointText(15000, 1), "15.0 kHz, 1.0 dB")
            compare(Rules.pointText(999, 1), "999 Hz, 1.0 dB")
        }

        function test_impulseZoom_data() {
            const u = -100000
            return [
                { tag: "no peaks", peaks: [u], maxima: [], expected: { left: -10, right: 40, bottom: -0.5, top: 0.5 } },
                { tag: "one peak", peaks: [12.3], maxima: [0.2], expected: { left: 7, right: 47, bottom: -0.2, top: 0.2 } },
                { tag: "spread peaks", peaks: [2, 60, u], maxima: [0.3, -0.7],
                  expected: { left: -3, right: 90, bottom: -0.7, top: 0.7 } }
            ]
        }

        function test_impulseZoom(data) {
            const zoom = Rules.impulseZoom(data.peaks, data.maxima)
            compare(zoom, data.expected)
        }

        function test_pinchLock() {
            compare(Rules.pinchLock("", 50, 10), "x")
            compare(Rules.pinchLock("", 10, 50), "y")
            compare(Rules.pinchLock("", 30, 10), "")
            compare(Rules.pinchLock("x", 30, 10), "x")
            compare(Rules.pinchLock("x", 15, 10), "")
        }

        function test_crossoverClampAndWarning() {
            page.setGroupCrossover(0, 5)
            compare(page.groupState(0).crossover, Session.crossoverMin)
            page.setGroupCrossover(0, 1e6)
            compare(page.groupState(0).crossover, page.deviceCrossoverMax)
            verify(Rules.crossoverWarning(22, 20, 500, Session.transitionMult))
            verify(!Rules.crossoverWarning(80, 20, 500, Session.transitionMult))
            verify(Rules.crossoverWarning(480, 20, 500, Session.transitionMult))
        }

        function test_saveTargetFolder_data() {
            return [
                { tag: "posix", folder: "/home/u", url: "file:///home/u" },
                { tag: "spaces", folder: "/home/u/My targets", url: "file:///home/u/My%20targets" },
                { tag: "drive", folder: "C:\\Users\\u", url: "file:///C:/Users/u" },
                { tag: "url stays", folder: "file:///home/u", url: "file:///home/u" }
            ]
        }

        function test_saveTargetFolder(data) {
            page.setSaveTargetFolder(data.folder)
            compare(String(page.saveTargetFolder), data.url)
        }

        // Each option restores its stored state and stores every click;
        // "Show latency" is forced on for two channels and comes back after.
        function test_showLatencyForcedWithTwoChannels() {
            page.mode = 1
            const option = findNamed(page, "showLatencyOption")
            verify(option.checked)
            option.children[0].handleClick(false)
            compare(Session.getSetting("impulsePlot/showLatency", true), false)
            page.selectedChannels = [0, 1]
            verify(option.checked)
            verify(!option.enabled)
            compare(option.tooltip, "Hiding latency is only available for one channel at a time")
            page.selectedChannels = [1]
            verify(option.enabled)
            verify(!option.checked)
            option.children[0].handleClick(true)
        }

        function test_optionDefaults_data() {
            return [
                { tag: "target", name: "targetOption", checked: true },
                { tag: "curtains", name: "curtainsOption", checked: true },
                { tag: "detected range", name: "detectedRangeOption", checked: true },
                { tag: "separate", name: "separateCurvesOption", checked: false },
                { tag: "dense grid", name: "denseGridOption", checked: false },
                { tag: "cursor", name: "cursorCoordinatesOption", checked: false }
            ]
        }

        function test_optionDefaults(data) {
            compare(findNamed(page, data.name).checked, data.checked)
            compare(findNamed(page, data.name).key.indexOf("/") > 0, true)
        }

        function test_overlayTitles_data() {
            const C = FilterDesignCalculation
            return [
                { tag: "none", calc: C.None, channel: -1, shown: false, title: "" },
                { tag: "initialise", calc: C.Initialise, channel: -1, shown: true, title: "Initialising" },
                { tag: "preprocess", calc: C.Preprocess, channel: -1, shown: true, title: "Preprocessing" },
                { tag: "multi preprocess", calc: C.Veltra_Preprocess, channel: -1, shown: true, title: "Preprocessing" },
                { tag: "phase", calc: C.PhaseCorrection, channel: -1, shown: false, title: "" },
                { tag: "create", calc: C.Veltra_CreateChannel, channel: 1, shown: true, title: "Sorvel\nCreating channel 2 (%1)" },
                { tag: "calculate", calc: C.Veltra_CalculateChannel, channel: 0, shown: true, title: "Sorvel\nCalculating channel 1 (%1)" },
                { tag: "power", calc: C.Veltra_PowerCorrection, channel: 0, shown: true, title: "Sorvel\nPower correcting channel 1 (%1)" },
                { tag: "remove", calc: C.Veltra_DeleteChannel, channel: 0, shown: true, title: "Sorvel\nRemoving channel 1 (%1)" }
            ]
        }

        function test_overlayTitles(data) {
            ViewsTestHooks.setFdCalculation(data.calc)
            ViewsTestHooks.setCurrentVeltraChannel(data.channel)
            compare(page.overlayShown, data.shown)
            compare(page.overlayTitle, data.title.replace("%1", data.channel >= 0 ? Device.inputName(data.channel) : ""))
            compare(findNamed(page, "progressBar").visible, page.calculating && !data.shown)
        }

        function test_overlayWhileLoadingHasNoPercentage() {
            page.loadingSnapshot = true
            verify(page.overlayShown)
            compare(page.overlayTitle, "Loading")
            verify(!findNamed(page, "overlayPercent").visible)
        }

        function test_resultMenuLink() {
            const first = new Date(2026, 2, 1, 8, 0)
            const second = new Date(2026, 2, 2, 9, 0)
            page.addCalculationTimestamp(first, "Default", true, false, false)
            page.addCalculationTimestamp(second, "", false, true, false)
            compare(page.selectedResult.getTime(), second.getTime())
            const menu = findNamed(page, "resultMenu")
            hoverSpy.clear()
            menu.hoveredId = first
            compare(hoverSpy.signalArguments[0][0].getTime(), first.getTime())
            menu.hoveredId = second
            compare(hoverSpy.signalArguments[1][0].getTime(), 0)
            menu.hoveredId = null
            compare(hoverSpy.signalArguments[2][0].getTime(), 0)
            page.setSelectedIdToNull()
            compare(page.selectedResult, null)
            page.clearSnapshots()
            compare(menu.items.length, 0)
        }

        // A curve colour close to the page's background moves toward the
        // contrast colour; one far from it stays.
        function test_curveColoursStayReadable() {
            const background = Theme.application.bg
            const faint = Qt.rgba(background.r * 0.97, background.g * 0.97, background.b * 0.97, 1)
            const fixed = page.readableColour(faint)
            verify(ColourUtils.contrastBetween(fixed, background) > ColourUtils.contrastBetween(faint, background))
            const strong = Qt.color("#1f77b4")
            compare(page.readableColour(strong), strong)
        }

        function test_resultSelectionClearedWhenNothingIsCalculated() {
            ViewsTestHooks.setBcCalculated(true)
            verify(page.filterCalculated)
            page.addCalculationTimestamp(new Date(2026, 4, 1), "", false, true, false)
            verify(page.selectedResult !== null)
            ViewsTestHooks.setBcCalculated(false)
            verify(!page.filterCalculated)
            compare(page.selectedResult, null)
            page.clearSnapshots()
        }

        // General impediments first, then by group; the button waits for none.
        function test_calculateImpediments() {
            ViewsTestHooks.setSelectedCorrection(Correction.Veltra)
            const groups = page.groupIds
            verify(groups.length >= 2)
            ViewsTestHooks.setVeltraImpediments([
                { "type": VeltraImpediment.NoSupports, "group": groups[1] },
                { "type": VeltraImpediment.TooManySupports, "group": -1 },
                { "type": VeltraImpediment.NoSupports, "group": groups[0] }
            ])
            compare(page.impedimentText.split("\n"), [
                "More supporting speakers assigned than the " + Device.name + " supports.",
                "Group 1 has no supporting speakers.",
                "Group 2 has no supporting speakers."
            ])
            const button = findNamed(page, "calculateButton")
            verify(button.visible)
            verify(!button.enabled)
            ViewsTestHooks.setVeltraImpediments([])
            compare(page.impedimentText, "")
            verify(button.enabled)
            ViewsTestHooks.setSelectedCorrection(Correction.Kestro)
        }

        function test_pictures() {
            page.mode = 0
            page.setLeftCurtain(0, 25)
            page.setRightCurtain(0, 400)
            page.setRecommendCurtainFreq(0, 30, 350)
            page.clearBreakpoints(0)
            page.addBreakpoint(0, 0, Qt.point(60, 3))
            page.addBreakpoint(0, 1, Qt.point(150, -2))
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-page-widgets")
            ViewsTestHooks.setFdCalculation(FilterDesignCalculation.Preprocess)
            page.updateProgress(0.42)
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-progress")
            compare(findNamed(page, "overlayPercent").text, "42%")
        }
    }
}
