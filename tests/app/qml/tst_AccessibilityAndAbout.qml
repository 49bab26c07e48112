import QtQuick
import QtTest
import AppTestHooks 1.0
import ColourSpace 1.0
import CommonTexts 1.0
import Session 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import Translation 1.0

// The accessibility and about dialogues in the real main window: presets,
// handles, the three buttons, what the window hands to the controller, a
// language switch, and the about box.
Item {
    id: root

    TestCase {
        id: test
        name: "AccessibilityAndAbout"
        when: windowShown

        property var window: null
        property var dialogue: null

        function initTestCase() {
            AppTestHooks.registerShippedFonts()
        }

        function init() {
            Session.theme = ColourScheme.OS
            ColourSpace.atoms.red = "#ff0000"
            ColourSpace.atoms.green = "#00ff00"
            ColourSpace.atoms.blue = "#0000ff"
            const component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            tryVerify(function () { return window.contentItem.width === 1600 })
            window.framed = true
            verify(window.frame)
            dialogue = window.frame.accessibilityDialogue
            verify(dialogue)
            window.requestActivate()
            tryVerify(function () { return window.active })
        }

        function cleanup() {
            AppTestHooks.removeTranslation()
            Translation.refreshTranslation()
            window.destroy()
            window = null
            dialogue = null
            wait(0)
        }

        function cleanupTestCase() {
            ColourSpace.atoms.red = "#ff0000"
            ColourSpace.atoms.green = "#00ff00"
            ColourSpace.atoms.blue = "#0000ff"
        }

        function spy(signalName) {
            const s = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            s.target = window
            s.signalName = signalName
            return s
        }

        function named(name) {
            return findChild(window.contentItem, name)
        }

        function labels() {
            return [named("labelR").text, named("labelG").text, named("labelB").text]
        }

        // A click on the list's entry, scrolled into view first.
        function choose(index) {
            dialogue.presetList.positionViewAtIndex(index, ListView.Contain)
            waitForRendering(dialogue)
            const entry = findChild(dialogue.presetList, "preset/" + index)
            verify(entry)
            mouseClick(entry)
            return entry
        }

        function open() {
            window.frame.mainMenu.showAccessibility()
            verify(dialogue.visible)
            waitForRendering(dialogue)
        }

        // ---- Presets ----

        function test_presets_data() {
            return [
                {tag: "trichromatic", option: 1, labels: ["#ff0000", "#00ff00", "#0000ff"]},
                {tag: "protanomaly", option: 2, labels: ["#ff7f00", "#00ff00", "#007fff"]},
                {tag: "protanopia", option: 3, labels: ["#00ff00", "#0000ff", "#00ff00"]},
                {tag: "deuteranomaly", option: 4, labels: ["#ff0000", "#00ff7f", "#ff00d4"]},
                {tag: "deuteranopia", option: 5, labels: ["#e100ff", "#ff0000", "#ff0000"]},
                {tag: "tritanomaly", option: 6, labels: ["#ff0000", "#00ff00", "#007fff"]},
                {tag: "tritanopia", option: 7, labels: ["#e100ff", "#00ff00", "#ff0000"]},
                {tag: "blue cones", option: 8, labels: ["#7f00ff", "#7fff00", "#00ffff"]},
                {tag: "red cones", option: 9, labels: ["#ffff00", "#00ffff", "#ff00ff"]},
                {tag: "green cones", option: 10, labels: ["#ffff00", "#00ffff", "#ff00ff"]},
                {tag: "rods", option: 11, labels: ["#ffff00", "#00ffff", "#ff00ff"]}
            ]
        }

        function test_presets(data) {
            // From a setting no preset has, so that every atom visibly moves.
            dialogue.setColours("#123456", "#123456", "#123456")
            dialogue.setColourblindCompensation(data.option)
            compare(labels(), data.labels)
            compare(dialogue.getSelectedColourblindOption(), data.option)
            // Each handle stands at its atom's hue.
            const bar = named("hueBar")
            const free = bar.width - named("handleR").width
            const colours = [dialogue.red, dialogue.green, dialogue.blue]
            const handles = [named("handleR"), named("handleG"), named("handleB")]
            for (let i = 0; i < 3; ++i)
                fuzzyCompare(handles[i].x, Math.max(0, colours[i].hsvHue) * free, 1)
        }

        function test_customAndUnknownOptions() {
            dialogue.setColourblindCompensation(5)
            dialogue.setColourblindCompensation(0)
            compare(labels(), ["#e100ff", "#ff0000", "#ff0000"], "custom leaves the atoms")
            compare(dialogue.getSelectedColourblindOption(), 0)

            for (const unknown of [12, -1]) {
                dialogue.setColourblindCompensation(4)
                AppTestHooks.startCapture()
                dialogue.setColourblindCompensation(unknown)
                const messages = AppTestHooks.stopCapture()
                compare(messages, ["debug: Unknown syndrome, reseting compensation " + unknown])
                compare(labels(), ["#ff0000", "#00ff00", "#0000ff"])
            }
        }

        function test_choosingProtanopiaInTheList() {
            open()
            const entry = choose(3)
            compare(labels(), ["#00ff00", "#0000ff", "#00ff00"])
            compare(dialogue.getSelectedColourblindOption(), 3)
            compare(dialogue.presetList.currentItem, entry)
            // R and B share a hue: their names stack instead of covering each other.
            const r = named("labelR"), b = named("labelB")
            compare(named("handleR").x, named("handleB").x)
            verify(b.mapToItem(null, 0, 0).y >= r.mapToItem(null, 0, r.height).y)
            verify(TestSupport.grabToArtefact(window, "AccessibilityDialogue-protanopia") !== "")
        }

        function test_draggingAHandleMakesACustomSetting() {
            open()
            choose(3)
            const handle = named("handleG")
            const bar = named("hueBar")
            const free = bar.width - handle.width
            mouseDrag(handle, handle.width / 2, handle.height - 5, free / 2 - handle.x, 0)
            compare(dialogue.getSelectedColourblindOption(), 0)
            compare(named("labelR").text, "#00ff00")
            compare(named("labelB").text, "#00ff00")
            fuzzyCompare(dialogue.green.hsvHue, handle.x / free, 0.01)
            verify(named("labelG").text !== "#0000ff")
            compare(dialogue.green.hsvSaturation, 1)
            compare(dialogue.green.hsvValue, 1)
        }

        // ---- Buttons and what the controller hears ----

        function test_openingCommitsWhatIsShown() {
            const atoms = spy("colourAtomsChanged")
            const option = spy("colourblindOptionChanged")
            dialogue.setColourblindCompensation(1)
            open()
            compare(atoms.count, 1, "every opening commits the colours")
            compare(Array.from(atoms.signalArguments[0]).map(String), ["#ff0000", "#00ff00", "#0000ff"])
            compare(option.count, 0, "the stored option is unchanged")

            mouseClick(named("cancelButton"))
            verify(!dialogue.visible)
            open()
            compare(atoms.count, 2)
            compare(option.count, 0)

            // A selection left over from before (the list changed while hidden)
            // is committed with the next opening.
            dialogue.visible = false
            dialogue.presetList.currentIndex = 6
            open()
            compare(option.count, 1)
            compare(option.signalArguments[0][0], 6)
        }

        function test_cancelReturnsToTheOpening() {
            dialogue.setColourblindCompensation(7)
            ColourSpace.atoms.red = "#e100ff"
            ColourSpace.atoms.green = "#00ff00"
            ColourSpace.atoms.blue = "#ff0000"
            open()
            const handle = named("handleR")
            mouseDrag(handle, handle.width / 2, handle.height - 5, 150, 0)
            compare(dialogue.getSelectedColourblindOption(), 0)
            verify(named("labelR").text !== "#e100ff")
            mouseClick(named("cancelButton"))
            verify(!dialogue.visible)
            compare(labels(), ["#e100ff", "#00ff00", "#ff0000"])
            compare(dialogue.getSelectedColourblindOption(), 7)
            compare(String(ColourSpace.atoms.red), "#e100ff", "the atoms in use never moved")
        }

        function test_resetAndAccept() {
            const atoms = spy("colourAtomsChanged")
            const option = spy("colourblindOptionChanged")
            dialogue.setColourblindCompensation(5)
            ColourSpace.atoms.red = "#e100ff"
            ColourSpace.atoms.green = "#ff0000"
            ColourSpace.atoms.blue = "#ff0000"
            open()
            mouseClick(named("resetButton"))
            compare(labels(), ["#ff0000", "#00ff00", "#0000ff"])
            compare(dialogue.getSelectedColourblindOption(), 1)
            verify(dialogue.visible, "reset does not close")
            compare(String(ColourSpace.atoms.red), "#e100ff", "nor apply")

            choose(8)
            mouseClick(named("acceptButton"))
            verify(!dialogue.visible)
            // Colour names round where the labels truncate.
            compare(String(ColourSpace.atoms.red), "#8000ff")
            compare(String(ColourSpace.atoms.green), "#80ff00")
            compare(String(ColourSpace.atoms.blue), "#00ffff")
            compare(atoms.count, 2)
            compare(Array.from(atoms.signalArguments[1]).map(String), ["#8000ff", "#80ff00", "#00ffff"])
            compare(option.count, 1)
            compare(option.signalArguments[0][0], 8)
        }

        function test_theWindowHandsStoredSettingsToTheDialogue() {
            window.setColourblindOption(3)
            window.setRgbAtoms("#00ff00", "#0000ff", "#00ff00")
            compare(dialogue.getSelectedColourblindOption(), 3)
            compare(String(ColourSpace.atoms.green), "#0000ff")
            // A custom setting keeps its atoms through the next opening.
            window.setColourblindOption(0)
            window.setRgbAtoms("#8000ff", "#00ff00", "#0000ff")
            const atoms = spy("colourAtomsChanged")
            open()
            compare(Array.from(atoms.signalArguments[0]).map(String), ["#8000ff", "#00ff00", "#0000ff"])
            compare(named("labelR").text, "#8000ff")
        }

        function test_focusAndHover() {
            open()
            tryVerify(function () { return dialogue.activeFocus || window.activeFocusItem !== null })
            verify(!window.frame.aboutVisible)
        }

        // ---- Language ----

        function test_textsFollowALanguageSwitch() {
            open()
            compare(named("accessibilityHeader").text, "Accessibility")
            compare(named("cancelButton").text, "Cancel")
            verify(AppTestHooks.installTranslation("kestrodesktop_sv"))
            Translation.refreshTranslation()
            compare(named("accessibilityHeader").text, "Tillgänglighet")
            compare(named("cancelButton").text, "Avbryt")
            // The list is rebuilt in the new language, the selection kept.
            dialogue.setColourblindCompensation(0)
            const first = findChild(dialogue.presetList, "preset/0")
            compare(first.label, "Egen inställning")
            compare(dialogue.getSelectedColourblindOption(), 0)
            verify(!AppTestHooks.installTranslation("kestrodesktop_xx"))
            Translation.refreshTranslation()
            compare(named("accessibilityHeader").text, "Accessibility")
        }

        // ---- About ----

        function test_aboutShowsLicencesAndTheEula() {
            window.frame.mainMenu.showAbout()
            const overlay = named("aboutOverlay")
            verify(overlay.visible)
            const about = window.frame.aboutDialogue
            compare(about.width, window.frame.pageContainer.width / 2)
            compare(about.height, window.frame.pageContainer.height / 2)
            compare(named("aboutName").text, "Tamsel Kestro")
            compare(named("aboutLogo").width, about.width / 8)
            compare(named("aboutVersion").text, "Tamsel Kestro " + Session.softwareVersion)
            verify(about.showLicences)
            compare(about.text.text, CommonTexts.licenseTexts.join(""))
            // The chosen text's button at full strength, the other faded.
            compare(findChild(about, "licencesButton").opacity, 1)
            verify(findChild(about, "eulaButton").opacity < 1)
            waitForRendering(about)
            verify(TestSupport.grabToArtefact(window, "AboutDialogue-licences") !== "")

            const flick = findChild(about, "aboutFlickable")
            verify(flick.contentHeight > flick.height, "the licences scroll")
            flick.contentY = 100
            mouseClick(findChild(about, "eulaButton"))
            verify(!about.showLicences)
            compare(about.text.text, CommonTexts.eula)
            compare(flick.contentY, 0, "a switch starts at the top")
            compare(findChild(about, "eulaButton").opacity, 1)
            verify(findChild(about, "licencesButton").opacity < 1)

            // A click inside the box keeps the overlay; outside it closes it.
            mouseClick(about, 10, about.height / 2)
            verify(overlay.visible)
            verify(!window.mouseOverEnabled)
            mouseClick(overlay, 10, 10)
            verify(!overlay.visible)
            verify(window.mouseOverEnabled)
        }

        function test_buildNumber_data() {
            return [
                {tag: "underscore", build: "1607_abc", shown: "Build 1607 abc"},
                {tag: "only the first", build: "1607_abc_2", shown: "Build 1607 abc_2"},
                {tag: "none", build: "1607", shown: "Build 1607"}
            ]
        }

        function test_buildNumber(data) {
            const about = window.frame.aboutDialogue
            about.buildNumber = data.build
            compare(named("aboutBuild").text, data.shown)
        }
    }
}
