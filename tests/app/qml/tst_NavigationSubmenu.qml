import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/qml/components"

// The breadcrumb menu below a navigation point: options, nested menus,
// selection through the levels, the shared most recent click and where the
// options are placed around the anchor.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: boundary
            width: 1200
            height: 400

            NavigationSubmenu {
                id: menu
                x: 600
                width: 1
                boundaryItem: boundary
            }
        }
    }

    TestCase {
        name: "NavigationSubmenu"
        when: windowShown

        function init() {
            BrightTheme.setTheme()
            menu.clear()
            menu.anchorX = 0
        }

        function test_selectionThroughNestedMenus() {
            menu.addOption("a", "Alpha")
            const nested = menu.addSubmenu("b", "Beta")
            nested.addOption("b1", "One")
            const deeper = nested.addSubmenu("b2", "Two")
            deeper.addOption("b2x", "Deep")
            compare(menu.currentSelection, null)

            verify(menu.select("b2x"))
            compare(menu.options[menu.selectedIndex].optionId, "b")
            compare(nested.options[nested.selectedIndex].optionId, "b2")
            compare(deeper.options[deeper.selectedIndex].optionId, "b2x")
            compare(menu.currentSelection, "b2x")
            compare(nested.currentSelection, "b2x")

            verify(!menu.select("missing"))
            compare(menu.currentSelection, "b2x")
            verify(menu.select("a"))
            compare(menu.currentSelection, "a")
            verify(menu.select(null))
            compare(menu.currentSelection, null)
            compare(menu.selectedIndex, -1)
        }

        function test_clicksAreSharedAcrossLevels() {
            menu.addOption("a", "Alpha")
            const nested = menu.addSubmenu("b", "Beta")
            const inner = nested.addOption("b1", "One")
            const clicked = []
            menu.clickedOption.connect(function (id) { clicked.push(id) })
            verify(menu.select("b"))
            wait(250) // the nested menu shows once the options stop moving
            verify(nested.visible)
            mouseClick(inner)
            compare(nested.currentSelection, "b1")
            compare(menu.currentSelection, "b1")
            compare(menu.mostRecentClick, "b1")
            compare(nested.mostRecentClick, "b1")
            mouseClick(menu.options[0])
            compare(clicked, ["a"])
            compare(menu.mostRecentClick, "a")
            compare(nested.mostRecentClick, "a")
            verify(!nested.visible)
        }

        function test_optionsAreCentredOnTheAnchorOrOnTheSelection() {
            for (let i = 0; i < 3; ++i)
                menu.addOption("o" + i, "Option " + i)
            wait(250)
            const middle = menu.options[1]
            fuzzyCompare(middle.x + middle.width / 2, 0, 1)
            verify(menu.options[0].x + menu.options[0].width <= middle.x)
            verify(menu.select("o2"))
            wait(250)
            fuzzyCompare(menu.options[2].x + menu.options[2].width / 2, 0, 1)
            verify(menu.options[1].x + menu.options[1].width <= menu.options[2].x)
        }

        function test_optionsStayLeftOfTheBoundary() {
            for (let i = 0; i < 5; ++i)
                menu.addOption("o" + i, "Option " + i)
            // Close to the right edge: the centre moves right so that the
            // last option still ends inside.
            menu.anchorX = 1200 - 600 - 2 * menu.options[0].width
            menu.arrange()
            wait(250)
            const last = menu.options[4]
            verify(menu.mapToItem(boundary, last.x + last.width, 0).x
                   <= boundary.width - menu.boundaryMargin + 1,
                   "the last option ends inside the boundary")
        }

        function test_clearDestroysEveryOption() {
            menu.addOption("a", "Alpha")
            menu.addSubmenu("b", "Beta").addOption("b1", "One")
            menu.select("b1")
            menu.clear()
            compare(menu.options.length, 0)
            compare(menu.currentSelection, null)
            menu.addOption("c", "Gamma")
            verify(menu.select("c"))
        }
    }
}
