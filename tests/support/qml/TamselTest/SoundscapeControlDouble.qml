import QtQuick
import TamselTypes 1.0

// Stands in for the SoundscapeControl singleton: the same calls, recorded as
// {name, uuid} (and url for an import) in `calls`, oldest first, and the state a test sets.
QtObject {
    property real progress: 0
    property int task: SoundscapeControlTask.None
    property int status: SoundscapeControlStatus.Idle
    property var calls: []
    // File URLs (as text) of projects made for the connected device.
    property var fittingProjects: []

    // Each call as it starts, for tests that look at other state then.
    signal called(string name, string uuid)

    function note(name, uuid, url) {
        const call = { "name": name, "uuid": uuid }
        if (url !== undefined)
            call.url = String(url)
        calls = calls.concat([call])
        called(name, uuid)
    }
    function lastCall() {
        return calls.length > 0 ? calls[calls.length - 1] : ({ "name": "", "uuid": "" })
    }
    function callNames() {
        return calls.map(function (call) { return call.name })
    }
    function calibrateSoundscape(uuid) { note("calibrateSoundscape", uuid) }
    function duplicateSoundscape(uuid) { note("duplicateSoundscape", uuid) }
    function removeSoundscapeFromDevice(uuid) { note("removeSoundscapeFromDevice", uuid) }
    function advancedEdit(uuid) { note("advancedEdit", uuid) }
    function exportSoundscape(uuid) { note("exportSoundscape", uuid) }
    function cancelCurrentTask() { note("cancelCurrentTask", "") }
    // Compared as URLs: the text of a URL may differ in its escapes.
    function validSoundscapeProject(url) {
        return fittingProjects.some(function (entry) { return String(Qt.url(entry)) === String(url) })
    }
    function importProjectToSoundscape(uuid, url) { note("importProjectToSoundscape", uuid, url) }
}
