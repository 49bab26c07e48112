import QtQuick

// Calls `target` once on the next turn of the event loop, however often it
// was activated before.
Timer {
    property var target: null

    function activate() {
        restart()
    }

    interval: 0
    repeat: false
    onTriggered: {
        if (typeof target === "function")
            target()
    }
}
