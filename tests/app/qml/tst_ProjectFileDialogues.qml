import QtQuick
import QtTest
import AppTestHooks 1.0
import Session 1.0
import TamselTypes 1.0
import TestSupport 1.0

// The main window's project file dialogues, driven through their accept and
// reject paths, and the unsaved-work question that leads to them.
Item {
    id: root

    TestCase {
        id: test
        name: "ProjectFileDialogues"
        when: windowShown

        property var window: null

        function init() {
            AppTestHooks.setHomeviewMode(false)
            const component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            tryVerify(function () { return window.contentItem.width === 1600 })
            window.framed = true
            verify(window.frame)
        }

        function cleanup() {
            window.destroy()
            window = null
            wait(0)
        }

        function spy(signalName) {
            const s = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            s.target = window
            s.signalName = signalName
            return s
        }

        function test_filtersTitleAndFolder_data() {
            return [
                {tag: "save", show: "showSaveDialogue", dialogue: "saveDialogue"},
                {tag: "load", show: "showLoadDialogue", dialogue: "loadDialogue"},
            ]
        }
        function test_filtersTitleAndFolder(data) {
            verify(!window.projectFileDialogues, "made on first use")
            window.setProjectsFolder("file:///tmp/my%20projects")
            window[data.show]()
            const dialogue = window.projectFileDialogues[data.dialogue]
            tryVerify(function () { return dialogue.visible })
            compare(dialogue.title, "Choose project file")
            compare(dialogue.nameFilters, ["Kestro project files (*.kestroproject)", "All files (*)"])
            compare(dialogue.selectedNameFilter.index, 0)
            compare(dialogue.currentFolder.toString(), "file:///tmp/my%20projects")
            // A plain path from the settings becomes a URL.
            window.setProjectsFolder("/tmp/other")
            compare(dialogue.currentFolder.toString(), "file:///tmp/other")
            dialogue.reject()
            tryVerify(function () { return !dialogue.visible })
        }

        function test_acceptAndRejectReachTheSignals() {
            const saveAs = spy("saveProjectAs")
            const aborted = spy("saveAborted")
            const load = spy("loadProject")
            window.setProjectsFolder("/tmp")

            window.showSaveDialogue()
            const save = window.projectFileDialogues.saveDialogue
            tryVerify(function () { return save.visible })
            verify(TestSupport.grabToArtefact(window, "ProjectFileDialogues-save") !== "")
            save.selectedFile = "file:///tmp/my%20projects/Room.kestroproject"
            save.accept()
            compare(saveAs.count, 1)
            compare(saveAs.signalArguments[0][0], "file:///tmp/my%20projects/Room.kestroproject")
            compare(aborted.count, 0)

            window.showSaveDialogue()
            tryVerify(function () { return save.visible })
            save.reject()
            compare(aborted.count, 1)
            compare(saveAs.count, 1)

            window.showLoadDialogue()
            const open = window.projectFileDialogues.loadDialogue
            tryVerify(function () { return open.visible })
            open.selectedFile = "file:///tmp/Room.kestroproject"
            open.accept()
            compare(load.count, 1)
            compare(load.signalArguments[0][0], "file:///tmp/Room.kestroproject")
            window.showLoadDialogue()
            tryVerify(function () { return open.visible })
            open.reject()
            compare(load.count, 1)
            compare(aborted.count, 1, "cancelling a load aborts no save")
        }

        function test_theUnsavedWorkQuestion() {
            const dialogue = window.showDialogue(MessageId.Unsaved_work_warning, {}, false, -1)
            verify(dialogue)
            wait(400)
            verify(TestSupport.grabToArtefact(window, "ProjectFileDialogues-unsaved-work") !== "")
        }
    }
}
