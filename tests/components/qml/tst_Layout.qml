import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import "qrc:/common"

// LinearLayout and the scroll bar.
Item {
    TestMainWindow {
        id: testWindow

        LinearLayout {
            id: column
            width: 200
            height: 100
            padding: 10

            Rectangle { id: a; width: 50; height: 40; color: "red" }
            Rectangle { id: b; width: 80; height: 40; color: "green"; visible: false }
            Rectangle { id: c; width: 60; height: 40; color: "blue" }
        }

        RoundScrollBar {
            id: scrollBar
            x: 210
            scrollable: column.flickable
        }

        LinearLayout {
            id: row
            y: 300
            width: 100
            height: 50
            horizontal: true

            Repeater {
                model: 5
                Rectangle { width: 40; height: 30; color: "grey" }
            }
        }
    }

    SignalSpy {
        id: updates
        target: column
        signalName: "updated"
    }

    TestCase {
        name: "Layout"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            b.visible = false
            column.padding = 10
            column.setY(0)
            row.setX(0)
            tryCompare(b, "visible", false)
        }

        function test_hiddenChildLeavesNoGap() {
            tryCompare(c, "y", 50)
            compare(a.y, 0)
            compare(column.implicitHeight, 90)
        }

        function test_showingAChildLaysOutAgain() {
            updates.clear()
            b.visible = true
            // On the next turn of the event loop.
            compare(c.y, 50)
            tryCompare(c, "y", 100)
            compare(b.y, 50)
            compare(updates.count, 1)
            compare(column.implicitHeight, 140)
            compare(column.implicitWidth, 80)
        }

        function test_paddingLaysOutAtOnce() {
            column.padding = 0
            compare(c.y, 40)
        }

        function test_scrollIsClampedToTheContent() {
            b.visible = true
            tryCompare(column, "implicitHeight", 140)
            compare(column.bottomScrollSpace, 40)
            column.scroll(0, 25)
            compare(column.topScrollSpace, 25)
            compare(column.bottomScrollSpace, 15)
            column.scroll(0, 1000)
            compare(column.topScrollSpace, 40)
            compare(column.bottomScrollSpace, 0)
            column.scroll(0, -1000)
            compare(column.topScrollSpace, 0)
        }

        function test_horizontalLayoutScrollsSideways() {
            compare(row.implicitWidth, 200)
            compare(row.rightScrollSpace, 100)
            row.scroll(30, 0)
            compare(row.leftScrollSpace, 30)
            compare(row.rightScrollSpace, 70)
        }

        // Shown only while the content is longer; a click on the track
        // centres the handle there.
        function test_scrollBarFollowsAndMovesTheContent() {
            compare(scrollBar.visible, false)
            b.visible = true
            tryCompare(scrollBar, "visible", true)
            mouseClick(scrollBar, scrollBar.width / 2, scrollBar.height - 1)
            compare(column.bottomScrollSpace, 0)
            mouseClick(scrollBar, scrollBar.width / 2, 0)
            compare(column.topScrollSpace, 0)
        }
    }
}
