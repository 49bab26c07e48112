import QtQuick
import Account 1.0
import Designsystem 1.0
import Device 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "../components"

// Turns the device's filtering on and off; only a soundscape whose filter is
// on the device can be toggled.
Item {
    id: toggle

    property var device: Device
    property var account: Account
    // Without a device the switch only flips itself.
    property bool disconnectedMode: false
    property bool ownState: false
    readonly property bool on: disconnectedMode ? ownState : device.filterActive
    readonly property bool available: disconnectedMode
                                      || (!!account.activeSoundscape && !!account.activeSoundscape.filterStoredOnDevice)
    readonly property string toolTipText: available ? qsTr("Press to toggle Tamsel filtering.")
                                                    : qsTr("To toggle Tamsel on, your soundscape needs a filter.")

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    function toggleFiltering() {
        if (!available)
            return
        if (disconnectedMode)
            ownState = !ownState
        else
            device.toggleFiltering()
    }

    Row {
        id: row
        spacing: 0.5 * Designsystem.rem
        // The state follows the device, not the click.
        HomeviewSwitch {
            id: track
            objectName: "filterSwitch"
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
            checked: toggle.on
            enabled: toggle.available
            onClicked: toggle.toggleFiltering()
        }
        Text {
            objectName: "filterLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.on ? qsTr("Tamsel is on") : qsTr("Tamsel is off")
            font.pixelSize: Designsystem.rem
            color: Theme.views.homeview.snackbar.text
            opacity: toggle.available ? 1 : 0.5
        }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    HomeviewToolTip {
        objectName: "filterToolTip"
        visible: hover.containsMouse
        position: HV.ToolTipPosition.Bottom
        delay: 1000
        timeout: 5000
        text: toggle.toolTipText
    }
}
