import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Device 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "../components"

// The device's master gain with buttons one step down and up; "-" while the
// gain cannot be read.
Rectangle {
    id: spinbox

    // The device shown; tests hand in their own.
    property var device: Device
    readonly property real gain: device.masterGain
    readonly property bool known: gain !== -1000
    readonly property string valueText: known ? qsTr("%1 %2 dB").arg(gain >= 0 ? "+" : "-")
                                                                .arg(Math.round(Math.abs(gain) * 10) / 10)
                                              : "-"

    enabled: known
    implicitWidth: row.implicitWidth + Designsystem.rem
    implicitHeight: 3.5 * Designsystem.rem
    radius: 0.5 * Designsystem.rem
    color: Theme.components.spinbox.bg

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0.5 * Designsystem.rem
        HomeviewButton {
            objectName: "decreaseGain"
            anchors.verticalCenter: parent.verticalCenter
            width: 2.5 * Designsystem.rem
            style: HV.ButtonStyle.Secondary
            size: HV.ButtonSize.XSmall
            text: "\u2212"
            onClicked: spinbox.device.decreaseMasterGain()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // Wide enough for any gain, so the buttons stay in place.
            width: Math.max(title.implicitWidth, widest.implicitWidth)
            Text {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Master gain")
                font.pixelSize: 0.75 * Designsystem.rem
                color: Theme.components.spinbox.title
            }
            Text {
                objectName: "gainText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: spinbox.valueText
                font: widest.font
                color: Theme.components.spinbox.text
            }
            Text {
                id: widest
                visible: false
                text: qsTr("%1 %2 dB").arg("-").arg("88.8")
                font.pixelSize: 1.25 * Designsystem.rem
                font.bold: true
            }
        }
        HomeviewButton {
            objectName: "increaseGain"
            anchors.verticalCenter: parent.verticalCenter
            width: 2.5 * Designsystem.rem
            style: HV.ButtonStyle.Secondary
            size: HV.ButtonSize.XSmall
            text: "+"
            onClicked: spinbox.device.increaseMasterGain()
        }
    }
}
