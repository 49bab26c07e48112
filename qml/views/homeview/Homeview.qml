import QtQuick
import QtQuick.Controls
import Account 1.0
import App 1.0
import Designsystem 1.0
import Device 1.0
import SoundscapeControl 1.0
import Theme 1.0
import Homeview 1.0 as HV
import "qrc:/qml/components"
import "components"
import "widgets"

// The home view's start page: a welcome without rooms, else the active room,
// its device and its soundscapes.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Home"))
    property string logTitle: "Home View"
    property string helpTitle: dt(qsTr("Home view"))
    property string helpContent
    property bool showStandardInterface: false
    property bool showMenu: false
    // The last room activation failed.
    property bool error: false
    readonly property bool hasRooms: Account.rooms.length > 0
    readonly property bool roomActive: Account.activeRoomUuid !== ""
    readonly property color textColour: Theme.views.homeview.snackbar.text
    readonly property real rem: Designsystem.rem
    property url productPageUrl: "https://www.tamsel.invalid/product"

    signal soundscapeDeletionRequested(string uuid)

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    function showErrorMsg(show) {
        error = show
    }
    function showCreateRoomDialogue(deviceUpnpId) {
        if (App.mainWindow && App.mainWindow.showCreateRoomDialogue)
            App.mainWindow.showCreateRoomDialogue(deviceUpnpId)
    }
    function showCreateSoundscapeDialogue() {
        if (App.mainWindow && App.mainWindow.showCreateSoundscapeDialogue)
            App.mainWindow.showCreateSoundscapeDialogue()
    }
    function roomName(uuid) {
        var room = uuid !== "" ? Account.getRoomData(uuid) : null
        return room && room.name ? room.name : ""
    }

    // ---- Welcome ----
    Column {
        objectName: "welcome"
        visible: !view.hasRooms
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * view.rem, 48 * view.rem)
        spacing: 1.5 * view.rem

        Column {
            width: parent.width
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: dt(qsTr("The world leading"))
                font.pixelSize: 3 * view.rem
                font.bold: true
                color: view.textColour
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: dt(qsTr("audio correction software"))
                font.pixelSize: 3 * view.rem
                font.bold: true
                color: Theme.views.homeview.button.primary.bg
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dt(qsTr("Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide."))
            font.pixelSize: 1.25 * view.rem
            color: view.textColour
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: view.rem
            HomeviewButton {
                objectName: "createRoomButton"
                text: dt(qsTr("Create room"))
                onClicked: view.showCreateRoomDialogue("")
            }
            HomeviewButton {
                objectName: "whyButton"
                style: HV.ButtonStyle.Secondary
                text: dt(qsTr("Why Tamsel?"))
                onClicked: Qt.openUrlExternally(view.productPageUrl)
            }
        }
    }

    // ---- The active room ----
    Item {
        objectName: "roomView"
        visible: view.hasRooms
        anchors.fill: parent
        anchors.margins: 2 * view.rem

        Row {
            id: topRow
            objectName: "roomRow"
            enabled: view.roomActive
            spacing: 2 * view.rem
            HomeviewRoomSelectionWidget {
                objectName: "roomSelection"
                visible: !view.error
                text: view.roomName(Account.activeRoomUuid) || view.roomName(Account.connectingRoomUuid)
                      || dt(qsTr("Select room"))
            }
            ActiveDevice {
                objectName: "activeDevice"
                collapsed: false
            }
        }

        // The soundscape drawer.
        Rectangle {
            id: drawer
            objectName: "soundscapeDrawer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 24 * view.rem
            radius: view.rem
            color: Theme.views.homeview.snackbar.bg
            readonly property int columns: Device.numFilterSlots > 3 && grid.width >= 82 * view.rem ? 4 : 3

            Text {
                id: drawerTitle
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 1.5 * view.rem
                text: dt(qsTr("Soundscapes"))
                font.pixelSize: 1.5 * view.rem
                font.bold: true
                color: view.textColour
            }
            Text {
                anchors.left: drawerTitle.right
                anchors.leftMargin: view.rem
                anchors.baseline: drawerTitle.baseline
                text: Account.activeSoundscape && Account.activeSoundscape.name ? Account.activeSoundscape.name : ""
                textFormat: Text.PlainText
                font.pixelSize: view.rem
                color: view.textColour
                opacity: 0.7
            }

            HomeviewTamselOnOffButton {
                objectName: "onOffButton"
                anchors.right: parent.right
                anchors.verticalCenter: drawerTitle.verticalCenter
                anchors.rightMargin: 1.5 * view.rem
            }

            Grid {
                id: grid
                objectName: "soundscapeGrid"
                anchors.top: drawerTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 1.5 * view.rem
                columns: drawer.columns
                spacing: view.rem
                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

                Repeater {
                    model: Account.soundscapes
                    Rectangle {
                        required property var modelData
                        readonly property bool selected: modelData.uuid === Account.activeSoundscapeUuid
                        objectName: "soundscapeCard"
                        width: grid.cellWidth
                        height: 7 * view.rem
                        radius: 0.5 * view.rem
                        color: selected ? Theme.views.homeview.components.soundscape.active.bg
                                        : Theme.views.homeview.components.soundscape.inactive.bg
                        border.width: selected ? 2 : 1
                        border.color: selected ? Theme.views.homeview.components.soundscape.active.border.colour
                                               : Theme.views.homeview.components.soundscape.inactive.border.colour
                        MouseArea {
                            anchors.fill: parent
                            onClicked: Account.activateSoundscape(modelData.uuid)
                            onDoubleClicked: App.navigateTo("homeview/SoundscapeEditor")
                        }
                        Text {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: view.rem
                            text: modelData.name || ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 1.25 * view.rem
                            color: view.textColour
                        }
                        Row {
                            visible: parent.selected
                            anchors.left: parent.left
                            anchors.bottom: parent.bottom
                            anchors.margins: view.rem
                            spacing: 0.5 * view.rem
                            HomeviewButton {
                                objectName: "editButton"
                                style: HV.ButtonStyle.Secondary
                                size: HV.ButtonSize.XSmall
                                text: dt(qsTr("Edit"))
                                onClicked: App.navigateTo("homeview/SoundscapeEditor")
                            }
                            HomeviewButton {
                                id: optionsButton
                                objectName: "optionsButton"
                                style: HV.ButtonStyle.NeutralTertiary
                                size: HV.ButtonSize.XSmall
                                text: "\u22ef"
                                Accessible.name: dt(qsTr("Options"))
                                onClicked: view.openSoundscapeOptions(optionsButton, modelData.uuid)
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "fillerCard"
                    visible: Account.soundscapes.length < Account.maximumSoundscapeCount
                    width: grid.cellWidth
                    height: 7 * view.rem
                    radius: 0.5 * view.rem
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(view.textColour.r, view.textColour.g, view.textColour.b, 0.35)
                    Text {
                        anchors.centerIn: parent
                        text: "+ " + dt(qsTr("Create soundscape"))
                        font.pixelSize: 1.25 * view.rem
                        color: view.textColour
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: view.showCreateSoundscapeDialogue()
                    }
                }
            }
        }

        // Another room can be chosen while this one cannot be reached.
        Rectangle {
            objectName: "errorOverlay"
            visible: view.error || !view.roomActive
            anchors.fill: parent
            color: Theme.views.homeview.lightbox.bg
            // Blocks the page below.
            MouseArea {
                anchors.fill: parent
            }
            HomeviewRoomSelectionWidget {
                objectName: "overlayRoomSelection"
                anchors.centerIn: parent
                text: view.roomName(Account.connectingRoomUuid) || dt(qsTr("Select room"))
            }
        }
    }

    // The active soundscape card's options.
    property string optionsUuid
    function openSoundscapeOptions(button, uuid) {
        optionsUuid = uuid
        soundscapeOptions.clearOptions()
        soundscapeOptions.addOption("rename", dt(qsTr("Rename soundscape")))
        soundscapeOptions.addOption("calibrate", dt(qsTr("Calibrate soundscape")))
        soundscapeOptions.addOption("delete", dt(qsTr("Delete soundscape")))
        const at = button.mapToItem(view, 0, button.height)
        soundscapeOptions.displayAt(at.x, at.y)
    }
    HomeviewPopupMenu {
        id: soundscapeOptions
        objectName: "soundscapeOptions"
        onItemClicked: (id) => {
            if (id === "rename")
                view.showRenameSoundscapeDialogue(view.optionsUuid)
            else if (id === "calibrate")
                SoundscapeControl.calibrateSoundscape(view.optionsUuid)
            else if (id === "delete")
                view.soundscapeDeletionRequested(view.optionsUuid)
        }
    }
}
