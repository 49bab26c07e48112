import QtQuick
import QtQuick.Controls
import Theme 1.0
import "../components"

// The channel groups of the active soundscape: a row that opens to show one
// panel per group, each of which can open to show its channels.
Item {
    id: groups

    property var view
    property bool expanded: true
    readonly property real rem: view.rem
    readonly property var theme: Theme.views.homeview.components

    implicitHeight: expanded ? 10 * rem : 3.5 * rem
    height: implicitHeight

    Item {
        id: headerButton
        objectName: "channelsHeader"
        anchors.left: parent.left
        anchors.top: parent.top
        width: 10 * groups.rem
        height: 3.5 * groups.rem
        Accessible.role: Accessible.Button
        Accessible.name: channelsText.text

        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: channelsText
                text: (groups.expanded ? "▾ " : "▸ ") + groups.view.dt(qsTr("Channels"))
                font.pixelSize: 1.25 * groups.rem
                font.bold: true
                color: groups.view.textColour
            }
            Text {
                objectName: "configurationText"
                text: groups.view.device.configuration || ""
                visible: text !== ""
                font.pixelSize: 0.875 * groups.rem
                color: groups.view.textColour
                opacity: 0.7
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: groups.expanded = !groups.expanded
        }
    }

    Flickable {
        id: flick
        objectName: "groupRow"
        anchors.left: headerButton.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: row.width
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: HomeviewScrollBar { policy: flick.contentWidth > flick.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Row {
            id: row
            height: parent.height
            spacing: groups.rem

            Repeater {
                model: groups.view.groupOrder
                Rectangle {
                    id: groupPanel
                    required property int modelData
                    required property int index
                    readonly property int groupId: modelData
                    readonly property var channels: groups.view.groupMap[groupId] || []
                    readonly property bool selected: groups.view.selectedGroupId === groupId
                    property bool open: false
                    readonly property var look: {
                        const state = selected ? groups.theme.groupPanel.active : groups.theme.groupPanel.idle
                        return groupMouse.containsMouse ? state.hovered : state
                    }
                    objectName: "group" + groupId
                    y: 0.25 * groups.rem
                    height: groups.expanded ? 9.5 * groups.rem : 3 * groups.rem
                    width: open ? groupHeader.width + tiles.width + 1.5 * groups.rem : groupHeader.width
                    radius: 0.5 * groups.rem
                    color: look.bg
                    border.width: selected ? 2 : 1
                    border.color: look.border.colour
                    clip: true

                    MouseArea {
                        id: groupMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: groups.view.selectGroup(groupPanel.groupId)
                    }
                    Item {
                        id: groupHeader
                        width: 11 * groups.rem
                        height: parent.height
                        Rectangle {
                            x: 0.75 * groups.rem
                            y: 0.75 * groups.rem
                            width: 0.5 * groups.rem
                            height: width
                            radius: width / 2
                            color: groupPanel.selected ? groups.theme.groupPanel.indicator.active
                                                       : groups.theme.groupPanel.indicator.idle
                        }
                        Column {
                            x: 1.75 * groups.rem
                            y: 0.4 * groups.rem
                            spacing: 0.25 * groups.rem
                            Text {
                                objectName: "groupTitle"
                                text: groups.view.dt(qsTr("Group %1")).arg(groupPanel.index + 1)
                                font.pixelSize: groups.rem
                                font.bold: true
                                color: groupPanel.look.text
                            }
                            Text {
                                objectName: "groupChannelCount"
                                visible: groups.expanded
                                text: groups.view.dt(qsTr("Channels: %1")).arg(groupPanel.channels.length)
                                font.pixelSize: 0.875 * groups.rem
                                color: groupPanel.look.text
                            }
                        }
                        Rectangle {
                            objectName: "expandGroupButton"
                            visible: groups.expanded
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 0.5 * groups.rem
                            width: 2 * groups.rem
                            height: width
                            radius: width / 2
                            color: expandMouse.containsMouse ? Qt.rgba(groupPanel.look.text.r, groupPanel.look.text.g,
                                                                       groupPanel.look.text.b, 0.15)
                                                             : "transparent"
                            Accessible.role: Accessible.Button
                            Accessible.name: groupPanel.open ? qsTr("Hide channels") : qsTr("Show channels")
                            Text {
                                anchors.centerIn: parent
                                text: groupPanel.open ? "‹" : "›"
                                font.pixelSize: 1.5 * groups.rem
                                font.bold: true
                                color: groupPanel.look.text
                            }
                            MouseArea {
                                id: expandMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: groupPanel.open = !groupPanel.open
                            }
                        }
                    }
                    Row {
                        id: tiles
                        visible: groupPanel.open && groups.expanded
                        anchors.left: groupHeader.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0.5 * groups.rem
                        Repeater {
                            model: groupPanel.open ? groupPanel.channels : []
                            Rectangle {
                                id: tile
                                required property int modelData
                                readonly property bool selected: groups.view.selectedChannelId === modelData
                                readonly property var look: {
                                    const state = selected ? groups.theme.channelPanel.active
                                                           : groups.theme.channelPanel.idle
                                    return tileMouse.containsMouse ? state.hovered : state
                                }
                                objectName: "channelTile" + modelData
                                width: 8 * groups.rem
                                height: 7 * groups.rem
                                radius: 0.5 * groups.rem
                                color: look.bg
                                border.width: selected ? 2 : 1
                                border.color: look.border.colour
                                Text {
                                    objectName: "channelName"
                                    anchors.fill: parent
                                    anchors.margins: 0.5 * groups.rem
                                    text: groups.view.session.getChannelName(tile.modelData)
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: 0.875 * groups.rem
                                    color: tile.look.text
                                }
                                MouseArea {
                                    id: tileMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: groups.view.selectChannel(tile.modelData)
                                    onContainsMouseChanged: {
                                        if (containsMouse)
                                            groups.view.tileHoveredChannelId = tile.modelData
                                        else if (groups.view.tileHoveredChannelId === tile.modelData)
                                            groups.view.tileHoveredChannelId = -10000
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
