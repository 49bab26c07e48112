import QtQuick
import QtQuick.Controls
import Account 1.0
import Designsystem 1.0
import Theme 1.0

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

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    function open() {
        roomMenu.open()
    }
    function choose(uuid) {
        roomMenu.close()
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
        onClicked: widget.open()
    }

    Popup {
        id: roomMenu
        objectName: "roomMenu"
        y: widget.height
        width: Math.max(15 * Designsystem.rem, widget.width)
        padding: 0.5 * Designsystem.rem
        background: Rectangle {
            radius: 0.5 * Designsystem.rem
            color: Theme.components.popupmenu.bg
        }
        contentItem: Column {
            Repeater {
                model: widget.account.rooms
                MenuItem {
                    id: entry
                    required property var modelData
                    objectName: "room_" + (modelData.uuid || "")
                    width: roomMenu.availableWidth
                    checkable: true
                    checked: (modelData.uuid || "") === widget.account.activeRoomUuid
                    text: modelData.name || ""
                    onTriggered: widget.choose(modelData.uuid)
                    contentItem: Text {
                        leftPadding: entry.indicator ? entry.indicator.width + entry.spacing : 0
                        text: entry.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Designsystem.rem
                        color: Theme.components.popupmenu.text
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
