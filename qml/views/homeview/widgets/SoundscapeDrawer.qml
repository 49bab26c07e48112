import QtQuick
import QtQuick.Controls
import Account 1.0
import Designsystem 1.0
import Device 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "../components"

// The Home page's soundscapes: a drawer at the bottom of the page, dragged
// (or switched by its button) between its top strip alone and the strip with
// the soundscape cards below it.
Rectangle {
    id: drawer

    property var account: Account
    property var device: Device
    property bool expanded: false
    // 0 collapsed .. 1 expanded; follows the pointer while dragged.
    property real openAmount: 0
    readonly property real rem: Designsystem.rem
    readonly property real stripHeight: 5 * rem
    readonly property real expansion: 12 * rem
    readonly property bool dragging: dragArea.dragged
    readonly property int columns: device.numFilterSlots > 3 && grid.width >= 82 * rem ? 4 : 3
    readonly property color textColour: Theme.views.homeview.snackbar.text
    readonly property alias expandToolTip: expandToolTip

    signal editRequested()
    signal createRequested()
    signal optionsRequested(Item button, string uuid)

    height: stripHeight + openAmount * expansion
    radius: rem
    color: Theme.views.homeview.snackbar.bg
    clip: true

    onExpandedChanged: settle()
    function settle() {
        settleAnimation.to = expanded ? 1 : 0
        settleAnimation.restart()
    }
    NumberAnimation {
        id: settleAnimation
        target: drawer
        property: "openAmount"
        duration: 150
        easing.type: Easing.OutCubic
    }

    // ---- Top strip: dragging it opens and closes the drawer ----
    Item {
        id: strip
        objectName: "drawerStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: drawer.stripHeight

        MouseArea {
            id: dragArea
            objectName: "drawerDragArea"
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.SizeVerCursor
            property real startY
            property real startAmount
            property bool dragged: false
            onPressed: (mouse) => {
                settleAnimation.stop()
                startY = mapToItem(null, mouse.x, mouse.y).y
                startAmount = drawer.openAmount
                dragged = false
            }
            onPositionChanged: (mouse) => {
                const dy = startY - mapToItem(null, mouse.x, mouse.y).y
                if (!dragged && Math.abs(dy) < Qt.styleHints.startDragDistance)
                    return
                dragged = true
                drawer.openAmount = Math.max(0, Math.min(1, startAmount + dy / drawer.expansion))
            }
            onReleased: {
                if (dragged) {
                    // It settles on the nearer end.
                    drawer.expanded = drawer.openAmount >= 0.5
                    drawer.settle()
                }
                dragged = false
            }
            onCanceled: {
                dragged = false
                drawer.settle()
            }
        }

        // A grip showing that the strip can be dragged.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 0.5 * drawer.rem
            width: 3 * drawer.rem
            height: 0.25 * drawer.rem
            radius: height / 2
            color: drawer.textColour
            opacity: 0.35
        }

        Text {
            id: title
            objectName: "drawerTitle"
            anchors.left: parent.left
            anchors.leftMargin: 1.5 * drawer.rem
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Soundscapes")
            font.pixelSize: 1.5 * drawer.rem
            font.bold: true
            color: drawer.textColour
        }
        Text {
            objectName: "activeSoundscapeName"
            anchors.left: title.right
            anchors.leftMargin: drawer.rem
            anchors.right: controls.left
            anchors.rightMargin: drawer.rem
            anchors.baseline: title.baseline
            text: drawer.account.activeSoundscape && drawer.account.activeSoundscape.name
                  ? drawer.account.activeSoundscape.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: drawer.rem
            color: drawer.textColour
            opacity: 0.7
        }
        Row {
            id: controls
            anchors.right: parent.right
            anchors.rightMargin: 1.5 * drawer.rem
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1.5 * drawer.rem
            HomeviewTamselOnOffButton {
                objectName: "onOffButton"
                anchors.verticalCenter: parent.verticalCenter
                device: drawer.device
                account: drawer.account
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: expandButton.width
                height: expandButton.height
                HomeviewButton {
                    id: expandButton
                    objectName: "expandButton"
                    style: HV.ButtonStyle.NeutralTertiary
                    size: HV.ButtonSize.Small
                    mainIcon: "icon-collapse.svg"
                    // The chevron points the way the drawer will move.
                    rotation: drawer.expanded ? 180 : 0
                    Accessible.name: expandToolTip.text
                    onClicked: drawer.expanded = !drawer.expanded
                }
                HomeviewToolTip {
                    id: expandToolTip
                    objectName: "expandToolTip"
                    visible: expandButton.hovered
                    position: HV.ToolTipPosition.Top
                    delay: 1000
                    timeout: 5000
                    text: drawer.expanded ? qsTr("Collapse the soundscape drawer")
                                          : qsTr("Expand the soundscape drawer")
                }
            }
        }
    }

    // ---- The cards ----
    Flickable {
        id: cards
        objectName: "soundscapeCards"
        anchors.top: strip.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 1.5 * drawer.rem
        anchors.rightMargin: 1.5 * drawer.rem
        height: drawer.expansion - 1.5 * drawer.rem
        visible: drawer.openAmount > 0
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: HomeviewScrollBar {}

        Grid {
            id: grid
            objectName: "soundscapeGrid"
            width: cards.width
            columns: drawer.columns
            spacing: drawer.rem
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

            Repeater {
                model: drawer.account.soundscapes
                Rectangle {
                    id: card
                    required property var modelData
                    readonly property bool selected: modelData.uuid === drawer.account.activeSoundscapeUuid
                    objectName: "soundscapeCard"
                    width: grid.cellWidth
                    height: 7 * drawer.rem
                    radius: 0.5 * drawer.rem
                    color: selected ? Theme.views.homeview.components.soundscape.active.bg
                                    : Theme.views.homeview.components.soundscape.inactive.bg
                    // Stronger still while the device plays its filter.
                    border.width: selected ? (drawer.device.filterActive ? 3 : 2) : 1
                    border.color: selected ? Theme.views.homeview.components.soundscape.active.border.colour
                                           : Theme.views.homeview.components.soundscape.inactive.border.colour
                    MouseArea {
                        anchors.fill: parent
                        onClicked: drawer.account.activateSoundscape(card.modelData.uuid)
                        onDoubleClicked: drawer.editRequested()
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: drawer.rem
                        text: card.modelData.name || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 1.25 * drawer.rem
                        color: drawer.textColour
                    }
                    Row {
                        visible: card.selected
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.margins: drawer.rem
                        spacing: 0.5 * drawer.rem
                        HomeviewButton {
                            objectName: "editButton"
                            style: HV.ButtonStyle.Secondary
                            size: HV.ButtonSize.XSmall
                            text: qsTr("Edit")
                            onClicked: drawer.editRequested()
                        }
                        HomeviewButton {
                            id: optionsButton
                            objectName: "optionsButton"
                            style: HV.ButtonStyle.NeutralTertiary
                            size: HV.ButtonSize.XSmall
                            text: "\u22ef"
                            Accessible.name: qsTr("Options")
                            onClicked: drawer.optionsRequested(optionsButton, card.modelData.uuid)
                        }
                    }
                }
            }
            Rectangle {
                objectName: "fillerCard"
                visible: drawer.account.soundscapes.length < drawer.account.maximumSoundscapeCount
                width: grid.cellWidth
                height: 7 * drawer.rem
                radius: 0.5 * drawer.rem
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(drawer.textColour.r, drawer.textColour.g, drawer.textColour.b, 0.35)
                Text {
                    anchors.centerIn: parent
                    text: "+ " + qsTr("Create soundscape")
                    font.pixelSize: 1.25 * drawer.rem
                    color: drawer.textColour
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: drawer.createRequested()
                }
            }
        }
    }
}
