import QtQuick
import FocusManager 1.0

// Asks the focus manager for keyboard focus for `target` while focusRequested
// holds and the target can take it (has a parent, is visible and enabled).
Item {
    id: receiver

    property Item target: parent
    property bool focusRequested: false
    // A receiver of higher or equal priority takes the focus from the holder.
    property int priority: 0

    property bool created: false
    readonly property bool active: created && focusRequested && target !== null
                                   && target.parent !== null && target.visible && target.enabled
    property bool registered: false

    visible: false

    function update() {
        if (active && !registered) {
            registered = true
            FocusManager.registerFocusReceiver(receiver)
        } else if (!active && registered) {
            registered = false
            FocusManager.deregisterFocusReceiver(receiver)
        }
    }

    onActiveChanged: update()
    onPriorityChanged: {
        if (!registered)
            return
        FocusManager.deregisterFocusReceiver(receiver)
        FocusManager.registerFocusReceiver(receiver)
    }
    Component.onCompleted: {
        created = true
        update()
    }
    Component.onDestruction: {
        if (registered)
            FocusManager.deregisterFocusReceiver(receiver)
    }
}
