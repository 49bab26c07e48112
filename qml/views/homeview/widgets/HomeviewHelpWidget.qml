import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Account 1.0
import Homeview 1.0 as HV
import "../components"

// The menu bar's "Help": the start guide, the log folder and the export of
// the active soundscape's project.
Item {
    id: widget

    property var account: Account
    property Item menuParent: Window.window ? Window.window.contentItem : widget
    property url startGuideAddress: "https://support.tamsel.invalid/start-guide"
    // Opens a web address or folder; tests put their own in.
    property var openUrl: function (url) { Qt.openUrlExternally(url) }
    readonly property var soundscape: account.activeSoundscape
    readonly property bool canExport: !!soundscape && soundscape.hasProject === true
    readonly property alias menu: menu
    readonly property alias button: button
    readonly property alias exportDialogue: exportDialogue

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function rebuild() {
        menu.clearOptions()
        menu.addOption("learnMore", qsTr("Learn more about soundscapes"), {enabled: false})
        menu.addOption("startGuide", qsTr("Tamsel Kestro Start Guide"))
        menu.addOption("logDirectory", qsTr("Open application log directory"))
        menu.addOption("export", qsTr("Export soundscape project"), {enabled: canExport})
    }

    function open() {
        rebuild()
        menu.updateWidth()
        const right = button.mapToItem(menu.parent, button.width, button.height)
        menu.displayAt(right.x - menu.width, right.y)
    }

    function choose(id) {
        switch (id) {
        case "startGuide": openUrl(startGuideAddress); break
        case "logDirectory": openUrl(account.logDirectory); break
        case "export": showExportDialogue(); break
        }
    }

    function showExportDialogue() {
        if (!canExport)
            return
        exportDialogue.currentFolder = account.defaultExportFolder
        exportDialogue.selectedFile = exportFileUrl()
        exportDialogue.open()
    }

    // The suggested file in the export folder, named for the soundscape.
    function exportFileUrl() {
        const folder = String(account.defaultExportFolder).replace(/\/+$/, "")
        return folder + "/" + encodeURIComponent(qsTr("soundscape_%1").arg(soundscape ? soundscape.name : ""))
    }

    function exportTo(url) {
        return account.exportActiveSoundscapeProject(url)
    }

    HomeviewButton {
        id: button
        objectName: "helpButton"
        text: qsTr("Help")
        style: HV.ButtonStyle.NeutralTertiary
        size: HV.ButtonSize.Small
        onClicked: menu.visible ? menu.deactivate() : widget.open()
    }

    HomeviewPopupMenu {
        id: menu
        objectName: "helpMenu"
        parent: widget.menuParent
        onItemClicked: (id) => widget.choose(id)
    }

    FileDialog {
        id: exportDialogue
        objectName: "exportProjectDialogue"
        title: qsTr("Export soundscape project")
        acceptLabel: qsTr("Save")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Kestro project files (*.kestroproject)"), qsTr("All files (*)")]
        onAccepted: widget.exportTo(selectedFile)
    }
}
