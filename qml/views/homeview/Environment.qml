import QtQuick
import Account 1.0
import App 1.0
import Designsystem 1.0
import Device 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "qrc:/qml/components"
import "components"
import "widgets"

// The rooms of the account: choose, rename, edit and delete them.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Rooms"))
    property string logTitle: "Environments"
    property string helpTitle: dt(qsTr("Environments"))
    property string helpContent
    property bool showStandardInterface: false
    property bool showMenu: false
    readonly property color textColour: Theme.views.homeview.snackbar.text
    readonly property real rem: Designsystem.rem

    signal roomDeletionRequested(string uuid)

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    // The page's regions below the menu bar: the header, then the rooms.
    HomeviewPageTemplate {
        id: template
        objectName: "pageTemplate"
        anchors.fill: parent
    }

    Item {
        id: header
        parent: template.headerItem
        anchors.fill: parent
        anchors.leftMargin: template.margins
        anchors.rightMargin: template.margins

        Text {
            objectName: "pageTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.title
            font.pixelSize: 2 * view.rem
            font.bold: true
            color: view.textColour
        }
        HomeviewButton {
            id: createRoom
            objectName: "createRoomButton"
            anchors.right: activeDevice.left
            anchors.rightMargin: 2 * view.rem
            anchors.verticalCenter: parent.verticalCenter
            style: HV.ButtonStyle.NeutralTertiary
            size: HV.ButtonSize.Small
            text: "+ " + dt(qsTr("Create room"))
            onClicked: if (App.mainWindow && App.mainWindow.showCreateRoomDialogue)
                           App.mainWindow.showCreateRoomDialogue("")
        }
        ActiveDevice {
            id: activeDevice
            objectName: "activeDevice"
            collapsed: true
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    GridView {
        id: grid
        objectName: "roomGrid"
        parent: template.bodyItem
        anchors.fill: parent
        clip: true
        cellWidth: width / 3
        cellHeight: 16.5 * view.rem
        model: Account.rooms

        delegate: Item {
            required property var modelData
            readonly property bool selected: modelData.uuid === Account.activeRoomUuid
            objectName: "roomPanel"
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.rightMargin: 1.5 * view.rem
                anchors.bottomMargin: 1.5 * view.rem
                radius: view.rem
                color: parent.selected ? Theme.views.homeview.components.soundscape.active.bg
                                       : Theme.views.homeview.components.soundscape.inactive.bg
                border.width: parent.selected ? 2 : 1
                border.color: parent.selected ? Theme.views.homeview.components.soundscape.active.border.colour
                                              : Theme.views.homeview.components.soundscape.inactive.border.colour

                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: Account.activateRoom(modelData.uuid)
                }
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 1.5 * view.rem
                    spacing: 0.5 * view.rem
                    Text {
                        width: parent.width
                        text: modelData.name || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 1.5 * view.rem
                        font.bold: true
                        color: view.textColour
                    }
                    Text {
                        width: parent.width
                        text: dt(qsTr("Device: %1")).arg(modelData.deviceName || "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: view.rem
                        color: view.textColour
                    }
                    Text {
                        text: dt(qsTr("Soundscapes: %1")).arg(modelData.numSoundscapes || 0)
                        font.pixelSize: view.rem
                        color: view.textColour
                    }
                }
                HomeviewButton {
                    id: optionsButton
                    objectName: "optionsButton"
                    visible: parent.parent.selected || hover.containsMouse || hovered
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: view.rem
                    style: HV.ButtonStyle.NeutralTertiary
                    size: HV.ButtonSize.XSmall
                    text: "\u22ef"
                    Accessible.name: dt(qsTr("Options"))
                    onClicked: view.openRoomOptions(optionsButton, modelData.uuid)
                }
            }
        }
    }

    // A room panel's options.
    property string optionsUuid
    function openRoomOptions(button, uuid) {
        optionsUuid = uuid
        roomOptions.clearOptions()
        roomOptions.addOption("rename", dt(qsTr("Rename room")))
        roomOptions.addOption("editSoundscapes", dt(qsTr("Edit soundscapes")),
                              {enabled: uuid === Account.activeRoomUuid})
        roomOptions.addOption("configure", dt(qsTr("Configure room setup")), {enabled: false})
        roomOptions.addOption("delete", dt(qsTr("Delete room")))
        const at = button.mapToItem(view, 0, button.height)
        roomOptions.displayAt(at.x, at.y)
    }
    HomeviewPopupMenu {
        id: roomOptions
        objectName: "roomOptions"
        onItemClicked: (id) => {
            if (id === "rename") {
                if (App.mainWindow && App.mainWindow.showRenameRoomDialogue)
                    App.mainWindow.showRenameRoomDialogue(view.optionsUuid)
            } else if (id === "editSoundscapes") {
                Account.activateRoom(view.optionsUuid)
                App.navigateTo("homeview/SoundscapeEditor")
            } else if (id === "delete") {
                view.roomDeletionRequested(view.optionsUuid)
            }
        }
    }
}
