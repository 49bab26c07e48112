import QtQuick
import QtTest
import App 1.0
import BrightTheme 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/components"

// The root of every workflow page: its defaults, its place in the workflow,
// its buttons and what the program tells it.
Item {
    TestMainWindow {
        id: testWindow

        PageTemplate {
            id: first
            objectName: "SelectDevice"
            anchors.fill: parent
            visible: false
            title: "Device selection"
            window: testWindow
        }
        PageTemplate {
            id: second
            objectName: "RecordingDevice"
            anchors.fill: parent
            title: "Recording device"
            window: testWindow
            helpTitle: "Choosing a microphone"
            helpContent: "<style>p { color: red }</style><p>Pick the <b>microphone</b> you measure with.</p>"

            Text {
                anchors.centerIn: parent
                font.pixelSize: 40
                text: second.title
            }
        }
        PageTemplate {
            id: third
            objectName: "VolumeCalibration"
            anchors.fill: parent
            visible: false
            title: "Volume calibration"
            window: testWindow
        }
        PageTemplate {
            id: alone
            anchors.fill: parent
            visible: false
        }
    }

    SignalSpy {
        id: proceeded
        target: second
        signalName: "proceed"
    }
    SignalSpy {
        id: wentBack
        target: second
        signalName: "back"
    }

    TestCase {
        name: "PageTemplate"
        when: windowShown

        // The program tells each page its neighbours in the workflow.
        function initTestCase() {
            // Pages are shown under a theme; the buttons take their colours from it.
            BrightTheme.setTheme()
            second.interfaceInfo.prevPage = first
            second.interfaceInfo.nextPage = third
            first.interfaceInfo.nextPage = second
            third.interfaceInfo.prevPage = second
        }

        function cleanup() {
            for (const page of [first, second, third]) {
                page.readyToProceed = false
                page.interfaceInfo.isCurrentPage = false
            }
            testWindow.currentPage = null
            proceeded.clear()
            wentBack.clear()
        }

        function test_defaults() {
            compare(alone.title, "")
            compare(alone.navigationBarText, "")
            alone.title = "Arrangement"
            compare(alone.navigationBarText, "Arrangement")
            compare(alone.readyToProceed, false)
            compare(alone.cumulativeReadyToProceed, false)
            compare(alone.done, false)
            compare(alone.disableBacktrack, false)
            compare(alone.showStandardInterface, true)
            compare(alone.showMenu, true)
            compare(alone.proceedOnButtonPress, true)
            compare(alone.showTamselOnOffButton, false)
            compare(alone.logTitleName, "")
            compare(alone.lightboxMode, false)
            compare(alone.lightboxModeRightMargin, 0)
            compare(alone.window, null)
            compare(alone.bottomMargin, Theme.standardMargin / 5 + 0.05 * Theme.presets.buttonMinHeight)
            // The buttons show with their page.
            compare(second.showProceedButton, true)
            compare(second.showBackButton, true)
            compare(alone.showProceedToolTip, false)
            compare(alone.showProceedToolTipText, "")
            const info = alone.interfaceInfo
            for (const key of ["navigationBarX", "navigationBarPointX", "navigationBarVerticalGap",
                               "navigationHeaderZ", "infoBarZ"])
                compare(info[key], 0, key)
            compare(info.prevPage, null)
            compare(info.nextPage, null)
            compare(info.isCurrentPage, false)
            compare(info.currentPageId, "")
            verify(info.menuPlaceholder !== null)
            compare(info.menuRow, null)
            // The hooks exist for pages to override; the template's do nothing.
            alone.transitionStarting(true)
            alone.transitionFinished(false)
            alone.addMenuOptions(null)
            alone.menuOptionChosen(0)
            alone.pageAddedToView()
        }

        function test_theWindowsStateReachesThePage() {
            compare(second.lightboxMode, false)
            testWindow.lightboxMode = true
            testWindow.lightboxModeRightMargin = 48
            compare(second.lightboxMode, true)
            compare(second.lightboxModeRightMargin, 48)
            testWindow.lightboxMode = false
            testWindow.lightboxModeRightMargin = 0
            testWindow.currentPage = third
            compare(second.interfaceInfo.currentPageId, "VolumeCalibration")
            compare(App.currentPageId, "VolumeCalibration")
        }

        function test_readinessAddsUpAlongTheWorkflow_data() {
            return [
                { tag: "none", ready: [false, false, false], cumulative: [false, false, false] },
                { tag: "first", ready: [true, false, false], cumulative: [true, false, false] },
                { tag: "gap", ready: [true, false, true], cumulative: [true, false, false] },
                { tag: "later only", ready: [false, true, true], cumulative: [false, false, false] },
                { tag: "all", ready: [true, true, true], cumulative: [true, true, true] },
            ]
        }
        function test_readinessAddsUpAlongTheWorkflow(data) {
            const pages = [first, second, third]
            for (let i = 0; i < 3; ++i)
                pages[i].readyToProceed = data.ready[i]
            for (let i = 0; i < 3; ++i)
                compare(pages[i].cumulativeReadyToProceed, data.cumulative[i], pages[i].title)
        }

        function test_buttonsNameTheNeighbours() {
            compare(alone.proceedButtonText, "Proceed")
            compare(alone.backButton.text, "Back")
            compare(second.proceedButtonText, "Proceed to Volume calibration")
            compare(second.backButton.text, "Back to Device selection")
            compare(third.proceedButtonText, "Proceed")
            compare(first.backButton.text, "Back")
            compare(third.backButton.text, "Back to Recording device")
            third.title = "Levels"
            compare(second.proceedButtonText, "Proceed to Levels")
            third.title = "Volume calibration"
        }

        function test_buttonsSitInTheBottomCorners() {
            const proceed = second.proceedButton
            const back = second.backButton
            const height = 0.9 * Theme.presets.buttonMinHeight
            fuzzyCompare(proceed.height, height, 1e-9)
            fuzzyCompare(back.height, height, 1e-9)
            compare(proceed.z, 20)
            compare(back.z, 20)
            fuzzyCompare(proceed.x + proceed.width, second.width * 0.995, 1e-6)
            fuzzyCompare(proceed.y + proceed.height, second.height - second.bottomMargin, 1e-6)
            fuzzyCompare(back.x, second.width * 0.005, 1e-6)
            fuzzyCompare(back.y + back.height, second.height - second.bottomMargin, 1e-6)
        }

        function test_theButtonsEmitProceedAndBack() {
            second.readyToProceed = false
            compare(second.proceedButtonEnabled, false)
            mouseClick(second.proceedButton)
            compare(proceeded.count, 0)
            second.readyToProceed = true
            compare(second.proceedButtonEnabled, true)
            mouseClick(second.proceedButton)
            compare(proceeded.count, 1)
            mouseClick(second.backButton)
            compare(wentBack.count, 1)
        }

        // Clicks of both buttons reach the cloud log as navigation.
        function test_theButtonClicksAreLogged() {
            second.readyToProceed = true
            second.logTitleName = "RecDev"
            first.logTitleName = "Select"
            third.logTitleName = "VolCal"
            TestSupport.startRecordingLogEvents()
            mouseClick(second.proceedButton)
            mouseClick(second.backButton)
            var events = TestSupport.recordedLogEvents()
            TestSupport.stopRecordingLogEvents()
            for (const page of [first, second, third])
                page.logTitleName = ""
            compare(events.length, 2)
            const expected = [["proceed button", "Proceed to VolCal"], ["back button", "Back to Select"]]
            for (var i = 0; i < 2; ++i) {
                compare(events[i].name, "tamsel.ostrel.interaction")
                compare(events[i].values.location, "RecDev")
                compare(events[i].values.item, expected[i][0])
                compare(events[i].values.name, expected[i][1])
                compare(events[i].values.action, "click")
                compare(events[i].values.behavior, "navigate")
            }
        }

        function test_theCurrentPageAsksForTheFocus() {
            // Activation arrives later than the flag says.
            testWindow.requestActivate()
            tryVerify(() => testWindow.activeFocusItem !== null)
            verify(!second.activeFocus)
            second.interfaceInfo.isCurrentPage = true
            verify(second.activeFocus)
            compare(second.Accessible.focusable, true)
            second.interfaceInfo.isCurrentPage = false
            verify(!second.activeFocus)
            compare(second.Accessible.focusable, false)
        }

        function test_accessibilityNamesThePage() {
            compare(second.Accessible.name, "Choosing a microphone")
            compare(second.Accessible.description, "Pick the microphone you measure with.")
            compare(second.Accessible.role, Accessible.Pane)
        }

        function test_picture() {
            second.readyToProceed = true
            second.interfaceInfo.isCurrentPage = true
            waitForRendering(second)
            verify(TestSupport.grabToArtefact(testWindow, "PageTemplate") !== "")
        }
    }
}
