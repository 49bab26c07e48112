import QtQuick
import QtQuick.Controls
import Homeview 1.0 as HV
import Theme 1.0
import "../components"
import "../widgets"

// The active room's soundscapes: creating one, the filter toggle, the free
// slots, and one panel per soundscape; the active one opens with its details
// and actions.
Rectangle {
    id: list

    property var view
    readonly property real rem: view.rem
    readonly property var account: view.account
    readonly property var device: view.device
    readonly property alias maximumToolTip: maximumToolTip
    readonly property bool canCreate: (account.soundscapes || []).length < account.maximumSoundscapeCount

    radius: rem
    color: Theme.views.homeview.snackbar.bg

    Column {
        id: listHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1.5 * list.rem
        spacing: list.rem

        Item {
            width: parent.width
            height: createButton.height
            HomeviewButton {
                id: createButton
                objectName: "createSoundscapeButton"
                enabled: list.canCreate
                text: list.view.dt(qsTr("Create soundscape"))
                onClicked: list.view.showCreateSoundscapeDialogue()
            }
            // A disabled button takes no hover; this area does.
            MouseArea {
                id: createHover
                anchors.fill: createButton
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            HomeviewToolTip {
                id: maximumToolTip
                objectName: "maximumToolTip"
                parent: createButton
                position: HV.ToolTipPosition.Bottom
                visible: createHover.containsMouse && !createButton.enabled
                delay: 1000
                timeout: 5000
                width: Math.min(implicitWidth, 20 * list.rem)
                // From the button's left edge, as the list is at the page's left.
                x: 0
                text: list.view.dt(qsTr("The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one."))
            }
        }
        HomeviewTamselOnOffButton {
            objectName: "onOffButton"
            device: list.device
            account: list.account
        }
        Text {
            objectName: "availableSlots"
            text: list.view.dt(qsTr("Available slots: %1 of %2")).arg(list.device.numFreeFilterSlots)
                                                                     .arg(list.device.numFilterSlots)
            font.pixelSize: 0.875 * list.rem
            color: list.view.textColour
            opacity: 0.8
        }
    }

    ListView {
        id: panels
        objectName: "soundscapePanels"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: listHeader.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 1.5 * list.rem
        clip: true
        spacing: 0.75 * list.rem
        model: list.account.soundscapes || []
        ScrollBar.vertical: HomeviewScrollBar {}
        delegate: SoundscapePanel {
            width: panels.width
            view: list.view
        }
    }
}
