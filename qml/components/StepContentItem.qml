import QtQuick
import "qrc:/common"

// The body of a step: Return goes on, Escape closes a dismissable dialogue.
FocusScope {
    id: content

    // Set by the dialogue that shows it.
    property Item dialogue: null

    Keys.onReturnPressed: (event) => {
        if (dialogue)
            dialogue.next()
        event.accepted = true
    }
    Keys.onEscapePressed: (event) => {
        if (dialogue && dialogue.dismissable)
            dialogue.close()
        event.accepted = true
    }

    FocusReceiver {
        target: content
        priority: 10
        focusRequested: content.visible
    }
}
