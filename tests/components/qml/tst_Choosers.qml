import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTest 1.0
import "qrc:/common"

// Drop-down lists, the compact chooser and the address history.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component {
        id: dropdownComponent
        Dropdown {
            x: 100
            y: 100
        }
    }
    Component {
        id: dropOptionsComponent
        DropOptions {
            x: 400
            y: 100
        }
    }
    Component {
        id: editorComponent
        Item {
            property alias editor: editor
            property alias history: history
            DesktopTextField {
                id: editor
                x: 700
                y: 100
                visible: false
            }
            AutoCompletePopup {
                id: history
                x: 700
                y: 150
                textEditor: editor
                settingsKey: "ipAddressHistory"
            }
        }
    }

    SignalSpy {
        id: selected
        signalName: "itemSelected"
    }
    SignalSpy {
        id: optionClicks
        signalName: "optionClicked"
    }

    TestCase {
        name: "Choosers"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
        }

        function cleanup() {
            selected.clear()
            optionClicks.clear()
            Session.setSetting("ipAddressHistory", "")
        }

        function test_dropdownChoosesAndCollapses() {
            var d = createTemporaryObject(dropdownComponent, stage)
            selected.target = d
            d.addOption(1, "First")
            d.addOption(2, "Second")
            d.addOption(3, "Third")
            d.selectedId = 1
            compare(d.selectedText, "First")
            mouseClick(d)
            verify(d.expanded)
            waitForRendering(d)
            // The chosen option is left out of the list: the first row is "Second".
            mouseClick(d, d.width / 2, d.height + d.rowHeight / 2 + 1)
            verify(!d.expanded)
            compare(selected.count, 1)
            compare(selected.signalArguments[0][0], 2)
            compare(d.selectedId, 2)
            mouseClick(d)
            mouseClick(d)
            verify(!d.expanded)
            compare(selected.count, 1)
        }

        function test_dropOptions() {
            var calls = []
            var c = createTemporaryObject(dropOptionsComponent, stage, {
                options: [
                    { text: "Small", hash: "s", onClick: function () { calls.push("s") } },
                    { text: "Large", hash: "l", onClick: function () { calls.push("l") } },
                    { text: "Huge", hash: "h", enabled: false }
                ]
            })
            optionClicks.target = c
            compare(c.items.length, 3)
            compare(c.currentItemIndex, 0)
            compare(c.findIndex("l"), 1)
            compare(c.findIndex("nothing"), -1)
            verify(!c.items[1].visible)
            mouseClick(c.items[0])
            verify(c.expanded)
            compare(testWindow.deactivationItems.indexOf(c), 0)
            mouseClick(c.items[1])
            verify(!c.expanded)
            compare(c.currentItemIndex, 1)
            compare(optionClicks.count, 1)
            compare(optionClicks.signalArguments[0][0], 1)
            compare(calls, ["l"])
            compare(testWindow.deactivationItems.length, 0)
            // A disabled option is not chosen.
            mouseClick(c.items[1])
            verify(c.expanded)
            mouseClick(c.items[2])
            compare(c.currentItemIndex, 1)
            testWindow.deactivateAll()
            verify(!c.expanded)
        }

        function test_historyKeepsTenMostRecentFirst() {
            var holder = createTemporaryObject(editorComponent, stage)
            var h = holder.history
            for (var i = 1; i <= 12; ++i)
                h.save("10.0.0." + i)
            compare(h.history.length, 10)
            compare(h.history[0], "10.0.0.12")
            compare(h.history[9], "10.0.0.3")
            h.save("10.0.0.5")
            compare(h.history.length, 10)
            compare(h.history[0], "10.0.0.5")
            compare(h.history.filter(function (e) { return e === "10.0.0.5" }).length, 1)
            // Stored as one text under its key, read back by a new popup.
            compare(String(Session.getSetting("ipAddressHistory", "")).split(";")[0], "10.0.0.5")
            var again = createTemporaryObject(editorComponent, stage)
            compare(again.history.history, h.history)
        }

        // The classic address box and the home view's address field keep one list.
        function test_twoEditorsOnOneKeyKeepEachOthersEntries() {
            Session.setSetting("ipAddressHistory", "")
            var first = createTemporaryObject(editorComponent, stage)
            var second = createTemporaryObject(editorComponent, stage)
            first.history.save("10.0.0.1")
            second.history.save("10.0.0.2")
            first.history.save("10.0.0.3")
            compare(Session.getSetting("ipAddressHistory", ""), "10.0.0.3;10.0.0.2;10.0.0.1")
            second.editor.visible = true
            compare(second.editor.text, "10.0.0.3")
        }

        function test_editorShownGetsTheMostRecentSelected() {
            Session.setSetting("ipAddressHistory", "192.168.1.20;10.0.0.1")
            var holder = createTemporaryObject(editorComponent, stage)
            holder.editor.visible = true
            compare(holder.editor.text, "192.168.1.20")
            compare(holder.editor.selectedText, "192.168.1.20")
        }

        function test_oneSuggestionFillsTheUntypedRest() {
            Session.setSetting("ipAddressHistory", "192.168.1.20;10.0.0.1;10.0.0.2")
            var holder = createTemporaryObject(editorComponent, stage)
            var editor = holder.editor
            editor.visible = true
            editor.forceActiveFocus()
            editor.text = ""
            holder.history.typedLength = 0
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_9)
            compare(editor.text, "192.168.1.20")
            compare(editor.selectedText, "2.168.1.20")
            verify(!holder.history.visible)
            // A deleted character is not filled in again.
            keyClick(Qt.Key_Backspace)
            compare(editor.text, "19")
        }

        function test_severalSuggestionsAreChosenFromTheList() {
            Session.setSetting("ipAddressHistory", "10.0.0.1;10.0.0.2;192.168.1.20")
            var holder = createTemporaryObject(editorComponent, stage)
            var editor = holder.editor
            var h = holder.history
            editor.visible = true
            editor.forceActiveFocus()
            editor.text = ""
            h.typedLength = 0
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_0)
            verify(h.visible)
            compare(h.shownSuggestions, ["10.0.0.1", "10.0.0.2"])
            verify(!h.applySuggestion())
            h.selectNextSuggestion()
            h.selectNextSuggestion()
            h.selectNextSuggestion()
            compare(h.selectedIndex, 0)
            h.selectPreviousSuggestion()
            compare(h.selectedIndex, 1)
            verify(h.applySuggestion())
            compare(editor.text, "10.0.0.2")
            verify(!h.visible)
        }
    }
}
