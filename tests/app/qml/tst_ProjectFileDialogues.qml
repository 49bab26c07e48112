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
            window.setProjectsFolder("file:///tmp")
            window[data.show]()
            const dialogue = window.projectFileDialogues[data.dialogue]
            tryVerify(function () { return dialogue.visible })
            compare(dialogue.title, "Choose project file")
            compare(dialogue.nameFilters, ["Kestro project files (*.kestroproject)", "All files (*)"])
            compare(dialogue.selectedNameFilter.index, 0)
            compare(dialogue.currentFolder.toString(), "file:///tmp")
            // A plain path from the settings becomes a URL.
            window.setProjectsFolder("/usr")
            compare(dialogue.currentFolder.toString(), "file:///usr")
            dialogue.reject()
            tryVerify(function () { return !dialogue.visible })
        }

        function test_acceptAndRejectReachTheSignals() {
            const saveAs = spy("saveProjectAs")
            const aborted = spy("saveAborted")
            const load = spy("loadProject")
            const project = AppTestHooks.makeFile("my projects", "Room.kestroproject")
            const folder = project.substring(0, project.lastIndexOf("/"))
            verify(folder.endsWith("/my%20projects"), folder)
            window.setProjectsFolder(folder)

            window.showSaveDialogue()
            const save = window.projectFileDialogues.saveDialogue
            tryVerify(function () { return save.visible })
            save.reject()
            compare(aborted.count, 1)
            save.selectedFile = folder + "/New%20room.kestroproject"
            window.showSaveDialogue()
            tryVerify(function () { return save.visible })
            wait(300)
            verify(TestSupport.grabToArtefact(window, "ProjectFileDialogues-save") !== "")
            save.accept()
            compare(saveAs.count, 1)
            // The URL's text as Qt writes it: blanks plain, the rest encoded.
            compare(saveAs.signalArguments[0][0],
                    Qt.resolvedUrl(folder + "/New%20room.kestroproject").toString())
            compare(aborted.count, 1)

            const open = window.projectFileDialogues.loadDialogue
            open.selectedFile = project
            window.showLoadDialogue()
            tryVerify(function () { return open.visible })
            open.accept()
            compare(load.count, 1)
            compare(load.signalArguments[0][0], Qt.resolvedUrl(project).toString())
            window.showLoadDialogue()
            tryVerify(function () { return open.visible })
            open.reject()
            compare(load.count, 1)
            compare(aborted.count, 1, "cancelling a load aborts no save")
        }

        function test_theUnsavedWorkQuestion() {
            const dialogue = window.showDialogue(MessageId.Unsaved_work_warning, {}, false, -1)
            verify(dialogue)
            wait(1000)
            const frame = findChild(dialogue, "dialogueFrame")
            const buttons = findChild(dialogue, "buttonRow")
            const left = buttons.mapToItem(frame, 0, 0).x
            verify(left >= 0 && left + buttons.width <= frame.width, "the buttons lie inside the frame")
            verify(TestSupport.grabToArtefact(window, "ProjectFileDialogues-unsaved-work") !== "")
        }
    }
}
