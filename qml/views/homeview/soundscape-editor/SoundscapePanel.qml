import QtQuick
import QtQuick.Controls
import Homeview 1.0 as HV
import JS 1.0
import Theme 1.0
import "../components"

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
    HomeviewButton {
        id: optionsButton
        objectName: "optionsButton"
        visible: panel.active
        anchors.right: parent.right
        anchors.verticalCenter: nameText.verticalCenter
        anchors.rightMargin: 0.5 * panel.rem
        style: HV.ButtonStyle.NeutralTertiary
        size: HV.ButtonSize.XSmall
        text: "\u22ef"
        Accessible.name: qsTr("Soundscape options")
        onClicked: panel.openOptions()
    }

    // On the page, so that the whole menu shows beside a narrow list.
    function openOptions() {
        options.clearOptions()
        options.addOption("rename", view.dt(qsTr("Rename soundscape")))
        options.addOption("calibrate", view.dt(qsTr("Calibrate soundscape")))
        options.addOption("device", stored ? view.dt(qsTr("Remove from device")) : view.dt(qsTr("Store on device")),
                          {enabled: calibrated})
        options.addOption("duplicate", view.dt(qsTr("Duplicate soundscape")), {enabled: calibrated})
        options.addOption("delete", view.dt(qsTr("Delete soundscape")))
        const at = optionsButton.mapToItem(options.parent, 0, optionsButton.height)
        options.displayAt(at.x, at.y)
    }
    HomeviewPopupMenu {
        id: options
        objectName: "optionsMenu"
        parent: panel.view
        z: 100
        onItemClicked: (id) => {
            if (id === "rename")
                panel.view.showRenameSoundscapeDialogue(panel.uuid)
            else if (id === "calibrate")
                panel.control.calibrateSoundscape(panel.uuid)
            else if (id === "device" && panel.stored)
                panel.control.removeSoundscapeFromDevice(panel.uuid)
            else if (id === "device")
                panel.control.exportSoundscape(panel.uuid)
            else if (id === "duplicate")
                panel.control.duplicateSoundscape(panel.uuid)
            else if (id === "delete")
                panel.view.soundscapeDeletionRequested(panel.uuid)
            options.deactivate()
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
        // Its state follows the account, not the click.
        HomeviewSwitch {
            objectName: "storedSwitch"
            enabled: panel.calibrated
            checkable: false
            checked: panel.stored
            text: panel.stored ? panel.view.dt(qsTr("Stored on device [slot %1]")).arg(panel.modelData.filterSlotIndex + 1)
                               : panel.view.dt(qsTr("Store on device"))
            onClicked: panel.control.exportSoundscape(panel.uuid)
        }
        HomeviewSimpleSlider {
            id: gainSlider
            objectName: "offsetGainSlider"
            width: parent.width
            label: panel.view.dt(qsTr("Offset gain"))
            unit: "dB"
            showSign: true
            showTicks: true
            tickValues: [panel.device.gainTrimDefault]
            from: panel.device.gainTrimMinimum
            to: panel.device.gainTrimMaximum
            stepSize: panel.device.gainTrimStepSize
            value: panel.device.activeSlotGainTrim
            enabled: panel.device.gainTrimSupported && panel.device.filterActive
            Accessible.name: qsTr("Offset gain")
            onMoved: {
                if (panel.stored)
                    panel.device.activeSlotGainTrim = value
            }
        }
    }
}
