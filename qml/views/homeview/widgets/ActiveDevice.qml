import QtQuick
import QtQuick.Controls
import Account 1.0
import Designsystem 1.0
import Device 1.0
import Session 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "../components"

// The active room's device: a strip in page headers (collapsed) or a panel
// with its picture, channels, speakers and master gain (expanded).
Item {
    id: panel

    property bool collapsed: false
    property var device: Device
    property var account: Account
    property string deviceName: Session.deviceName
    readonly property color textColour: Theme.views.homeview.snackbar.text
    readonly property real rem: Designsystem.rem
    readonly property bool hasSpeakers: device.numSpeakers > 0
    readonly property string channelsText: {
        if (device.configuration !== "")
            return qsTr("Channels %1").arg(device.configuration)
        if (!hasSpeakers)
            return ""
        return qsTr("Channels %1").arg(qsTr("%1.%2").arg(device.numSpeakers - device.numSubwoofers)
                                                   .arg(device.numSubwoofers))
    }

    implicitWidth: collapsed ? collapsedRow.implicitWidth : 45 * rem
    implicitHeight: collapsed ? 4 * rem : 16 * rem

    component Divider: Rectangle {
        width: 1
        height: 2.5 * panel.rem
        color: panel.textColour
        opacity: 0.3
    }

    // ---- Collapsed ----
    Row {
        id: collapsedRow
        objectName: "collapsedRow"
        visible: panel.collapsed
        height: parent.height
        spacing: 1.5 * panel.rem
        HomeviewRoomSelectionWidget {
            anchors.verticalCenter: parent.verticalCenter
            account: panel.account
            fontSize: 1.5 * panel.rem
        }
        Divider {
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: panel.deviceName
            textFormat: Text.PlainText
            font.pixelSize: panel.rem
            color: panel.textColour
        }
        Spinbox {
            anchors.verticalCenter: parent.verticalCenter
            device: panel.device
        }
        Divider {
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.account.activeSoundscapeUuid !== ""
        }
        ActiveSoundscape {
            anchors.verticalCenter: parent.verticalCenter
            account: panel.account
        }
    }

    // ---- Expanded ----
    Rectangle {
        objectName: "expandedPanel"
        visible: !panel.collapsed
        anchors.fill: parent
        radius: panel.rem
        color: Theme.views.homeview.snackbar.bg

        Rectangle {
            id: picture
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 1.5 * panel.rem
            width: 13 * panel.rem
            height: width
            radius: 0.5 * panel.rem
            color: Theme.views.homeview.components.soundscape.inactive.bg
            Text {
                anchors.centerIn: parent
                text: "\u25a3"
                font.pixelSize: 6 * panel.rem
                color: panel.textColour
                opacity: 0.4
            }
        }
        Column {
            anchors.left: picture.right
            anchors.right: parent.right
            anchors.top: picture.top
            anchors.leftMargin: 2 * panel.rem
            anchors.rightMargin: 1.5 * panel.rem
            spacing: 0.5 * panel.rem
            Text {
                objectName: "deviceName"
                width: parent.width
                text: panel.deviceName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 1.5 * panel.rem
                font.bold: true
                color: panel.textColour
            }
            Text {
                objectName: "deviceModel"
                width: parent.width
                text: panel.device.model
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: panel.rem
                color: panel.textColour
                opacity: 0.7
            }
            Text {
                objectName: "channels"
                visible: text !== ""
                text: panel.channelsText
                font.pixelSize: panel.rem
                color: panel.textColour
            }
            HomeviewButton {
                objectName: "speakersButton"
                style: HV.ButtonStyle.Secondary
                size: HV.ButtonSize.XSmall
                text: qsTr("Zazadived speakers")
                enabled: panel.hasSpeakers
                onClicked: speakers.open()
                Popup {
                    id: speakers
                    objectName: "speakerList"
                    y: parent.height
                    width: 15 * panel.rem
                    padding: panel.rem
                    background: Rectangle {
                        radius: 0.5 * panel.rem
                        color: Theme.components.popupmenu.bg
                    }
                    contentItem: Column {
                        spacing: 0.25 * panel.rem
                        Text {
                            text: qsTr("Zazadived speakers")
                            font.pixelSize: panel.rem
                            font.bold: true
                            color: Theme.components.popupmenu.text
                        }
                        Repeater {
                            model: panel.device.numSpeakers
                            Text {
                                required property int index
                                text: panel.device.speakerName(index)
                                textFormat: Text.PlainText
                                font.pixelSize: panel.rem
                                color: Theme.components.popupmenu.text
                            }
                        }
                    }
                }
            }
            Spinbox {
                device: panel.device
            }
        }
    }
}
