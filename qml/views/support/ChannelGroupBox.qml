import QtQuick
import QtQuick.Controls
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// One group of the filter-design channel list: its name, its target-mode
// boxes, its crossover and its channels. Clicks select, drags regroup; the
// page (`view`) decides what both mean.
Rectangle {
    id: box

    property Item view: null
    property int groupId: 0
    property int displayNumber: 0
    property bool isBassGroup: false
    readonly property bool bcMember: Session.bcEnabled && !isBassGroup && Session.isInBassControl(groupId)
    readonly property var channels: view.channelsOfGroup(groupId)
    readonly property bool hasInput: view.groupHasInput(groupId)
    readonly property bool selected: view.groupSelection[groupId] === true
    readonly property bool supporting: view.veltraSelected && view.supportsSelectedGroup(groupId)
    property int mode: Session.getTargetDesignMode(groupId)
    readonly property string dropKind: isBassGroup ? "bassGroup" : "group"
    readonly property var look: isBassGroup ? Theme.views.basscontrol.bassGroup
                              : bcMember ? Theme.views.basscontrol.managedGroup : Theme.views.filterdesign.group
    readonly property string name: {
        if (isBassGroup)
            return channels.length > 1 ? Translation.dt(qsTr("Bass channels")) : Translation.dt(qsTr("Bass channel"))
        if (bcMember)
            return Session.isBcGroupConcatenated(groupId) ? Translation.dt(qsTr("Concatenated set"))
                                                          : Translation.dt(qsTr("Symmetric set %1")).arg(displayNumber)
        return Translation.dt(qsTr("Group ")) + displayNumber
    }

    objectName: "group" + groupId
    width: parent ? parent.width : 0
    height: content.height + Theme.gutter
    radius: Theme.gutter / 2
    color: drop.containsDrag ? Theme.views.filterdesign.group.dragTarget
         : selected && look.selected ? look.selected.bg : look.bg
    border.width: 1
    border.color: view.colours.target(groupId)

    Connections {
        target: Session
        function onGroupTargetDesignModeChanged(group) {
            if (group === box.groupId || group === Session.allGroupsId)
                box.mode = Session.getTargetDesignMode(box.groupId)
        }
    }

    // Only a group in control-points mode with a target shows mode boxes;
    // the multi-speaker correction designs no target for groups without input.
    readonly property bool modeBoxesShown: view.targetMode && !isBassGroup && (!view.veltraSelected || hasInput)

    DropArea {
        id: drop
        readonly property string dropKind: box.dropKind
        readonly property int groupId: box.groupId
        anchors.fill: parent
    }

    Column {
        id: content
        x: Theme.gutter / 2
        y: Theme.gutter / 2
        width: parent.width - Theme.gutter
        spacing: Theme.gutter / 4

        Item {
            id: header
            width: parent.width
            height: 2.4 * Theme.gutter

            DragSource {
                anchors.fill: parent
                kind: "group"
                itemId: box.groupId
                label: box.name
                canDrag: !box.isBassGroup
                onTapped: ctrl => box.isBassGroup ? box.view.selectBassGroup() : box.view.clickGroup(box.groupId, ctrl)
                onMenuRequested: point => box.view.openGroupMenu(box.groupId, point)
            }
            Rectangle {
                id: swatch
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.gutter
                height: width
                radius: width / 4
                color: box.view.colours.target(box.groupId)
            }
            StandardText {
                id: title
                objectName: "groupName"
                anchors.left: swatch.right
                anchors.leftMargin: Theme.gutter / 2
                anchors.right: tools.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: box.name
                size: Theme.textSize.small
                weight: box.supporting ? Font.Bold : Font.DemiBold
                colour: box.supporting ? Theme.views.filterdesign.highlight
                      : box.selected && box.look.selected ? box.look.selected.text : box.look.text
            }
            Row {
                id: tools
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gutter / 2
                StandardText {
                    objectName: "crossoverLabel"
                    visible: box.bcMember && box.view.targetMode
                    anchors.verticalCenter: parent.verticalCenter
                    text: Math.round(box.view.crossoverOf(box.groupId)) + " Hz"
                    size: Theme.textSize.small
                    colour: box.look.text
                }
                Checkbox {
                    id: shelvesBox
                    objectName: "shelvesBox"
                    visible: box.modeBoxesShown
                    anchors.verticalCenter: parent.verticalCenter
                    checked: box.mode === TargetDesignMode.Shelves
                    function handleClick(newChecked) {
                        box.view.setGroupTargetDesignMode(box.groupId, newChecked ? TargetDesignMode.Shelves
                                                                                  : TargetDesignMode.Controlpoints)
                    }
                    ToolTip.visible: containsMouse
                    ToolTip.delay: 500
                    ToolTip.text: Translation.dt(qsTr("Shelves"))
                }
                Checkbox {
                    id: pointsBox
                    objectName: "pointsBox"
                    visible: box.modeBoxesShown
                    anchors.verticalCenter: parent.verticalCenter
                    checked: box.mode === TargetDesignMode.Controlpoints
                    function handleClick(newChecked) {
                        box.view.setGroupTargetDesignMode(box.groupId, newChecked ? TargetDesignMode.Controlpoints
                                                                                  : TargetDesignMode.Shelves)
                    }
                    ToolTip.visible: containsMouse
                    ToolTip.delay: 500
                    ToolTip.text: Translation.dt(qsTr("Control points"))
                }
                StandardButton {
                    objectName: "veltraSettingsButton"
                    visible: box.view.veltraSelected && box.hasInput && !box.isBassGroup
                    anchors.verticalCenter: parent.verticalCenter
                    height: 1.8 * Theme.gutter
                    width: 2.6 * Theme.gutter
                    text: "…"
                    onClicked: box.view.openVeltraPanel(box.groupId)
                }
            }
        }

        Repeater {
            model: box.channels
            Rectangle {
                id: row
                readonly property int channel: modelData
                readonly property bool channelSelected: box.view.selectedChannels.indexOf(channel) >= 0
                readonly property var channelLook: Theme.views.filterdesign.channel
                objectName: "channel" + channel
                width: content.width
                height: 2.2 * Theme.gutter
                radius: Theme.gutter / 4
                color: channelSelected ? (rowArea.containsMouse ? channelLook.selectedAndHovered.bg : channelLook.selected.bg)
                                       : rowArea.containsMouse ? channelLook.hovered.bg : channelLook.bg

                Row {
                    id: dots
                    x: Theme.gutter / 2
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gutter / 4
                    Rectangle {
                        objectName: "measuredDot"
                        width: 0.8 * Theme.gutter
                        height: width
                        radius: width / 2
                        color: box.view.measuredColour(row.channel)
                    }
                    Rectangle {
                        objectName: "correctedDot"
                        width: 0.8 * Theme.gutter
                        height: width
                        radius: width / 2
                        color: box.view.correctedColour(row.channel)
                    }
                }
                StandardText {
                    objectName: "channelName"
                    anchors.left: dots.right
                    anchors.leftMargin: Theme.gutter / 2
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: Session.getChannelName(row.channel)
                    size: Theme.textSize.small
                    colour: row.channelSelected ? row.channelLook.selected.text : row.channelLook.text
                }
                DragSource {
                    id: rowArea
                    anchors.fill: parent
                    kind: "channel"
                    itemId: row.channel
                    label: Session.getChannelName(row.channel)
                    canDrag: !Session.isInBassControl(row.channel)
                    onTapped: ctrl => box.view.clickChannel(row.channel, ctrl)
                    onMenuRequested: point => box.view.openGroupMenu(box.groupId, point)
                }
            }
        }
    }

    // A press that either clicks (on release, without moving) or drags.
    component DragSource: MouseArea {
        id: source
        signal tapped(bool ctrl)
        signal menuRequested(point point)
        property string kind
        property int itemId
        property string label
        property bool canDrag: true
        property point pressedAt
        property bool dragging: false
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: true
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                menuRequested(mapToItem(box.view, mouse.x, mouse.y))
                return
            }
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragging = false
        }
        onPositionChanged: mouse => {
            if (!pressed || !(pressedButtons & Qt.LeftButton))
                return
            const p = mapToItem(box.view, mouse.x, mouse.y)
            if (!dragging && canDrag && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > Theme.gutter / 2) {
                dragging = true
                box.view.startDrag(kind, itemId, label, p)
            }
            if (dragging)
                box.view.moveDrag(p)
        }
        onReleased: mouse => {
            if (mouse.button !== Qt.LeftButton)
                return
            if (dragging) {
                dragging = false
                box.view.endDrag()
            } else if (containsMouse) {
                tapped((mouse.modifiers & Qt.ControlModifier) !== 0)
            }
        }
        onCanceled: {
            if (dragging) {
                dragging = false
                box.view.cancelDrag()
            }
        }
    }
}
