import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/common"

// Popup menus: building, showing, choosing, submenus.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component {
        id: menuComponent
        PopupMenu {}
    }

    SignalSpy {
        id: chosen
        signalName: "itemClicked"
    }

    TestCase {
        name: "Menus"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            chosen.clear()
        }

        function filledMenu() {
            var menu = createTemporaryObject(menuComponent, stage)
            menu.addLabel("Project")
            menu.addOption("open", "Open project")
            menu.addOptionWithShortcut("save", "Save project", "Ctrl+S⌘S")
            menu.addDivider()
            var off = menu.addOption("export", "Export")
            off.available = false
            chosen.target = menu
            return menu
        }

        function entry(menu, index) {
            return menu.entries[index]
        }

        function test_choosingAnOptionEmitsAndHides() {
            var menu = filledMenu()
            menu.displayAt(100, 100)
            verify(menu.visible)
            compare(testWindow.deactivationItems.indexOf(menu), 0)
            var open = entry(menu, 1)
            mouseClick(open)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "open")
            verify(!menu.visible)
            compare(testWindow.deactivationItems.length, 0)
        }

        function test_labelsAndUnavailableEntriesAreNotChoosable() {
            var menu = filledMenu()
            menu.displayAt(100, 100)
            mouseClick(entry(menu, 0))
            mouseClick(entry(menu, 4))
            compare(chosen.count, 0)
            verify(menu.visible)
            compare(entry(menu, 4).Accessible.name, "Export: unavailable.")
        }

        function test_shortcutTexts() {
            var menu = filledMenu()
            var save = entry(menu, 2)
            compare(save.shortcut, "Ctrl+S")
            compare(save.shortcutGlyphs, "⌘S")
            compare(save.shownShortcut, Qt.platform.os === "osx" ? "Ctrl+S⌘S" : "Ctrl+S")
            compare(save.Accessible.description, "Save project Shortcut: Ctrl+S⌘S.")
        }

        function test_widthFollowsTheWidestEntry() {
            var menu = createTemporaryObject(menuComponent, stage)
            menu.addOption(1, "A")
            menu.display()
            compare(menu.width, menu.minWidth)
            menu.addOption(2, "A much longer entry than the menu's smallest width allows for")
            // Once per turn of the event loop.
            tryVerify(function () { return menu.width > menu.minWidth })
            compare(menu.width, entry(menu, 1).minimumWidth)
            menu.deactivate()
        }

        function test_displayAtStaysInsideTheParent_data() {
            return [
                { tag: "near the right edge", x: 1590, y: 100, right: true, bottom: false },
                { tag: "near the bottom", x: 100, y: 890, right: false, bottom: true },
                { tag: "negative", x: -50, y: -50, right: false, bottom: false }
            ]
        }
        function test_displayAtStaysInsideTheParent(data) {
            var menu = filledMenu()
            menu.displayAt(data.x, data.y)
            verify(menu.x >= 0 && menu.y >= 0)
            verify(menu.x + menu.width <= stage.width)
            verify(menu.y + menu.height <= stage.height)
            if (data.right)
                compare(menu.x, stage.width - menu.width)
            else if (data.x >= 0)
                compare(menu.x, data.x)
            if (data.bottom)
                compare(menu.y, stage.height - menu.height)
            menu.deactivate()
        }

        function test_displayFocusOptionCentresTheFirstEntry() {
            var menu = filledMenu()
            menu.displayFocusOption(500, 400)
            var first = entry(menu, 0)
            var centre = first.mapToItem(stage, first.width / 2, first.height / 2)
            fuzzyCompare(centre.x, 500, 1)
            fuzzyCompare(centre.y, 400, 1)
            menu.deactivate()
        }

        function test_submenuOpensRightOfItsEntryAndForwardsTheChoice() {
            var menu = filledMenu()
            var sub = menu.addSubmenu("Recent")
            sub.addOption("recent1", "Room one")
            menu.displayAt(100, 100)
            var opener = entry(menu, 5)
            mouseClick(opener)
            verify(sub.visible)
            fuzzyCompare(sub.x, menu.x + menu.width, 1)
            mouseClick(sub.entries[0])
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "recent1")
            verify(!sub.visible)
            verify(!menu.visible)
        }

        function test_submenuOpensToTheSideWithRoom_data() {
            return [
                { tag: "room on the right", atRightEdge: false, left: false },
                { tag: "at the right edge", atRightEdge: true, left: true }
            ]
        }
        function test_submenuOpensToTheSideWithRoom(data) {
            var menu = filledMenu()
            var sub = menu.addSubmenu("Language")
            sub.addOption("long", "A submenu entry wider than the menu that opens it, by far")
            menu.updateWidth()
            menu.displayAt(data.atRightEdge ? stage.width : 100, 100)
            mouseClick(entry(menu, 5))
            verify(sub.visible)
            verify(sub.x >= 0 && sub.x + sub.width <= stage.width)
            if (data.left)
                fuzzyCompare(sub.x + sub.width, menu.x, 1)
            else
                fuzzyCompare(sub.x, menu.x + menu.width, 1)
            compare(sub.y, menu.y + entry(menu, 5).y)
            menu.deactivate()
        }

        function highlightedEntries(menu) {
            return menu.entries.filter(function (e) { return e.highlighted })
        }

        // Opening one submenu after another and moving on: one entry lit per menu.
        function test_oneEntryHighlightedAtATime() {
            var menu = filledMenu()
            var first = menu.addSubmenu("First")
            first.addOption("a", "Alpha")
            first.addOption("b", "Beta")
            var second = menu.addSubmenu("Second")
            second.addOption("c", "Gamma")
            menu.displayAt(100, 100)
            mouseClick(entry(menu, 5))
            compare(highlightedEntries(menu), [entry(menu, 5)])
            mouseClick(entry(menu, 6))
            verify(!first.visible)
            compare(highlightedEntries(menu), [entry(menu, 6)])
            mouseMove(second.entries[0])
            compare(highlightedEntries(second), [second.entries[0]])
            // The open submenu's entry stays lit while the mouse is in the submenu.
            compare(highlightedEntries(menu), [entry(menu, 6)])
            mouseMove(entry(menu, 1))
            compare(highlightedEntries(menu), [entry(menu, 1)])
            mouseMove(entry(menu, 2))
            compare(highlightedEntries(menu), [entry(menu, 2)])
            // Shown again elsewhere, away from the mouse: nothing lit.
            menu.deactivate()
            menu.displayAt(900, 500)
            compare(highlightedEntries(menu), [])
            menu.deactivate()
        }

        function test_clickElsewhereDeactivates() {
            var menu = filledMenu()
            var sub = menu.addSubmenu("More")
            sub.addOption(7, "Seven")
            menu.displayAt(100, 100)
            mouseClick(entry(menu, 5))
            verify(sub.visible)
            testWindow.deactivateAll()
            verify(!menu.visible)
            verify(!sub.visible)
        }

        function test_clearOptions() {
            var menu = filledMenu()
            menu.clearOptions()
            compare(menu.entries.length, 0)
            menu.clearOptions()
            compare(menu.entries.length, 0)
        }
    }
}
