import QtQuick
import Translation 1.0

// Root of every view: knows the main window and translates its texts.
Item {
    // Set by the main window when it takes the view into its page stack.
    property Window window: null

    // Every translatable text of a view is written dt(qsTr("...")).
    function dt(text) {
        return Translation.dt(text)
    }

    function closeProgram() {
        if (window)
            window.closeProgram()
    }
    function showCreateRoomDialogue(preselectedDeviceId = "") {
        if (window)
            window.showCreateRoomDialogue(preselectedDeviceId)
    }
    function showCreateSoundscapeDialogue() {
        if (window)
            window.showCreateSoundscapeDialogue()
    }
    function showRenameSoundscapeDialogue(uuid) {
        if (window)
            window.showRenameSoundscapeDialogue(uuid)
    }
    function showRenameRoomDialogue(uuid) {
        if (window)
            window.showRenameRoomDialogue(uuid)
    }
}
