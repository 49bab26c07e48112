pragma Singleton
import QtQuick
import App 1.0

// Decides which item owns the keyboard focus: a stack of focus receivers
// (objects with an int `priority` and an Item `target`) ordered by ascending
// priority, whose top holds the focus.
QtObject {
    property var receivers: []

    function registerFocusReceiver(receiver) {
        if (receivers.length === 0) {
            give(receiver.target)
            receivers.push(receiver)
            return
        }
        var top = receivers[receivers.length - 1]
        if (receiver.priority >= top.priority) {
            take(top.target)
            give(receiver.target)
            receivers.push(receiver)
            return
        }
        // After every receiver of equal priority, without any focus change.
        var index = 0
        while (index < receivers.length && receivers[index].priority <= receiver.priority)
            ++index
        receivers.splice(index, 0, receiver)
    }

    function deregisterFocusReceiver(receiver) {
        var index = receivers.indexOf(receiver)
        if (index < 0)
            return
        receivers.splice(index, 1)
        take(receiver.target)
        focusChangedListener()
    }

    // Called by the main window whenever the active focus item changes: focus
    // that went nowhere goes back to the top receiver.
    function focusChangedListener() {
        if (receivers.length === 0)
            return
        var top = receivers[receivers.length - 1]
        if (top.target && !anythingHasFocus())
            give(top.target)
    }

    // Focus taken from an item rests on the window's root item: that is no
    // item having it.
    function anythingHasFocus() {
        var item = App.activeFocusItem
        return item !== null && !(App.mainWindow && item === App.mainWindow.contentItem)
    }

    function give(target) {
        if (target)
            target.forceActiveFocus()
    }

    function take(target) {
        if (target)
            target.focus = false
    }
}
