import QtQuick
import QtQuick.Window
import Account 1.0
import Designsystem 1.0
import Theme 1.0
import "../components"

// The active room's name; a click lists every room to choose another.
Item {
    id: widget

    property var account: Account
    property real fontSize: 2 * Designsystem.rem
    readonly property string activeRoomName: {
        var room = account.activeRoom
        return room && room.name ? room.name : ""
    }
    property string text: activeRoomName !== "" ? activeRoomName : qsTr("Select room")
    readonly property alias menuOpen: roomMenu.visible
    readonly property alias menu: roomMenu
    // Where the menu shows; the window's content by default.
    property Item menuParent: Window.window ? Window.window.contentItem : widget

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    // The rooms as they are now, the active one checked.
    function open() {
        roomMenu.clearOptions()
        for (const room of account.rooms)
            roomMenu.addOption(room.uuid || "", room.name || "",
                               {checked: (room.uuid || "") === account.activeRoomUuid})
        const at = widget.mapToItem(roomMenu.parent, 0, widget.height)
        roomMenu.displayAt(at.x, at.y)
    }
    function choose(uuid) {
        roomMenu.deactivate()
        account.activateRoom(uuid)
    }

    Row {
        id: row
        spacing: 0.5 * Designsystem.rem
        Text {
            objectName: "roomLabel"
            text: widget.text
            textFormat: Text.PlainText
            font.pixelSize: widget.fontSize
            font.bold: true
            color: Theme.views.homeview.snackbar.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25be"
            font.pixelSize: widget.fontSize
            color: Theme.views.homeview.snackbar.text
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: widget.menuOpen ? roomMenu.deactivate() : widget.open()
    }

    // An open menu follows the rooms.
    Connections {
        target: widget.account
        ignoreUnknownSignals: true
        function onRoomsChanged() {
            if (widget.menuOpen)
                widget.open()
        }
        function onActiveRoomUuidChanged() {
            if (widget.menuOpen)
                widget.open()
        }
    }

    HomeviewPopupMenu {
        id: roomMenu
        objectName: "roomMenu"
        parent: widget.menuParent
        minWidth: Math.max(15 * Designsystem.rem, widget.width)
        onItemClicked: (uuid) => widget.choose(uuid)
    }
}
