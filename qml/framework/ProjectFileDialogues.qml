import QtQuick
import QtQuick.Dialogs

// The project file dialogues of the main window: they hand the chosen file's
// URL to the window's signals; the controller turns it into a local path.
Item {
    id: dialogues

    required property var mainWindow
    // A URL ("file:///…") or a plain absolute path.
    property string folder: mainWindow.projectsFolder
    readonly property url folderUrl: folder.length === 0 || folder.startsWith("file:")
                                     ? folder : "file://" + folder
    readonly property var nameFilters: [dt(qsTr("Kestro project files")) + " (*.kestroproject)",
                                        dt(qsTr("All files")) + " (*)"]
    readonly property string title: dt(qsTr("Choose project file"))
    property alias saveDialogue: saveDialogue
    property alias loadDialogue: loadDialogue

    function dt(text) {
        return mainWindow.dt(text)
    }

    FileDialog {
        id: saveDialogue
        objectName: "saveProjectDialogue"
        fileMode: FileDialog.SaveFile
        title: dialogues.title
        nameFilters: dialogues.nameFilters
        currentFolder: dialogues.folderUrl
        defaultSuffix: "kestroproject"
        acceptLabel: dialogues.dt(qsTr("Save"))
        onAccepted: dialogues.mainWindow.saveProjectAs(selectedFile.toString())
        onRejected: dialogues.mainWindow.saveAborted()
    }

    FileDialog {
        id: loadDialogue
        objectName: "loadProjectDialogue"
        fileMode: FileDialog.OpenFile
        title: dialogues.title
        nameFilters: dialogues.nameFilters
        currentFolder: dialogues.folderUrl
        onAccepted: dialogues.mainWindow.loadProject(selectedFile.toString())
    }
}
