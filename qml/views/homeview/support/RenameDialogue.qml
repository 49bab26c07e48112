import QtQuick
import Account 1.0
import "../components"

// Renames a soundscape or a room of the account; the name it opens with is
// the current one, and confirming it unchanged leaves the records alone.
HomeviewTextInputDialogue {
    id: dialogue

    // Tests hand in their own account.
    property var account: Account
    property bool room: false
    property string uuid
    readonly property string currentName: {
        if (uuid === "")
            return ""
        const record = room ? account.getRoomData(uuid) : account.soundscapeMap[uuid]
        return record && record.name !== undefined ? String(record.name) : ""
    }

    title: qsTr("Renaming \"%1\"").arg(currentName)
    confirmText: qsTr("Save")
    label: room ? qsTr("Room name") : qsTr("Soundscape name")

    function initialise() {
        initialText = currentName
        text = initialText
    }
    function cleanup() {
        uuid = ""
    }

    onTextConfirmed: (typed) => {
        const name = typed.trim()
        if (name === currentName)
            return
        if (room)
            account.renameRoom(uuid, name)
        else
            account.renameSoundscape(uuid, name)
    }
}
