import QtQuick
import QtTest
import BrightTheme 1.0
import HomeviewDarkTheme 1.0
import TamselTypes 1.0
import TamselTest 1.0
import TestSupport 1.0
import "qrc:/qml/views/homeview/support"

// The dialogue that follows a soundscape export, over a stand-in control
// whose status and progress the cases set.
Item {
    QtObject {
        id: standIn
        property real progress: 0
        property int task: SoundscapeControlTask.Export
        property int status: SoundscapeControlStatus.Running
        property int cancels: 0
        function cancelCurrentTask() { ++cancels }
    }

    TestMainWindow {
        id: testWindow
        ExportSoundscapeDialogue {
            id: dialogue
            control: standIn
        }
    }

    TestCase {
        name: "ExportSoundscapeDialogue"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            dialogue.start()
        }
        function cleanupTestCase() {
            dialogue.close()
            BrightTheme.setTheme()
        }

        function test_textsAndButtonsFollowTheStatus_data() {
            return [
                { tag: "running", status: SoundscapeControlStatus.Running, progress: 0.5,
                  text: "This may take a few minutes...", label: "50% complete",
                  cancel: true, done: false },
                { tag: "rounded", status: SoundscapeControlStatus.Running, progress: 0.1234,
                  text: "This may take a few minutes...", label: "12% complete",
                  cancel: true, done: false },
                { tag: "stopping", status: SoundscapeControlStatus.Stopping, progress: 0.6,
                  text: "This may take a few minutes...", label: "Stopping...",
                  cancel: false, done: false },
                { tag: "succeeded", status: SoundscapeControlStatus.Succeeded, progress: 1,
                  text: "Your soundscape is ready", label: "100% complete",
                  cancel: false, done: true }
            ]
        }
        function test_textsAndButtonsFollowTheStatus(data) {
            standIn.status = data.status
            standIn.progress = data.progress
            compare(findNamed(dialogue, "title").text, "Exporting soundscape")
            compare(findNamed(dialogue, "exportText").text, data.text)
            compare(findNamed(dialogue, "exportProgress").text, data.label)
            compare(findNamed(dialogue, "exportProgress").value, data.progress)
            compare(findNamed(dialogue, "cancelButton").enabled, data.cancel)
            compare(findNamed(dialogue, "doneButton").enabled, data.done)
            verify(!findNamed(dialogue, "closeButton").visible)
        }

        function test_cancelAsksTheControlAndDoneCloses() {
            standIn.status = SoundscapeControlStatus.Running
            standIn.progress = 0.5
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "soundscape-export")
            const cancels = standIn.cancels
            mouseClick(findNamed(dialogue, "cancelButton"))
            compare(standIn.cancels, cancels + 1)

            standIn.status = SoundscapeControlStatus.Succeeded
            standIn.progress = 1
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "soundscape-export-done")
            mouseClick(findNamed(dialogue, "doneButton"))
            verify(!dialogue.visible)
            dialogue.start()
        }
    }
}
