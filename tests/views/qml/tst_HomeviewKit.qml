import QtQuick
import QtQuick.Controls
import QtTest
import BrightTheme 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Homeview 1.0 as HV
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views/homeview/components"

// The home view's component kit: the rules its parts keep (menu order and
// choices, the drop-down's text, slider steps and value texts, tooltip
// placement) and a picture of the kit in both home-view themes.
Item {
    TestMainWindow {
        id: testWindow

        Flow {
            id: kit
            x: 32
            y: 32
            width: 1100
            spacing: 32

            Column {
                spacing: 16
                Repeater {
                    model: [HV.ButtonStyle.Primary, HV.ButtonStyle.Secondary, HV.ButtonStyle.Tertiary,
                            HV.ButtonStyle.NeutralTertiary, HV.ButtonStyle.Danger]
                    HomeviewButton {
                        required property int modelData
                        text: ["Primary", "Secondary", "Tertiary", "Neutral", "Danger"][modelData]
                        style: modelData
                    }
                }
            }
            Column {
                spacing: 16
                Repeater {
                    model: [HV.ButtonSize.Large, HV.ButtonSize.Medium, HV.ButtonSize.Small, HV.ButtonSize.XSmall]
                    HomeviewButton {
                        required property int modelData
                        text: ["Large", "Medium", "Small", "XSmall"][modelData]
                        secondaryText: modelData === HV.ButtonSize.Large ? "with a second line" : ""
                        rightIcon: modelData === HV.ButtonSize.Medium ? "navigate-forward-arrow.svg" : ""
                        style: HV.ButtonStyle.Secondary
                        size: modelData
                    }
                }
                HomeviewButton {
                    text: "Disabled"
                    enabled: false
                }
            }
            Column {
                spacing: 16
                Row {
                    spacing: 8
                    HomeviewMenuButton { text: "Home"; selected: true }
                    HomeviewMenuButton { text: "Soundscapes" }
                    HomeviewMenuButton { text: "Rooms" }
                }
                HomeviewComboBox {
                    id: combo
                    width: 260
                    label: "Calibration"
                }
                HomeviewSwitch { id: kitSwitch; text: "Switch"; checked: true }
                HomeviewSwitch { text: "Switch off" }
                Column {
                    HomeviewRadioButton { id: radioA; text: "New calibration"; checked: true }
                    HomeviewRadioButton { id: radioB; text: "Existing calibration" }
                    HomeviewRadioButton { text: "Unavailable"; enabled: false }
                }
                Row {
                    spacing: 8
                    HomeviewFilterChip { id: chip; text: "Bass" }
                    HomeviewFilterChip { text: "Treble"; checked: true }
                    HomeviewFilterChip { text: "Off"; enabled: false }
                }
            }
            Column {
                spacing: 24
                width: 360
                HomeviewSlider {
                    id: slider
                    width: parent.width
                    label: "Bass"
                    unit: "dB"
                    showSign: true
                    showTicks: true
                    from: -12
                    to: 12
                    stepSize: 1
                    value: 3
                }
                HomeviewSimpleSlider {
                    id: simpleSlider
                    width: parent.width
                    label: "Treble"
                    unit: "dB"
                    showSign: true
                    showTicks: true
                    from: -3
                    to: 3
                    stepSize: 0.5
                    value: -1.5
                }
                HomeviewProgressBar {
                    id: progress
                    width: parent.width
                    value: 0.4
                    text: "Calculating filters..."
                }
                Rectangle {
                    width: parent.width
                    height: 120
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.application.text
                    Flickable {
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        contentHeight: 400
                        ScrollBar.vertical: HomeviewScrollBar { policy: ScrollBar.AlwaysOn }
                        Text { text: "Scrolled content"; color: Theme.application.text }
                    }
                }
                Item {
                    width: parent.width
                    height: 64
                    Rectangle {
                        id: tipAnchor
                        anchors.centerIn: parent
                        width: 120
                        height: 32
                        color: Theme.components.dropdown.bg
                        HomeviewToolTip {
                            id: tip
                            text: "A tooltip below"
                            position: HV.ToolTipPosition.Bottom
                            delay: 0
                        }
                    }
                }
            }
        }

        HomeviewPopupMenu {
            id: menu
            objectName: "kitMenu"
        }
        HomeviewPageTemplate {
            id: template
            width: 400
            height: 300
            visible: false
            header: [Text { objectName: "headerText"; text: "Header" }]
            Text { objectName: "bodyText"; text: "Body" }
        }
    }

    SignalSpy { id: clicks; target: menu; signalName: "itemClicked" }
    SignalSpy { id: buttons; target: menu; signalName: "buttonClicked" }
    SignalSpy { id: activations; target: combo; signalName: "activated" }

    TestCase {
        name: "HomeviewKit"
        when: windowShown

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
        function cleanupTestCase() {
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            menu.deactivate()
            menu.clearOptions()
            clicks.clear()
            buttons.clear()
            activations.clear()
        }

        function fillMenu() {
            menu.addLabel("Room")
            menu.addOption("first", "First", {checked: true})
            menu.addOption("off", "Unavailable", {enabled: false})
            menu.addDivider()
            const sub = menu.addSubmenu("More")
            sub.addOption("deep", "Deep", {checked: true})
            sub.addOption("deepOff", "Deep unavailable", {enabled: false})
            menu.addOption("last", "Last")
            return sub
        }

        function test_menuKeepsItsOrderChecksAndAvailability() {
            const sub = fillMenu()
            compare(menu.entries.map(function (e) { return e.kind + ":" + (e.text || "") }),
                    ["label:Room", "option:First", "option:Unavailable", "divider:", "submenu:More", "option:Last"])
            verify(menu.findOption("first").checked)
            verify(!menu.findOption("last").checked)
            verify(!menu.findOption("off").available)
            compare(menu.findOption("deep"), sub.entries[0])
            menu.displayAt(100, 100)
            waitForRendering(testWindow.contentItem)
            verify(findChild(menu.findOption("first"), "checkMark").visible)
            verify(!findChild(menu.findOption("last"), "checkMark").visible)
            // A disabled entry and a label are not choices.
            mouseClick(menu.findOption("off"))
            mouseClick(menu.entries[0])
            compare(clicks.count, 0)
            verify(menu.visible)
        }

        function test_aSubmenuChoiceReachesTheTopMenuWithItsButton() {
            const sub = fillMenu()
            menu.displayAt(100, 100)
            mouseClick(menu.findSubmenu("More"))
            tryCompare(sub, "visible", true)
            mouseClick(sub.findOption("deepOff"))
            compare(clicks.count, 0)
            mouseClick(sub.findOption("deep"))
            compare(clicks.count, 1)
            compare(clicks.signalArguments[0][0], "deep")
            compare(buttons.signalArguments[0][0], Qt.LeftButton)
            compare(buttons.signalArguments[0][1], "deep")
            verify(!menu.visible)
            verify(!sub.visible)
            menu.displayAt(100, 100)
            mouseClick(menu.findOption("last"), 5, 5, Qt.RightButton)
            compare(clicks.signalArguments[1][0], "last")
            compare(buttons.signalArguments[1][0], Qt.RightButton)
        }

        function test_menuStaysInsideItsParent() {
            fillMenu()
            menu.displayAt(testWindow.width - 10, testWindow.height - 10)
            verify(menu.x + menu.width <= testWindow.contentItem.width)
            verify(menu.y + menu.height <= testWindow.contentItem.height)
            verify(menu.x >= 0 && menu.y >= 0)
        }

        function test_comboBoxShowsTheChosenOptionOnly() {
            combo.clearOptions()
            combo.addOption(1, "Evening")
            combo.addOption(2, "Morning")
            combo.addOption(3, "Not calibrated", false)
            compare(combo.displayedText, "Select")
            compare(combo.selectedId, undefined)
            combo.open()
            verify(combo.menuOpen)
            const menuOfCombo = combo.menu
            verify(!menuOfCombo.findOption(3).available)
            mouseClick(menuOfCombo.findOption(3))
            compare(combo.displayedText, "Select")
            mouseClick(menuOfCombo.findOption(2))
            compare(combo.selectedId, 2)
            compare(combo.displayedText, "Morning")
            compare(activations.count, 1)
            compare(activations.signalArguments[0][0], 2)
            verify(!combo.menuOpen)
            combo.open()
            verify(combo.menu.findOption(2).checked)
            verify(!combo.menu.findOption(1).checked)
            combo.menu.deactivate()
            verify(!combo.choose(3))
            verify(!combo.choose(42))
            compare(combo.selectedId, 2)
            // An id set from outside that no option has shows the placeholder.
            combo.selectedId = 7
            compare(combo.displayedText, "Select")
            combo.selectedId = 1
            compare(findChild(combo, "comboText").text, "Evening")
            combo.clearOptions()
            compare(combo.displayedText, "Select")
            compare(combo.selectedId, undefined)
        }

        function test_sliderValueText_data() {
            return [
                {tag: "positive with sign", value: 3, step: 1, unit: "dB", sign: true, text: "+3 dB"},
                {tag: "negative", value: -1.5, step: 0.5, unit: "dB", sign: true, text: "-1.5 dB"},
                {tag: "zero with sign", value: 0, step: 0.5, unit: "dB", sign: true, text: "+0.0 dB"},
                {tag: "rounds to zero", value: -0.01, step: 0.5, unit: "dB", sign: true, text: "+0.0 dB"},
                {tag: "zero without sign", value: 0, step: 1, unit: "dB", sign: false, text: "0 dB"},
                {tag: "positive without sign", value: 3, step: 1, unit: "dB", sign: false, text: "3 dB"},
                {tag: "no unit", value: 2.25, step: 0.25, unit: "", sign: true, text: "+2.25"},
                {tag: "percent", value: 40, step: 10, unit: "%", sign: false, text: "40 %"}
            ]
        }
        function test_sliderValueText(data) {
            for (const s of [slider, simpleSlider]) {
                const from = s.from, to = s.to, step = s.stepSize, unit = s.unit, sign = s.showSign, value = s.value
                s.from = -100
                s.to = 100
                s.stepSize = data.step
                s.unit = data.unit
                s.showSign = data.sign
                s.value = data.value
                compare(s.valueText, data.text)
                compare(findChild(s, "sliderValue").text, data.text)
                s.from = from; s.to = to; s.stepSize = step; s.unit = unit; s.showSign = sign; s.value = value
            }
        }

        function test_sliderSnapsToItsSteps_data() {
            return [
                {tag: "rounds up", value: 1.3, snapped: 1.5},
                {tag: "rounds down", value: -0.7, snapped: -0.5},
                {tag: "below the range", value: -9, snapped: -3},
                {tag: "above the range", value: 9, snapped: 3}
            ]
        }
        function test_sliderSnapsToItsSteps(data) {
            simpleSlider.setValue(data.value)
            compare(simpleSlider.value, data.snapped)
            simpleSlider.value = -1.5
        }

        function test_draggingMovesInWholeSteps() {
            const track = findChild(slider, "sliderTrack")
            const moved = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'moved' }", testWindow)
            moved.target = slider
            // About a third along the track: between steps.
            mouseClick(track, track.leftPadding + 0.37 * track.availableWidth, track.height / 2)
            verify(moved.count > 0)
            compare(slider.value, Math.round(slider.value))
            verify(slider.value >= -4 && slider.value <= -2, "value " + slider.value)
            slider.value = 3
        }

        function test_tickMarksPerStepOrAtGivenValues() {
            const ticks = findChild(slider, "ticks")
            compare(ticks.count, 25)
            slider.tickValues = [0, 40]
            compare(ticks.count, 1)
            const track = findChild(slider, "sliderTrack")
            fuzzyCompare(ticks.itemAt(0).x, (track.availableWidth - 1) / 2, 1)
            slider.tickValues = []
            slider.showTicks = false
            compare(ticks.count, 0)
            slider.showTicks = true
        }

        function test_toolTipSitsOnItsSide_data() {
            return [
                {tag: "top", position: HV.ToolTipPosition.Top},
                {tag: "bottom", position: HV.ToolTipPosition.Bottom},
                {tag: "left", position: HV.ToolTipPosition.Left},
                {tag: "right", position: HV.ToolTipPosition.Right}
            ]
        }
        function test_toolTipSitsOnItsSide(data) {
            tip.position = data.position
            tip.open()
            tryCompare(tip, "opened", true)
            const centreX = tip.x + tip.width / 2
            const centreY = tip.y + tip.height / 2
            switch (data.position) {
            case HV.ToolTipPosition.Top:
                verify(tip.y + tip.height <= 0)
                fuzzyCompare(centreX, tipAnchor.width / 2, 1)
                break
            case HV.ToolTipPosition.Bottom:
                verify(tip.y >= tipAnchor.height)
                fuzzyCompare(centreX, tipAnchor.width / 2, 1)
                break
            case HV.ToolTipPosition.Left:
                verify(tip.x + tip.width <= 0)
                fuzzyCompare(centreY, tipAnchor.height / 2, 1)
                break
            case HV.ToolTipPosition.Right:
                verify(tip.x >= tipAnchor.width)
                fuzzyCompare(centreY, tipAnchor.height / 2, 1)
                break
            }
            tip.close()
        }

        function test_togglesAndProgress() {
            const wasChecked = kitSwitch.checked
            mouseClick(kitSwitch)
            compare(kitSwitch.checked, !wasChecked)
            mouseClick(kitSwitch)
            mouseClick(radioB)
            verify(radioB.checked)
            verify(!radioA.checked)
            mouseClick(radioA)
            verify(!chip.checked)
            mouseClick(chip)
            verify(chip.checked)
            mouseClick(chip)
            // The fill never leaves the bar.
            const fill = findChild(progress, "progressFill")
            for (const [value, share] of [[0.4, 0.4], [1.7, 1], [-0.3, 0], [NaN, 0]]) {
                progress.value = value
                fuzzyCompare(fill.width, share * fill.parent.width, 0.5)
            }
            progress.value = 0.4
        }

        function test_pageTemplatePutsTheHeaderBelowTheMenuBar() {
            const header = findChild(template, "pageHeader")
            const body = findChild(template, "pageBody")
            compare(findChild(template, "headerText").parent, header)
            compare(findChild(template, "bodyText").parent, body)
            compare(header.y, template.topInset)
            verify(body.y >= header.y + header.height)
            template.showHeader = false
            verify(body.y < template.topInset + template.headerHeight)
            template.showHeader = true
        }

        function test_pictures_data() {
            return [{tag: "dark", light: false}, {tag: "light", light: true}]
        }
        function test_pictures(data) {
            if (data.light)
                HomeviewLightTheme.setTheme()
            else
                HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            combo.clearOptions()
            combo.addOption(1, "Evening")
            combo.addOption(2, "Not calibrated", false)
            combo.selectedId = 1
            fillMenu()
            menu.displayAt(1180, 40)
            mouseClick(menu.findSubmenu("More"))
            // After the click: a press outside closes a tooltip.
            tip.position = HV.ToolTipPosition.Bottom
            tip.open()
            tryCompare(tip, "opened", true)
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "home-kit-" + data.tag) !== "")
            tip.close()
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
    }
}
