import QtQuick

// Takes the place of the SoundscapeControl singleton: it records each
// operation a home-view item starts, in order, and judges project files by
// the list the test gives it.
QtObject {
    id: standIn

    property real progress: 0
    property int task: 0
    property int status: 0
    // File URLs (as text) of projects made for the connected device.
    property var fittingProjects: []
    // {call, uuid, url} per operation, oldest first.
    property var calls: []

    // Each operation as it starts, for tests that look at other state then.
    signal called(string call, string uuid)

    function reset() {
        calls = []
    }
    function record(call, uuid, url) {
        calls = calls.concat([{call: call, uuid: uuid, url: url === undefined ? "" : String(url)}])
        called(call, uuid)
    }
    function callNames() {
        return calls.map(function (entry) { return entry.call })
    }

    function calibrateSoundscape(uuid) { record("calibrateSoundscape", uuid) }
    function advancedEdit(uuid) { record("advancedEdit", uuid) }
    function duplicateSoundscape(uuid) { record("duplicateSoundscape", uuid) }
    function exportSoundscape(uuid) { record("exportSoundscape", uuid) }
    function removeSoundscapeFromDevice(uuid) { record("removeSoundscapeFromDevice", uuid) }
    function importProjectToSoundscape(uuid, url) { record("importProjectToSoundscape", uuid, url) }
    function cancelCurrentTask() { record("cancelCurrentTask", "") }
    // Compared as URLs: the text of a URL may differ in its escapes.
    function validSoundscapeProject(url) {
        return fittingProjects.some(function (entry) { return String(Qt.url(entry)) === String(url) })
    }
}
