import QtQuick
import QtQuick.Controls
import JS 1.0
import Theme 1.0

// One soundscape of the list. The active one shows its filter, its last
// change, whether it is on the device, its offset gain and its actions.
Rectangle {
    id: panel

    required property var modelData
    property var view
    readonly property real rem: view.rem
    readonly property var device: view.device
    readonly property var control: view.control
    readonly property string uuid: modelData.uuid || ""
    readonly property bool active: uuid !== "" && uuid === view.activeSoundscapeUuid
    readonly property bool calibrated: modelData.calibrated === true
    readonly property bool stored: modelData.filterStoredOnDevice === true
    readonly property var changed: modelData.changedTime
    readonly property alias optionsMenu: options
    readonly property var look: active ? Theme.views.homeview.components.soundscape.active
                                       : Theme.views.homeview.components.soundscape.inactive

    objectName: "soundscapePanel"
    height: active ? details.y + details.height + rem : 3.5 * rem
    radius: 0.5 * rem
    color: look.bg
    border.width: active ? 2 : 1
    border.color: look.border.colour

    MouseArea {
        anchors.fill: parent
        onClicked: panel.view.account.activateSoundscape(panel.uuid)
    }

    Text {
        id: nameText
        objectName: "soundscapeName"
        anchors.left: parent.left
        anchors.right: optionsButton.left
        anchors.top: parent.top
        anchors.margins: panel.rem
        text: panel.modelData.name || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 1.125 * panel.rem
        font.bold: panel.active
        color: panel.view.textColour
    }
    Rectangle {
        id: optionsButton
        objectName: "optionsButton"
        visible: panel.active
        anchors.right: parent.right
        anchors.verticalCenter: nameText.verticalCenter
        anchors.rightMargin: 0.5 * panel.rem
        width: 2.25 * panel.rem
        height: width
        radius: width / 2
        color: optionsMouse.containsMouse || options.visible
               ? Qt.rgba(panel.view.textColour.r, panel.view.textColour.g, panel.view.textColour.b, 0.15)
               : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Soundscape options")
        Text {
            anchors.centerIn: parent
            text: "⋯"
            font.pixelSize: 1.5 * panel.rem
            font.bold: true
            color: panel.view.textColour
        }
        MouseArea {
            id: optionsMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: options.open()
        }

        Menu {
            id: options
            objectName: "optionsMenu"
            y: optionsButton.height
            MenuItem {
                objectName: "renameItem"
                text: panel.view.dt(qsTr("Rename soundscape"))
                onTriggered: panel.view.showRenameSoundscapeDialogue(panel.uuid)
            }
            MenuItem {
                objectName: "calibrateItem"
                text: panel.view.dt(qsTr("Calibrate soundscape"))
                onTriggered: panel.control.calibrateSoundscape(panel.uuid)
            }
            MenuItem {
                objectName: "deviceItem"
                text: panel.stored ? panel.view.dt(qsTr("Remove from device")) : panel.view.dt(qsTr("Store on device"))
                enabled: panel.calibrated
                onTriggered: panel.stored ? panel.control.removeSoundscapeFromDevice(panel.uuid)
                                          : panel.control.exportSoundscape(panel.uuid)
            }
            MenuItem {
                objectName: "duplicateItem"
                text: panel.view.dt(qsTr("Duplicate soundscape"))
                enabled: panel.calibrated
                onTriggered: panel.control.duplicateSoundscape(panel.uuid)
            }
            MenuItem {
                objectName: "deleteItem"
                text: panel.view.dt(qsTr("Delete soundscape"))
                onTriggered: panel.view.soundscapeDeletionRequested(panel.uuid)
            }
        }
    }

    Column {
        id: details
        objectName: "details"
        visible: panel.active
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: nameText.bottom
        anchors.margins: panel.rem
        spacing: 0.5 * panel.rem

        Text {
            objectName: "filterType"
            text: JS.filterTypeToString(panel.modelData.filterType === undefined ? -1 : Number(panel.modelData.filterType))
            font.pixelSize: 0.875 * panel.rem
            color: panel.view.textColour
        }
        Text {
            objectName: "changedText"
            visible: text !== ""
            text: panel.changed instanceof Date && !isNaN(panel.changed.getTime())
                  ? panel.view.dt(qsTr("%1 at %2")).arg(Qt.formatDateTime(panel.changed, "dd MMM yyyy"))
                                                    .arg(Qt.formatDateTime(panel.changed, "hh:mm"))
                  : ""
            font.pixelSize: 0.875 * panel.rem
            color: panel.view.textColour
            opacity: 0.7
        }
        Switch {
            id: storedSwitch
            objectName: "storedSwitch"
            enabled: panel.calibrated
            checked: panel.stored
            text: panel.stored ? panel.view.dt(qsTr("Stored on device [slot %1]")).arg(panel.modelData.filterSlotIndex + 1)
                               : panel.view.dt(qsTr("Store on device"))
            font.pixelSize: 0.875 * panel.rem
            contentItem: Text {
                leftPadding: storedSwitch.indicator.width + storedSwitch.spacing
                text: storedSwitch.text
                font: storedSwitch.font
                color: panel.view.textColour
                verticalAlignment: Text.AlignVCenter
            }
            onToggled: {
                panel.control.exportSoundscape(panel.uuid)
                checked = Qt.binding(function () { return panel.stored })
            }
        }
        Text {
            text: panel.view.dt(qsTr("Offset gain"))
            font.pixelSize: 0.875 * panel.rem
            color: panel.view.textColour
        }
        Item {
            width: parent.width
            height: 2.5 * panel.rem
            Slider {
                id: gainSlider
                objectName: "offsetGainSlider"
                anchors.left: parent.left
                anchors.right: gainText.left
                anchors.rightMargin: 0.5 * panel.rem
                anchors.verticalCenter: parent.verticalCenter
                from: panel.device.gainTrimMinimum
                to: panel.device.gainTrimMaximum
                stepSize: panel.device.gainTrimStepSize
                snapMode: Slider.SnapAlways
                value: panel.device.activeSlotGainTrim
                enabled: panel.device.gainTrimSupported && panel.device.filterActive
                Accessible.name: qsTr("Offset gain")
                onMoved: {
                    if (panel.stored)
                        panel.device.activeSlotGainTrim = value
                }
                // The device's default offset.
                Rectangle {
                    objectName: "defaultTick"
                    readonly property real span: gainSlider.to - gainSlider.from
                    visible: span > 0
                    x: gainSlider.leftPadding + (span > 0 ? (panel.device.gainTrimDefault - gainSlider.from) / span : 0)
                       * gainSlider.availableWidth - width / 2
                    y: gainSlider.topPadding + gainSlider.availableHeight / 2 + 0.5 * panel.rem
                    width: 2
                    height: 0.5 * panel.rem
                    color: panel.view.textColour
                    opacity: 0.6
                }
            }
            Text {
                id: gainText
                objectName: "offsetGainText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 4.5 * panel.rem
                horizontalAlignment: Text.AlignRight
                text: (gainSlider.value >= 0 ? "+" : "") + gainSlider.value.toFixed(1) + " dB"
                font.pixelSize: 0.875 * panel.rem
                color: panel.view.textColour
                opacity: gainSlider.enabled ? 1 : 0.5
            }
        }
    }
}
