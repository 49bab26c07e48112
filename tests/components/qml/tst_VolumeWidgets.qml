import QtQuick
import QtTest
import BrightTheme 1.0
import SpeakerUtils 1.0
import TamselTest 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"

// The fraction slider, the level meter and the speaker-type texts and icons.
Item {
    TestMainWindow {
        id: testWindow

        FractionSlider {
            id: slider
            x: 100
            y: 20
            height: 400
            breakAtLevel: 0.75
            topValueText: "0 dB"
            bottomValueText: "-80 dB"
            breakValueText: "-20 dB"
            accessibleName: "Master"
        }
        LevelMeter {
            id: meter
            x: 300
            y: 20
            maxWidth: 40
            maxHeight: 300
        }
    }

    SignalSpy {
        id: numbers
        target: slider
        signalName: "numberInputAccepted"
    }

    TestCase {
        name: "VolumeWidgets"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function test_speakerTypes_data() {
            return [
                {tag: "unknown", type: Speaker.Unknown, text: "Unknown", icon: "speaker_unknown", woofer: false},
                {tag: "fullrange", type: Speaker.Fullrange, text: "Fullrange", icon: "speaker_fullrange", woofer: false},
                {tag: "limited", type: Speaker.LimitedRange, text: "Limited range", icon: "speaker_limitedrange", woofer: false},
                {tag: "midrange", type: Speaker.Midrange, text: "Midrange", icon: "speaker_midrange", woofer: false},
                {tag: "woofer", type: Speaker.Woofer, text: "Woofer", icon: "speaker_woofer", woofer: true},
                {tag: "subwoofer", type: Speaker.Subwoofer, text: "Subwoofer", icon: "speaker_woofer", woofer: true},
                {tag: "tweeter", type: Speaker.Tweeter, text: "Tweeter", icon: "speaker_tweeter", woofer: false},
                {tag: "small", type: Speaker.Small, text: "Small", icon: "speaker_midrange", woofer: false},
                {tag: "atmos", type: Speaker.Atmos, text: "Atmos", icon: "speaker_midrange", woofer: false},
                {tag: "out of range", type: 42, text: "Unknown", icon: "speaker_unknown", woofer: false},
            ]
        }
        function test_speakerTypes(data) {
            compare(SpeakerUtils.speakerType(data.type), data.text)
            compare(SpeakerUtils.speakerIcon(data.type), "qrc:/assets/img/" + data.icon + ".svg")
            compare(SpeakerUtils.isWoofer(data.type), data.woofer)
        }

        function test_typedText_data() {
            return [
                {tag: "number", text: "-12.5", number: -12.5},
                {tag: "comma", text: "-12,5", number: -12.5},
                {tag: "spaces", text: " 3 ", number: 3},
                {tag: "word", text: "loud", number: undefined},
                {tag: "empty", text: "", number: undefined},
            ]
        }
        function test_typedText(data) {
            numbers.clear()
            slider.textInputAccepted(data.text)
            if (data.number === undefined) {
                compare(numbers.count, 0)
            } else {
                compare(numbers.count, 1)
                compare(numbers.signalArguments[0][0], data.number)
            }
        }

        function test_dragAndClick() {
            slider.level = 0.5
            var handle = findChild(slider, "handle")
            verify(handle)
            var spy = Qt.createQmlObject("import QtTest; SignalSpy { signalName: 'levelChosen' }", slider)
            spy.target = slider
            // A drag to the top of the track gives the maximum.
            mousePress(handle, handle.width / 2, handle.height / 2)
            mouseMove(handle, handle.width / 2, handle.height / 2 - 10)
            mouseMove(handle, handle.width / 2, -1000)
            mouseRelease(handle, handle.width / 2, -1000)
            compare(slider.level, 1)
            verify(spy.count > 0)
            // A click without a drag opens the text input on the number alone.
            slider.handleText = "-12.5 dB"
            mouseClick(handle, handle.width / 2, handle.height / 2)
            var input = findChild(slider, "input")
            verify(input.visible)
            compare(input.text, "-12.5")
            input.visible = false
            slider.handleText = Qt.binding(function () { return Math.round(100 * slider.level) + "%" })
        }

        function test_accessibleDescription() {
            slider.level = 0.5
            compare(slider.description(), "Press to input value in editable text. Current value is 50%, "
                    + "Maximum value is 0 dB, Break value is -20 dB, Minimum value is -80 dB.")
        }

        function test_meterSizesAndLabel_data() {
            return [
                {tag: "no level", level: -1000, accumulated: -1000, label: ""},
                {tag: "at the minimum", level: -48, accumulated: -48, label: ""},
                {tag: "low", level: -30, accumulated: -30.04, label: "-30.0 dB"},
                {tag: "above the maximum", level: 3, accumulated: 3, label: "0.0 dB"},
            ]
        }
        function test_meterSizesAndLabel(data) {
            compare(meter.minLevel, -48)
            compare(meter.lowLevelMax, -24)
            compare(meter.highLevelMin, -9)
            compare(meter.maxLevel, 0)
            compare(meter.sections, 20)
            // spacing = floor((300 - 21 × 1.5) / 20) = 13; height = 20 × 13 + 21 × 1.5.
            compare(meter.spacing, 13)
            compare(meter.height, 20 * 13 + 21 * 1.5)
            meter.level = data.level
            meter.accumlatedLevel = data.accumulated
            compare(meter.levelText, data.label)
        }

        function test_meterColoursAndNotches() {
            compare(meter.colourOf(-30), meter.lowColour)
            compare(meter.colourOf(-20), meter.midColour)
            compare(meter.colourOf(-5), meter.highColour)
            compare(meter.notchWidth(0), 1)
            compare(meter.notchWidth(20), 1)
            compare(meter.notchWidth(5), 0.6)
            compare(meter.notchWidth(12), 0.4)
            compare(meter.notchWidth(3), 0.2)
            compare(meter.fractionOf(-24), 0.5)
            compare(meter.fractionOf(-100), 0)
            compare(meter.fractionOf(10), 1)
        }
    }
}
