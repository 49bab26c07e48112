import QtQuick
import QtQuick.Controls
import QtQuick.Controls as QQC
import Account 1.0
import App 1.0
import Designsystem 1.0
import Device 1.0
import Theme 1.0
import "qrc:/qml/components"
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

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2 * view.rem
        height: 4 * view.rem

        Text {
            objectName: "pageTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.title
            font.pixelSize: 2 * view.rem
            font.bold: true
            color: view.textColour
        }
        Button {
            id: createRoom
            objectName: "createRoomButton"
            anchors.right: activeDevice.left
            anchors.rightMargin: 2 * view.rem
            anchors.verticalCenter: parent.verticalCenter
            text: "+ " + dt(qsTr("Create room"))
            flat: true
            contentItem: Text {
                text: createRoom.text
                font.pixelSize: view.rem
                color: Theme.views.homeview.button.neutralTertiary.text
                verticalAlignment: Text.AlignVCenter
            }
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
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * view.rem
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
                Button {
                    objectName: "optionsButton"
                    visible: parent.parent.selected || hover.containsMouse
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: view.rem
                    text: "\u22ef"
                    onClicked: options.popup()
                }
                QQC.Menu {
                    id: options
                    QQC.MenuItem {
                        text: dt(qsTr("Rename room"))
                        onTriggered: if (App.mainWindow && App.mainWindow.showRenameRoomDialogue)
                                         App.mainWindow.showRenameRoomDialogue(modelData.uuid)
                    }
                    QQC.MenuItem {
                        text: dt(qsTr("Edit soundscapes"))
                        enabled: modelData.uuid === Account.activeRoomUuid
                        onTriggered: {
                            Account.activateRoom(modelData.uuid)
                            App.navigateTo("homeview/SoundscapeEditor")
                        }
                    }
                    QQC.MenuItem {
                        text: dt(qsTr("Configure room setup"))
                        enabled: false
                    }
                    QQC.MenuItem {
                        objectName: "deleteRoom"
                        text: dt(qsTr("Delete room"))
                        onTriggered: view.roomDeletionRequested(modelData.uuid)
                    }
                }
            }
        }
    }
}
