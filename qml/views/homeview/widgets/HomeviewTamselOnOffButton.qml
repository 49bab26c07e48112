import QtQuick
import QtQuick.Controls
import Account 1.0
import Designsystem 1.0
import Device 1.0
import Theme 1.0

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
        opacity: toggle.available ? 1 : 0.5
        // The state follows the device, not the click.
        Rectangle {
            id: track
            objectName: "filterSwitch"
            readonly property bool checked: toggle.on
            width: 2.5 * Designsystem.rem
            height: 1.25 * Designsystem.rem
            radius: height / 2
            color: checked ? Theme.views.homeview.button.primary.bg : Theme.components.spinbox.bg
            border.width: 1
            border.color: Theme.views.homeview.inputfield.border
            Rectangle {
                x: track.checked ? track.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: track.height - 4
                height: width
                radius: width / 2
                color: Theme.views.homeview.snackbar.text
            }
            MouseArea {
                anchors.fill: parent
                enabled: toggle.available
                onClicked: toggle.toggleFiltering()
            }
        }
        Text {
            objectName: "filterLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.on ? qsTr("Tamsel is on") : qsTr("Tamsel is off")
            font.pixelSize: Designsystem.rem
            color: Theme.views.homeview.snackbar.text
        }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.delay: 1000
    ToolTip.timeout: 5000
    ToolTip.text: toolTipText
}
