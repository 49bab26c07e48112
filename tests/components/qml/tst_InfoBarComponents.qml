import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTest 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/qml/components"

// The info bar's filter button and the main window's menu button, help panel
// and labelled check box.
Item {
    TestMainWindow {
        id: testWindow

        FilterButton {
            id: filterButton
            x: 20
            y: 20
            width: 300
            filterName: "Evening"
            description: "Quiet listening"
            type: FilterType.Kestro
        }

        Menu {
            id: menu
            x: 400
            y: 20
        }

        Rectangle {
            id: elsewhere
            x: 20
            y: 600
            width: 100
            height: 100
            color: "grey"
        }

        InfoPanel {
            id: panel
            x: 700
            y: 100
            width: 500
            height: 300
            titleText: "<b>Filter</b> export"
            contentText: new Array(80).fill("A line of help that fills the panel.").join("<br>")
        }

        LabeledCheckbox {
            id: checkbox
            x: 20
            y: 400
            text: "Show the hint"
            disabledTooltext: "Not now"
        }
    }

    Component {
        id: storedCheckbox
        LabeledCheckbox {
            x: 20
            y: 500
            text: "Stored"
            settingsKey: "infoBarTest/stored"
        }
    }

    SignalSpy { id: clickedSpy; target: filterButton; signalName: "clicked" }
    SignalSpy { id: eraseSpy; target: filterButton; signalName: "erase" }
    SignalSpy { id: menuSpy; target: menu; signalName: "itemClicked" }

    TestCase {
        name: "InfoBarComponents"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            clickedSpy.clear()
            eraseSpy.clear()
            menuSpy.clear()
            menu.deactivate()
            menu.clearOptions()
            panel.visible = false
        }

        function findNamed(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    return child
                const found = findNamed(child, name)
                if (found)
                    return found
            }
            return null
        }

        function test_technologyTags_data() {
            return [
                { tag: "room correction", type: FilterType.Kestro, text: "RC", tip: "Kestro Room Correction" },
                { tag: "bass management", type: FilterType.BassManagement, text: "BM", tip: "Kestro Bass management" },
                { tag: "bass control", type: FilterType.BassControl, text: "BC", tip: "Kestro Dazi Zavariv" },
                { tag: "multi-speaker", type: FilterType.Veltra, text: "Sorvel", tip: "Sorvel" },
                { tag: "unknown", type: FilterType.Unknown, text: "", tip: "" },
                { tag: "smartphone", type: FilterType.Smartphone, text: "", tip: "" }
            ]
        }
        function test_technologyTags(data) {
            filterButton.type = data.type
            compare(filterButton.tagText, data.text)
            compare(filterButton.tagTooltip, data.tip)
            compare(findNamed(filterButton, "filterTag").visible, data.text !== "")
            filterButton.type = FilterType.Kestro
        }

        function test_tooltipParts_data() {
            return [
                { tag: "all parts", withName: true, description: "Quiet listening", key: 3,
                  text: "Evening\n\nQuiet listening\n\nQuick-select with (3)" },
                { tag: "expanded bar: no name", withName: false, description: "Quiet listening", key: 3,
                  text: "Quiet listening\n\nQuick-select with (3)" },
                { tag: "no description, no key", withName: true, description: "", key: -1, text: "Evening" }
            ]
        }
        function test_tooltipParts(data) {
            filterButton.showFilterNameOnTooltip = data.withName
            filterButton.description = data.description
            filterButton.shortcutKey = data.key
            compare(filterButton.tooltipText, data.text)
            compare(filterButton.Accessible.name, "Enable filter: Evening")
            compare(filterButton.Accessible.description,
                    "Only one filter can be enabled at a time. " + data.text)
            filterButton.showFilterNameOnTooltip = true
            filterButton.description = "Quiet listening"
            filterButton.shortcutKey = -1
        }

        // The erase glyph answers only while the button is hovered; a click
        // elsewhere on the button selects the filter.
        function test_clickAndErase() {
            const glyph = findNamed(filterButton, "eraseGlyph")
            mouseMove(filterButton, 20, filterButton.height / 2)
            tryCompare(filterButton, "hovered", true)
            compare(glyph.opacity, 1)
            mouseClick(glyph)
            compare(eraseSpy.count, 1)
            compare(clickedSpy.count, 0)
            mouseClick(filterButton, 40, filterButton.height / 2)
            compare(clickedSpy.count, 1)
            mouseMove(elsewhere)
            tryCompare(filterButton, "hovered", false)
            compare(glyph.opacity, 0)
            compare(findNamed(filterButton, "filterCheckbox").visible, true)
        }

        function test_menuDividers_data() {
            return [
                { tag: "at the top", steps: ["divider"], dividers: 0 },
                { tag: "after an option", steps: ["option", "divider"], dividers: 1 },
                { tag: "twice in a row", steps: ["option", "divider", "divider"], dividers: 1 },
                { tag: "after a label only", steps: ["label", "divider"], dividers: 0 },
                { tag: "after a submenu", steps: ["submenu", "divider"], dividers: 1 },
                { tag: "forced", steps: ["forced", "forced"], dividers: 2 }
            ]
        }
        function test_menuDividers(data) {
            for (const step of data.steps) {
                if (step === "option")
                    menu.addOption("o", "Option")
                else if (step === "label")
                    menu.addLabel("Label")
                else if (step === "submenu")
                    menu.addSubmenu("More")
                else
                    menu.addDivider(step === "forced")
            }
            const dividers = menu.popup.entries.filter(function (e) { return e.kind === "divider" })
            compare(dividers.length, data.dividers)
        }

        function test_menuOpensChoosesAndCloses() {
            compare(menu.text, "Menu")
            compare(menu.Accessible.name, "Menu")
            menu.addOption("save", "Save")
            menu.addOptionWithShortcut("open", "Open", "Ctrl + O")
            mouseClick(menu)
            verify(menu.extended)
            const popup = menu.popup
            verify(popup.y >= menu.mapToItem(popup.parent, 0, menu.height).y)
            mouseClick(menu)
            verify(!menu.extended)
            mouseClick(menu)
            popup.itemClicked("open")
            compare(menuSpy.count, 1)
            compare(menuSpy.signalArguments[0][0], "open")
            compare(menu.selectedItemName, "Open")
            verify(!menu.extended)
        }

        function test_panelClosesOnAPressOutside() {
            panel.visible = true
            mousePress(panel, 50, 150)
            mouseRelease(panel, 50, 150)
            verify(panel.visible)
            mouseClick(elsewhere)
            verify(!panel.visible)
            compare(panel.Accessible.name, "Filter export help")
        }

        function test_panelShowsFromTheTop() {
            const content = findNamed(panel, "infoPanelContent")
            panel.visible = true
            verify(content.contentHeight > content.height)
            content.contentY = 200
            panel.visible = false
            panel.visible = true
            compare(content.contentY, 0)
            content.contentY = 150
            panel.contentText = "Short"
            compare(content.contentY, 0)
            mouseClick(findNamed(panel, "infoPanelClose"))
            verify(!panel.visible)
            panel.contentText = new Array(80).fill("A line of help that fills the panel.").join("<br>")
        }

        function test_checkboxClicksAndStoresItsState() {
            checkbox.checked = false
            mouseClick(findNamed(checkbox, "labeledCheckboxText"))
            verify(checkbox.checked)
            mouseClick(checkbox.box)
            verify(!checkbox.checked)

            Session.setSetting("infoBarTest/stored", true)
            const stored = createTemporaryObject(storedCheckbox, testWindow)
            verify(stored.checked)
            mouseClick(stored.box)
            verify(!stored.checked)
            compare(String(Session.getSetting("infoBarTest/stored", true)), "false")
            const again = createTemporaryObject(storedCheckbox, testWindow)
            verify(!again.checked)
        }

        function test_disabledCheckboxExplainsItself() {
            const tooltip = checkbox.disabledTooltip
            checkbox.available = false
            checkbox.checked = false
            mouseClick(checkbox.box)
            verify(!checkbox.checked)
            mouseMove(checkbox, 5, 5)
            wait(200)
            verify(!tooltip.opened)
            tryCompare(tooltip, "opened", true, 2000)
            compare(tooltip.text, "Not now")
            mouseMove(elsewhere)
            checkbox.available = true
        }
    }
}
