import QtQuick
import TamselTypes 1.0

// Stands in for the SoundscapeControl singleton: the same calls, recorded as
// {name, uuid} in `calls`, and the state a test sets.
QtObject {
    property real progress: 0
    property int task: SoundscapeControlTask.None
    property int status: SoundscapeControlStatus.Idle
    property var calls: []

    function note(name, uuid) {
        calls = calls.concat([{ "name": name, "uuid": uuid }])
    }
    function lastCall() {
        return calls.length > 0 ? calls[calls.length - 1] : ({ "name": "", "uuid": "" })
    }
    function calibrateSoundscape(uuid) { note("calibrateSoundscape", uuid) }
    function duplicateSoundscape(uuid) { note("duplicateSoundscape", uuid) }
    function removeSoundscapeFromDevice(uuid) { note("removeSoundscapeFromDevice", uuid) }
    function advancedEdit(uuid) { note("advancedEdit", uuid) }
    function exportSoundscape(uuid) { note("exportSoundscape", uuid) }
    function cancelCurrentTask() { note("cancelCurrentTask", "") }
    function validSoundscapeProject(url) { return false }
    function importProjectToSoundscape(uuid, url) { note("importProjectToSoundscape", uuid) }
}
