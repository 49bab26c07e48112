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

    // No header strip: the page's body below the menu bar.
    HomeviewPageTemplate {
        id: template
        objectName: "pageTemplate"
        anchors.fill: parent
        showHeader: false
    }

    // ---- Welcome ----
    Column {
        objectName: "welcome"
        parent: template.bodyItem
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
        parent: template.bodyItem
        visible: view.hasRooms
        anchors.fill: parent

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

        SoundscapeDrawer {
            id: drawer
            objectName: "soundscapeDrawer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onEditRequested: App.navigateTo("homeview/SoundscapeEditor")
            onCreateRequested: view.showCreateSoundscapeDialogue()
            onOptionsRequested: (button, uuid) => view.openSoundscapeOptions(button, uuid)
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
