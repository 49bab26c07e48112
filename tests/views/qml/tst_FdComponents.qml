import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTypes 1.0
import TamselTest 1.0
import TestSupport 1.0
import ViewsTestHooks 1.0
import "qrc:/common"
import "qrc:/qml/components"
import "qrc:/qml/views/support"

// The small pieces of the filter-design page: typed frequencies, option rows
// kept in the settings, the progress texts, the result menu and the
// bass-control progress view.
Item {
    TestMainWindow {
        id: testWindow

        Column {
            x: 20
            y: 20
            spacing: 10
            FrequencyInputField { id: field; width: 200 }
            FdOptionsContainer {
                width: 320
                headers: true
                LabeledDoubleCheckbox {
                    id: spectrum
                    width: parent.width
                    text: "Spectrum"
                    leftKey: "test/spectrum/measured"
                    rightKey: "test/spectrum/corrected"
                    leftDefault: true
                }
            }
            FilterDesignProgressBar { id: progressBar; width: 600; value: 0.4 }
            Row {
                spacing: 20
                FdHandle { id: handle; width: 60; height: 30; colour: "steelblue" }
                FdHandle { width: 60; height: 30; colour: "steelblue"; pointLeft: true }
                CurtainBar { width: 8; height: 120; colour: "grey"; skewRate: 1.6 }
            }
        }

        CalculationResultMenu {
            id: resultMenu
            x: 20
            y: 600
            width: 400
            spaceAbove: 500
            spaceBelow: 200
        }

        Flickable {
            id: channelList
            x: 300; y: 300; width: 200; height: 100
            contentHeight: 600
            clip: true
        }
        ScrollButton { id: scrollUp; flickable: channelList; upward: true; sectionOffsets: [0, 150, 320, 450] }
        ScrollButton { id: scrollDown; flickable: channelList; upward: false; sectionOffsets: [0, 150, 320, 450] }

        BassControlProgress {
            id: bcProgress
            x: 700
            y: 20
            width: 800
            height: 400
        }
    }

    SignalSpy { id: confirmed; target: field; signalName: "frequencyConfirmed" }
    SignalSpy { id: selectedSpy; target: resultMenu; signalName: "selected" }
    SignalSpy { id: renameSpy; target: resultMenu; signalName: "rename" }
    SignalSpy { id: eraseSpy; target: resultMenu; signalName: "erase" }
    SignalSpy { id: cancelSpy; target: bcProgress; signalName: "cancel" }

    Component {
        id: optionRow
        LabeledDoubleCheckbox {
            width: 300
            text: "Spread"
            leftKey: "test/spread/measured"
            rightKey: "test/spread/corrected"
            rightDefault: true
        }
    }

    TestCase {
        name: "FdComponents"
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
            if (item.contentItem && item.contentItem !== item) {
                const inContent = findNamed(item.contentItem, name)
                if (inContent)
                    return inContent
            }
            return null
        }

        function initTestCase() {
            BrightTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
        }

        function cleanup() {
            ViewsTestHooks.setFdCalculation(FilterDesignCalculation.None)
            resultMenu.close()
            resultMenu.clear()
            bcProgress.clear()
            confirmed.clear()
        }

        function test_typedFrequency_data() {
            return [
                { tag: "comma decimal with kHz", text: "1,5 kHz", round: false, expected: 1500 },
                { tag: "kHz without space", text: "1.2kHz", round: false, expected: 1200 },
                { tag: "KHZ in capitals", text: "2KHZ", round: false, expected: 2000 },
                { tag: "plain Hz", text: "480 Hz", round: false, expected: 480 },
                { tag: "rounded", text: "99,6", round: true, expected: 100 },
                { tag: "zero", text: "0", round: false, expected: undefined },
                { tag: "negative", text: "-50", round: false, expected: undefined },
                { tag: "no number", text: "kHz", round: false, expected: undefined },
                { tag: "empty", text: "", round: false, expected: undefined }
            ]
        }

        function test_typedFrequency(data) {
            field.roundToInteger = data.round
            field.text = data.text
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            if (data.expected === undefined) {
                compare(confirmed.count, 0)
            } else {
                compare(confirmed.count, 1)
                fuzzyCompare(confirmed.signalArguments[0][0], data.expected, 1e-9)
            }
            field.roundToInteger = false
        }

        function test_openingSelectsTheNumber() {
            field.text = "1250 Hz"
            field.open()
            compare(field.selectedText, "1250")
        }

        // Each box restores its key's value at creation and stores every click.
        function test_optionRowKeepsItsChoices() {
            compare(spectrum.leftChecked, true)
            compare(spectrum.rightChecked, false)
            Session.setSetting("test/spread/measured", true)
            let row = createTemporaryObject(optionRow, testWindow)
            compare(row.leftChecked, true)
            compare(row.rightChecked, true)
            mouseClick(row.rightBox)
            compare(row.rightChecked, false)
            compare(Session.getSetting("test/spread/corrected", true), false)
            row.destroy()
            wait(0)
            row = createTemporaryObject(optionRow, testWindow)
            compare(row.rightChecked, false)
        }

        function test_progressTexts_data() {
            const C = FilterDesignCalculation
            return [
                { tag: "none", calc: C.None, full: false, text: "" },
                { tag: "preprocess", calc: C.Preprocess, full: false, text: "Preprocessing" },
                { tag: "phase full", calc: C.PhaseCorrection, full: true,
                  text: "Designing phase correction filter - full frequency" },
                { tag: "phase limited", calc: C.PhaseCorrection, full: false,
                  text: "Designing phase correction filter - limited frequency" },
                { tag: "delay", calc: C.DelayGain, full: false, text: "Designing delay and gain" },
                { tag: "power", calc: C.PowerCorrection, full: false, text: "Designing magnitude response filter" },
                { tag: "bc init", calc: C.BassControlInit, full: false, text: "Initialising bass control" },
                { tag: "bc optimise", calc: C.BassControlOptimise, full: false, text: "Designing bass control filter" },
                { tag: "multi preprocess", calc: C.Veltra_Preprocess, full: false, text: "Preprocessing" },
                { tag: "alignment", calc: C.Veltra_Alignment, full: false, text: "Alignment" },
                { tag: "create", calc: C.Veltra_CreateChannel, full: false, text: "Creating Sorvel channel 3" },
                { tag: "calculate", calc: C.Veltra_CalculateChannel, full: false, text: "Calculating Sorvel channel 3" },
                { tag: "power channel", calc: C.Veltra_PowerCorrection, full: false,
                  text: "Power correcting Sorvel channel 3" },
                { tag: "delete", calc: C.Veltra_DeleteChannel, full: false, text: "Removing Sorvel channel 3" },
                { tag: "input eq", calc: C.Veltra_InputEqualization, full: false, text: "" }
            ]
        }

        function test_progressTexts(data) {
            compare(progressBar.stepText(data.calc, 2, data.full), data.text)
        }

        // The bar's own text follows the session's running step.
        function test_progressBarFollowsTheSession() {
            ViewsTestHooks.setFdCalculation(FilterDesignCalculation.DelayGain)
            compare(findNamed(progressBar, "progressText").text, "Designing delay and gain")
            const fill = findNamed(progressBar, "progressFill")
            fuzzyCompare(fill.width, 0.4 * fill.parent.width, 1)
        }

        function test_handleDrawnHeightIsOdd_data() {
            return [
                { tag: "30", height: 30, drawn: 15 },
                { tag: "32", height: 32, drawn: 17 },
                { tag: "28", height: 28, drawn: 15 },
                { tag: "27", height: 27, drawn: 13 },
                { tag: "1", height: 1, drawn: 1 }
            ]
        }

        function test_handleDrawnHeightIsOdd(data) {
            handle.height = data.height
            compare(handle.drawnHeight, data.drawn)
            compare(handle.arrowDepth, data.drawn / 2)
            const points = handle.outline()
            compare(points[2].x, handle.width)
            handle.height = 30
        }

        function test_resultTexts() {
            const now = new Date(2026, 5, 15, 18, 30)
            const today = new Date(2026, 5, 15, 9, 5)
            const thisYear = new Date(2026, 1, 3, 14, 7)
            const earlier = new Date(2024, 10, 20, 7, 45)
            compare(resultMenu.timeText(today, now), "9:05")
            compare(resultMenu.timeText(thisYear, now), thisYear.toLocaleString(Qt.locale(), "MMM d H:mm"))
            compare(resultMenu.timeText(earlier, now), earlier.toLocaleString(Qt.locale(), "yyyy MMM d H:mm"))
            compare(resultMenu.itemText({ id: today, name: "Standard", isDefault: true }), "Revert to Standard")
            // Without a name of its own the default result goes by its time.
            compare(resultMenu.itemText({ id: today, name: "", isDefault: true }),
                    "Revert to " + resultMenu.timeText(today))
            compare(resultMenu.itemText({ id: today, name: "Living room", isDefault: false }), "Living room")
            verify(resultMenu.itemText({ id: today, name: "", bcAutosave: true }).startsWith("Calculated filter at "))
            compare(resultMenu.itemText({ id: today, name: "" }), resultMenu.timeText(today))
        }

        function test_resultListWorks() {
            const first = new Date(2026, 0, 1, 10, 0)
            const second = new Date(2026, 0, 2, 11, 0)
            resultMenu.addItem(first, "Standard", true, false)
            resultMenu.addItem(second, "", false, false)
            resultMenu.selectedId = new Date(second.getTime())
            verify(resultMenu.opensUpward)
            mouseClick(findNamed(resultMenu, "resultListButton"))
            verify(resultMenu.expanded)
            const list = findNamed(testWindow.contentItem, "resultList")
            verify(list.visible)
            // Opens above the menu, where there is more room.
            verify(list.mapToItem(resultMenu, 0, list.height).y <= 0)
            waitForRendering(list)
            const entry = findNamed(list, "resultItem1")
            verify(entry !== null)
            verify(entry.isSelected)
            // The default result has no edit or delete icons.
            verify(!findNamed(findNamed(list, "resultItem0"), "renameButton").visible)
            mouseClick(entry, 5, entry.height / 2)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0].getTime(), second.getTime())
            verify(resultMenu.expanded)

            mouseClick(findNamed(entry, "renameButton"))
            const editor = findNamed(entry, "renameField")
            verify(editor.visible)
            editor.text = "  Evening  "
            keyClick(Qt.Key_Return)
            compare(renameSpy.count, 1)
            compare(renameSpy.signalArguments[0][1], "Evening")
            // Unchanged text renames nothing.
            mouseClick(findNamed(entry, "renameButton"))
            keyClick(Qt.Key_Return)
            compare(renameSpy.count, 1)

            mouseClick(findNamed(entry, "eraseButton"))
            compare(eraseSpy.count, 1)
            compare(eraseSpy.signalArguments[0][0].getTime(), second.getTime())
            TestSupport.grabToArtefact(testWindow, "calculation-result-menu")

            // A click outside closes the list.
            mouseClick(testWindow.contentItem, 1500, 880)
            verify(!resultMenu.expanded)
        }

        function test_longNameWidensEveryItem() {
            resultMenu.addItem(new Date(2026, 0, 1), "A", false, false)
            resultMenu.addItem(new Date(2026, 0, 2), "A considerably longer name than the list is wide by default", false, false)
            resultMenu.open()
            const list = findNamed(testWindow.contentItem, "resultList")
            waitForRendering(list)
            const shortItem = findNamed(list, "resultItem0")
            const longItem = findNamed(list, "resultItem1")
            verify(resultMenu.listWidth > resultMenu.minimumListWidth)
            compare(shortItem.width, longItem.width)
            verify(longItem.width >= findNamed(longItem, "resultText").implicitWidth)
        }

        // Each click brings the next section to the edge; a button shows only
        // while the list can scroll its way.
        function test_scrollButtonsMoveBySection() {
            channelList.contentY = 0
            verify(!scrollUp.visible)
            verify(scrollDown.visible)
            const down = [150, 320, 450, 500]
            for (let i = 0; i < down.length; ++i) {
                scrollDown.clicked(null)
                compare(channelList.contentY, down[i])
            }
            verify(!scrollDown.visible)
            scrollUp.clicked(null)
            compare(channelList.contentY, 450)
            scrollUp.clicked(null)
            compare(channelList.contentY, 320)
        }

        function test_bassControlBarsAndSteps() {
            bcProgress.setLimits(20, 200)
            const frequencies = bcProgress.getFrequencies()
            const expectedCount = Math.floor((800 - bcProgress.barGap) / (bcProgress.barWidth + bcProgress.barGap))
            compare(frequencies.length, expectedCount)
            verify(frequencies[0] > 20 && frequencies[frequencies.length - 1] < 200)
            for (let i = 1; i < frequencies.length; ++i)
                verify(frequencies[i] > frequencies[i - 1])
            // Step 0 with no list: spinner, percentage and bars only.
            bcProgress.updateProgress(0, 0)
            compare(findNamed(bcProgress, "bcPercent").text, "0%")
            verify(findNamed(bcProgress, "bcBarPlot").visible)
            verify(!findNamed(bcProgress, "bcStepList").visible)

            for (let b = 0; b < frequencies.length; ++b) {
                bcProgress.setInitialValue(b, -20 + b % 5, 5)
                bcProgress.setCurrentValue(b, -10, 3 - b % 3)
            }
            // A band without points draws nothing and raises nothing.
            bcProgress.setCurrentValue(2, -Infinity, Infinity)
            verify(!findNamed(findNamed(bcProgress, "bcBar2"), "currentRange").visible)
            verify(findNamed(findNamed(bcProgress, "bcBar3"), "currentRange").visible)
            bcProgress.updateProgress(0, 0.37)
            compare(findNamed(bcProgress, "bcPercent").text, "37%")
            waitForRendering(bcProgress)
            TestSupport.grabToArtefact(testWindow, "bass-control-progress")

            // Groups count from 1 in channel order, as the channel list numbers
            // them: the front pair, the centre, the subwoofer, the surround pair.
            ViewsTestHooks.connectSimulatedProcessor(true)
            bcProgress.addStep([0, 1], false)
            bcProgress.addStep([2], true)
            bcProgress.addStep([4, 5], false)
            bcProgress.updateProgress(1, 0.5)
            verify(!findNamed(bcProgress, "bcBarPlot").visible)
            compare(findNamed(bcProgress, "bcStepHeading").text, "Step 2 of 3: Optimising symmetric groups")
            compare(bcProgress.elementsOfKind(false).map(function (e) { return e.text }),
                    ["Group 1 (Left, Right)", "Group 4 (Left surround, Right surround)"])
            compare(bcProgress.elementsOfKind(true)[0].text, "Group 2 (Centre)")
            verify(bcProgress.elementsOfKind(false)[0].running)
            bcProgress.updateProgress(2, 1)
            compare(findNamed(bcProgress, "bcStepHeading").text,
                    "Step 3 of 3: Optimising bass speakers vs. symmetric groups")
            verify(bcProgress.elementsOfKind(true)[0].done)
            verify(bcProgress.elementsOfKind(false)[0].done)

            mouseClick(findNamed(bcProgress, "bcCancel"))
            compare(cancelSpy.count, 1)

            bcProgress.clear()
            compare(bcProgress.currentStep, -1)
            compare(bcProgress.stepElements.length, 0)
            compare(bcProgress.bars[0].currentTop, 0)
        }
    }
}
