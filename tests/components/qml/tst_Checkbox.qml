import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/common"

// Check boxes alone and in groups.
Item {
    TestMainWindow {
        id: testWindow

        Checkbox.Group {
            id: radio
            name: "radio"
        }
        Checkbox.Group {
            id: free
            name: "free"
            // Any combination.
            fn_behaviour: function (id) {}
        }

        Row {
            x: 50
            y: 50
            spacing: 20
            Checkbox { id: r1; group: radio }
            Checkbox { id: r2; group: radio }
            Checkbox { id: r3; group: radio }
            Checkbox { id: f1; group: free }
            Checkbox { id: f2; group: free }
            Checkbox { id: single }
        }
    }

    SignalSpy {
        id: radioUpdates
        target: radio
        signalName: "updated"
    }
    SignalSpy {
        id: freeUpdates
        target: free
        signalName: "updated"
    }

    TestCase {
        name: "Checkbox"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            radio.uncheck_all()
            free.uncheck_all()
            single.checked = false
            single.enabled = true
            single.clickable = true
            radioUpdates.clear()
            freeUpdates.clear()
        }

        function test_boxesAreNumberedFromOne() {
            compare([r1.group_id, r2.group_id, r3.group_id], [1, 2, 3])
            compare([f1.group_id, f2.group_id], [1, 2])
        }

        function test_clickTogglesAndLooksChecked() {
            mouseClick(single)
            verify(single.checked)
            compare(single.color, Theme.components.checkbox.checked.bg)
            mouseClick(single)
            verify(!single.checked)
            compare(single.color, Theme.components.checkbox.unchecked.bg)
        }

        function test_disabledOrNotClickableDoesNotToggle_data() {
            return [
                { tag: "disabled", enabled: false, clickable: true },
                { tag: "not clickable", enabled: true, clickable: false }
            ]
        }
        function test_disabledOrNotClickableDoesNotToggle(data) {
            single.enabled = data.enabled
            single.clickable = data.clickable
            mouseClick(single)
            verify(!single.checked)
            if (!data.enabled)
                compare(single.color, Theme.components.checkbox.disabled.bg)
        }

        // One checked at a time, and updated once per click that changes anything.
        function test_radioBehaviour() {
            mouseClick(r1)
            compare(radio.get_checked_id(), 1)
            compare(radioUpdates.count, 1)
            mouseClick(r3)
            verify(!r1.checked && !r2.checked && r3.checked)
            compare(radio.count_checked(), 1)
            compare(radio.get_checked_id(), 3)
            compare(radioUpdates.count, 2)
            // Clicking the checked box keeps it checked: nothing changed.
            mouseClick(r3)
            verify(r3.checked)
            compare(radioUpdates.count, 2)
        }

        function test_groupFunctions() {
            compare(radio.get_checked_id(), -1)
            radio.setCheckbox(2, true)
            verify(r2.checked)
            verify(radio.is_checked(2))
            compare(radioUpdates.count, 0)
            radio.check_all()
            compare(radio.count_checked(), 3)
            radio.uncheck_all()
            compare(radio.count_checked(), 0)
            compare(radioUpdates.count, 0)
            radio.click(1)
            verify(r1.checked)
            compare(radioUpdates.count, 1)
        }

        function test_customBehaviourKeepsOthers() {
            mouseClick(f1)
            mouseClick(f2)
            verify(f1.checked && f2.checked)
            compare(free.count_checked(), 2)
            compare(freeUpdates.count, 2)
        }
    }
}
