import QtQuick
import QtTest
import App 1.0
import FocusManager 1.0
import TamselTest 1.0
import TestSupport 1.0
import "qrc:/common"

// Which item owns the keyboard focus: the focus manager's stack of receivers
// and the receiver element.
Item {
    TestMainWindow {
        id: testWindow

        Column {
            x: 20
            y: 20
            spacing: 10
            Repeater {
                id: fields
                model: 4
                Rectangle {
                    width: 300
                    height: 40
                    color: activeFocus ? "#9fd3ff" : "white"
                    border.color: "#406080"
                    Text {
                        anchors.centerIn: parent
                        text: "target " + index + (parent.activeFocus ? " (focus)" : "")
                    }
                }
            }
        }

        FocusReceiver {
            id: element
            target: null
        }
    }

    Component {
        id: receiverComponent
        QtObject {
            property int priority: 0
            property Item target: null
        }
    }

    TestCase {
        id: testCase
        name: "FocusManager"
        when: windowShown

        function receiver(priority, target) {
            return createTemporaryObject(receiverComponent, testCase,
                                         { priority: priority, target: target })
        }
        function target(index) {
            return fields.itemAt(index)
        }

        function initTestCase() {
            // Activation arrives later than the flag says.
            testWindow.requestActivate()
            tryVerify(() => testWindow.activeFocusItem !== null)
        }

        function cleanup() {
            element.focusRequested = false
            element.priority = 0
            while (FocusManager.receivers.length > 0)
                FocusManager.deregisterFocusReceiver(FocusManager.receivers[0])
            for (let i = 0; i < 4; ++i)
                target(i).focus = false
        }

        function test_aLowerPriorityWaitsBelowTheHolder() {
            const first = receiver(0, target(0))
            const high = receiver(5, target(1))
            const later = receiver(0, target(2))
            FocusManager.registerFocusReceiver(first)
            verify(target(0).activeFocus)
            FocusManager.registerFocusReceiver(high)
            verify(target(1).activeFocus)
            verify(!target(0).focus)
            FocusManager.registerFocusReceiver(later)
            compare(FocusManager.receivers, [first, later, high])
            verify(target(1).activeFocus)

            // The holder goes and nothing has focus: the later 0 takes it.
            FocusManager.deregisterFocusReceiver(high)
            verify(!target(1).focus)
            compare(App.activeFocusItem, target(2))
            compare(FocusManager.receivers, [first, later])

            FocusManager.deregisterFocusReceiver(high) // not on the stack: nothing
            compare(FocusManager.receivers, [first, later])
        }

        function test_anEqualPriorityTakesTheFocus() {
            const first = receiver(3, target(0))
            const second = receiver(3, target(1))
            FocusManager.registerFocusReceiver(first)
            FocusManager.registerFocusReceiver(second)
            verify(target(1).activeFocus)
            compare(FocusManager.receivers, [first, second])
        }

        function test_focusElsewhereIsLeftAlone() {
            const first = receiver(0, target(0))
            const high = receiver(5, target(1))
            FocusManager.registerFocusReceiver(first)
            FocusManager.registerFocusReceiver(high)
            // The user moves the focus elsewhere, then the holder goes.
            target(3).forceActiveFocus()
            FocusManager.deregisterFocusReceiver(high)
            compare(App.activeFocusItem, target(3))
            verify(!target(0).activeFocus)
        }

        function test_aReceiverWithoutTargetHoldsItsPlace() {
            const none = receiver(0, null)
            FocusManager.registerFocusReceiver(none)
            compare(FocusManager.receivers, [none])
            FocusManager.focusChangedListener()
            compare(App.activeFocusItem, testWindow.contentItem)
        }

        function test_theElementRegistersWhileItsTargetCanTakeFocus() {
            element.focusRequested = true
            compare(FocusManager.receivers, [], "no target")
            element.target = target(3)
            compare(FocusManager.receivers, [element])
            verify(target(3).activeFocus)
            TestSupport.grabToArtefact(testWindow, "FocusManager")

            target(3).visible = false
            compare(FocusManager.receivers, [])
            target(3).visible = true
            compare(FocusManager.receivers, [element])
            target(3).enabled = false
            compare(FocusManager.receivers, [])
            target(3).enabled = true

            // A new priority places it anew.
            const high = receiver(5, target(0))
            FocusManager.registerFocusReceiver(high)
            compare(FocusManager.receivers, [element, high])
            element.priority = 7
            compare(FocusManager.receivers, [high, element])
            verify(target(3).activeFocus)

            element.focusRequested = false
            compare(FocusManager.receivers, [high])
        }
    }
}
