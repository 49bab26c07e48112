import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/qml/components"

// A recording device's button and its calibration button.
Item {
    TestMainWindow {
        id: testWindow

        MicButton {
            id: mic
            x: 40
            y: 40
            deviceName: "USB Mic"
        }
    }

    SignalSpy { id: clicks; target: mic; signalName: "clicked" }
    SignalSpy { id: useDefault; target: mic; signalName: "useDefaultCalibration" }
    SignalSpy { id: browse; target: mic; signalName: "browseForCalibrationFile" }
    SignalSpy { id: useNone; target: mic; signalName: "useNoCalibration" }

    TestCase {
        name: "MicButton"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function init() {
            mic.selected = false
            mic.sampleRate = 48000
            mic.numChannels = 1
            mic.currentChannel = 1
            mic.hasDefaultCalibrationData = false
            mic.calibrationButton.setUseNoCalibration()
            mic.calibrationButton.popupMenu.deactivate()
            clicks.clear()
            useDefault.clear()
            browse.clear()
            useNone.clear()
        }

        function test_sampleRateText_data() {
            return [
                { tag: "whole", rate: 48000, text: "48 kHz" },
                { tag: "one decimal", rate: 44100, text: "44.1 kHz" },
                { tag: "within 0.05 rounds", rate: 95980, text: "96 kHz" },
                { tag: "just outside rounds not", rate: 22060, text: "22.1 kHz" },
                { tag: "below 1 kHz", rate: 800, text: "0.8 kHz" }
            ]
        }
        function test_sampleRateText(data) {
            mic.sampleRate = data.rate
            var label = findChild(mic, "sampleRate")
            compare(label.text, data.text)
            verify(label.visible)
        }

        function test_noSampleRateHidesItAndPlotsTo24kHz() {
            mic.sampleRate = 0
            verify(!findChild(mic, "sampleRate").visible)
            compare(mic.calibrationButton.sampleRate, 48000)
        }

        function test_channelArrows_data() {
            return [
                { tag: "single channel", channels: 1, current: 1, left: false, right: false },
                { tag: "first of two", channels: 2, current: 1, left: false, right: true },
                { tag: "middle", channels: 4, current: 2, left: true, right: true },
                { tag: "last", channels: 4, current: 4, left: true, right: false }
            ]
        }
        function test_channelArrows(data) {
            mic.numChannels = data.channels
            mic.currentChannel = data.current
            compare(findChild(mic, "channelLeft").visible, data.left)
            compare(findChild(mic, "channelRight").visible, data.right)
            compare(findChild(mic, "channelText").text, "Channel " + data.current)
        }

        function test_arrowsStepTheChannelAndSelect() {
            mic.numChannels = 3
            mic.currentChannel = 1
            mouseClick(findChild(mic, "channelRight"))
            compare(mic.currentChannel, 2)
            compare(clicks.count, 1)
            mouseClick(findChild(mic, "channelRight"))
            compare(mic.currentChannel, 3)
            verify(!findChild(mic, "channelRight").visible)
            mouseClick(findChild(mic, "channelLeft"))
            compare(mic.currentChannel, 2)
            compare(clicks.count, 3)
        }

        function test_connectedMicNameWins() {
            compare(findChild(mic, "micName").text, "USB Mic")
            mic.connectedMicName = "Measurement mic"
            compare(findChild(mic, "micName").text, "Measurement mic")
            mic.connectedMicName = ""
        }

        function test_calibrationHeader() {
            var calibration = mic.calibrationButton
            verify(findChild(calibration, "noCalibrationText").visible)
            verify(!findChild(calibration, "calibrationHeader").visible)
            calibration.setUseDeviceCalibration()
            compare(findChild(calibration, "calibrationHeader").text, "Using calibration from device")
            calibration.setUseLoadedCalibration("/home/u/mics/umik 123.txt")
            compare(findChild(calibration, "calibrationHeader").text, "umik 123.txt")
            verify(!findChild(calibration, "noCalibrationText").visible)
            calibration.setUseNoCalibration()
            verify(findChild(calibration, "noCalibrationText").visible)
        }

        // The menu opens only on a selected button; any click selects it.
        function test_menuOpensOnlyWhenSelected() {
            mouseClick(mic.calibrationButton)
            compare(clicks.count, 1)
            verify(!mic.popupVisible)
            mic.selected = true
            mouseClick(mic.calibrationButton)
            compare(clicks.count, 2)
            verify(mic.popupVisible)
        }

        function test_menuEntries_data() {
            return [
                { tag: "with own calibration", own: true },
                { tag: "without own calibration", own: false }
            ]
        }
        function test_menuEntries(data) {
            mic.hasDefaultCalibrationData = data.own
            mic.selected = true
            mouseClick(mic.calibrationButton)
            var entries = mic.calibrationButton.popupMenu.entries
            compare(entries.length, 3)
            compare(entries[0].text, "Use from device")
            compare(entries[0].available, data.own)
            compare(entries[1].text, "Load from file")
            verify(entries[1].available)
            compare(entries[2].text, "No calibration")
            verify(entries[2].available)
        }

        function test_menuChoicesReachTheButton() {
            mic.hasDefaultCalibrationData = true
            mic.selected = true
            var menu = mic.calibrationButton.popupMenu
            var spies = [useDefault, browse, useNone]
            for (var id = 1; id <= 3; ++id) {
                mouseClick(mic.calibrationButton)
                menu.itemClicked(id)
                compare(spies[id - 1].count, 1, "entry " + id)
                verify(!mic.popupVisible)
            }
        }
    }
}
