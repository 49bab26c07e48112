import QtQuick

// The buttons of a message dialogue, classic or home view: which exist, the
// half second after the dialogue appears in which they ignore clicks (meant
// for what was there before), and what a click does.
QtObject {
    id: messageButtons

    // The dialogue: noActionAdded, autoAddedButton, removing, buttonPressed
    // and remove.
    property Item owner: null
    property var buttons: []
    property bool enabled: false

    property Timer lock: Timer {
        interval: 500
        running: true
        onTriggered: messageButtons.enabled = true
    }

    function add(button) {
        buttons = buttons.concat([button])
        return button
    }

    // The first button marked as the cancel button; null when there is none.
    function cancelButton() {
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].cancel)
                return buttons[i]
        }
        return null
    }

    function press(index) {
        if (index >= 0 && index < buttons.length)
            buttons[index].press()
    }

    // An automatic button of a dialogue with actions only closes it; any
    // other tells the caller its key first.
    function clicked(button) {
        if (!enabled || owner.removing)
            return
        if (!owner.noActionAdded && owner.autoAddedButton) {
            owner.remove()
            return
        }
        owner.buttonPressed(button.key)
        owner.remove()
    }

    function destroyAll() {
        for (var i = 0; i < buttons.length; ++i)
            buttons[i].destroy()
        buttons = []
    }

    // A text argument as the dialogues store it: "" for a missing one.
    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }
}
