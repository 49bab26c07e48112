import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "qrc:/qml/components"
import "../components"

// Creates a room: a device found on the network (or typed by address), a
// name, and a review of both.
OverlayDialogue {
    id: dialogue

    property var window: null
    // The device to select when the search offers it.
    property string preselectedDeviceId
    property bool noDevicesFound: false
    property string roomName
    property int selectedIndex: -1
    readonly property var selectedDevice: selectedIndex >= 0 && selectedIndex < devices.count
                                          ? devices.get(selectedIndex) : null
    readonly property color textColour: Theme.views.homeview.snackbar.text

    signal searchDevices()
    signal createRoom(string roomName, string deviceUpnpId, string deviceName, string deviceIp)

    title: qsTr("Create room")
    size: HV.DialogueSize.Medium

    ListModel {
        id: deviceModel
    }
    readonly property alias devices: deviceModel

    function initialise() {
        roomName = ""
        noDevicesFound = false
        selectedIndex = -1
        addressDialogue.close()
        devices.clear()
        searchDevices()
    }
    function cleanup() {
        preselectedDeviceId = ""
    }
    function addDevice(name, upnpId, ip) {
        devices.append({name: name, upnpId: upnpId, ip: ip})
        if (upnpId !== "" && upnpId === preselectedDeviceId)
            selectedIndex = devices.count - 1
        noDevicesFound = false
    }
    function noDeviceFound() {
        noDevicesFound = true
    }
    function addDeviceByAddress(address) {
        devices.append({name: address, upnpId: "", ip: address})
        selectedIndex = devices.count - 1
        noDevicesFound = false
    }
    function selectNextDevice() {
        if (devices.count > 0)
            selectedIndex = (selectedIndex + 1) % devices.count
    }

    onConfirmed: createRoom(roomName.trim(), selectedDevice.upnpId, selectedDevice.name, selectedDevice.ip)
    onActiveStepChanged: if (activeStep && activeStep.stepId === "name room") nameField.forceActiveFocus()

    component Heading: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.pixelSize: 1.25 * Designsystem.rem
        font.bold: true
        color: dialogue.textColour
    }
    component BodyText: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.pixelSize: Designsystem.rem
        color: dialogue.textColour
    }

    steps: [
        Step {
            stepId: "choose device"
            canProceed: dialogue.selectedDevice !== null
            content: StepContentItem {
                Column {
                    anchors.fill: parent
                    spacing: 0.75 * Designsystem.rem

                    Item {
                        width: parent.width
                        height: addByIp.height
                        Heading {
                            anchors.left: parent.left
                            anchors.right: addByIp.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Choose a device")
                        }
                        HomeviewButton {
                            id: addByIp
                            objectName: "addDeviceByIp"
                            anchors.right: parent.right
                            style: HV.ButtonStyle.Tertiary
                            size: HV.ButtonSize.Small
                            text: qsTr("Add device by IP")
                            onClicked: addressDialogue.start()
                        }
                    }
                    BodyText {
                        text: qsTr("Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.")
                    }
                    Text {
                        text: qsTr("Devices found on your network ...")
                        font.pixelSize: 0.875 * Designsystem.rem
                        color: dialogue.textColour
                        opacity: 0.7
                    }
                    BusyIndicator {
                        objectName: "searchSpinner"
                        visible: devices.count === 0 && !dialogue.noDevicesFound
                        // Only while shown: a hidden dialogue keeps no animation going.
                        running: visible && dialogue.visible
                        height: 2.5 * Designsystem.rem
                        width: height
                    }
                    BodyText {
                        objectName: "noDevicesText"
                        visible: dialogue.noDevicesFound && devices.count === 0
                        text: qsTr("No new devices found")
                    }
                    Column {
                        objectName: "deviceList"
                        width: parent.width
                        focus: true
                        Keys.onTabPressed: dialogue.selectNextDevice()
                        Repeater {
                            model: devices
                            HomeviewRadioButton {
                                id: deviceEntry
                                required property int index
                                required property string name
                                required property string ip
                                objectName: "device" + index
                                width: parent.width
                                text: name + "  (" + ip + ")"
                                checked: dialogue.selectedIndex === index
                                onClicked: dialogue.selectedIndex = index
                                contentItem: Text {
                                    leftPadding: deviceEntry.indicator.width + deviceEntry.spacing
                                    text: deviceEntry.text
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: Designsystem.rem
                                    color: dialogue.textColour
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        },
        Step {
            stepId: "name room"
            canProceed: dialogue.roomName.trim() !== ""
            content: StepContentItem {
                Column {
                    anchors.fill: parent
                    spacing: 0.75 * Designsystem.rem
                    Heading {
                        text: qsTr("Name your room")
                    }
                    HomeviewInputField {
                        id: nameField
                        objectName: "roomNameField"
                        width: parent.width
                        label: qsTr("Room name")
                        text: dialogue.roomName
                        onAccepted: dialogue.next()
                        Connections {
                            target: nameField.field
                            function onTextEdited() { dialogue.roomName = nameField.text }
                        }
                    }
                }
            }
        },
        Step {
            stepId: "review"
            content: StepContentItem {
                Column {
                    anchors.fill: parent
                    spacing: 0.75 * Designsystem.rem
                    Heading {
                        text: qsTr("Confirm setup")
                    }
                    BodyText {
                        text: qsTr("Check your setup and confirm.")
                    }
                    Repeater {
                        model: [
                            {label: qsTr("Room name"), value: dialogue.roomName.trim(), step: "name room"},
                            {label: qsTr("Device"), value: dialogue.selectedDevice ? dialogue.selectedDevice.name : "",
                             step: "choose device"}
                        ]
                        Item {
                            required property var modelData
                            width: parent.width
                            height: 3 * Designsystem.rem
                            Column {
                                anchors.left: parent.left
                                anchors.right: editButton.left
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    text: modelData.label
                                    font.pixelSize: 0.875 * Designsystem.rem
                                    color: dialogue.textColour
                                    opacity: 0.7
                                }
                                Text {
                                    width: parent.width
                                    text: modelData.value
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: Designsystem.rem
                                    color: dialogue.textColour
                                }
                            }
                            HomeviewButton {
                                id: editButton
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                style: HV.ButtonStyle.Tertiary
                                size: HV.ButtonSize.Small
                                text: qsTr("Edit")
                                onClicked: dialogue.setActiveStep(modelData.step)
                            }
                        }
                    }
                }
            }
        }
    ]

    HomeviewTextInputDialogue {
        id: addressDialogue
        objectName: "addDeviceByIpDialogue"
        z: 10
        title: qsTr("Add device by IP")
        label: qsTr("IP address")
        placeholderText: "192.168.0.10"
        autoCompleteKey: "ipAddressHistory"
        // IPv4 only: what can be typed is narrowed to its characters.
        validator: RegularExpressionValidator {
            regularExpression: /[0-9.]{0,15}/
        }
        inputAcceptable: /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$/.test(text)
        onTextConfirmed: (address) => dialogue.addDeviceByAddress(address)
    }
}
