import QtQuick
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// Step 1 of the workflow: finding and connecting the audio processor.
PageTemplate {
    id: page

    signal deviceButtonPressed(string uniqueId)
    signal deviceSearchRequested
    signal deviceIpSelected(string ip)

    readonly property real baseUnit: Math.round(height / 8)
    property alias noDevicesFound: noDevicesText.visible
    property alias rescanSpinner: spinner.visible
    property alias connecting: overlay.visible
    property var deviceButtons: []

    function addDeviceButton(manufacturer, name, model, uniqueId) {
        const button = deviceButtonComponent.createObject(buttonRow, {
            manufacturer: manufacturer,
            name: name,
            deviceId: uniqueId,
            iconSource: "image://deviceIcons/" + uniqueId + "{" + Session.theme + "}"
        })
        button.clicked.connect(function () {
            page.deviceButtonPressed(uniqueId)
        })
        deviceButtons = deviceButtons.concat([button])
    }

    function clearDeviceButtons() {
        // Out of the row at once: destroy() only takes effect later.
        for (const button of deviceButtons) {
            button.visible = false
            button.parent = null
            button.destroy()
        }
        deviceButtons = []
    }

    function rescan() {
        page.deviceSearchRequested()
    }

    // The rescan glyph and the address box live in the main window's menu row.
    function pageAddedToView() {
        const row = interfaceInfo.menuRow
        if (!row)
            return
        rescanGlyph.parent = row
        ipAddressButton.parent = row
    }

    title: dt(qsTr("Select Device"))
    showStandardInterface: false
    readyToProceed: true
    done: true
    showProceedButton: false
    showBackButton: false
    disableBacktrack: !Session.maySelectDevice
    helpTitle: dt(qsTr("Select HiFi device"))
    helpContent: HelpTexts.selectHelpText(ViewName.SelectDevice)
    logTitleName: "SelectDevice"

    Column {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.baseUnit / 2
        spacing: Theme.gutter

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tamsel Kestro"
            font.pixelSize: page.baseUnit / 1.25
            font.family: Theme.font.regular
            color: Theme.application.contrast
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.dt(qsTr("Select device"))
            font.pixelSize: Theme.textSize.title
            font.family: Theme.font.regular
            color: Theme.application.text
        }
    }

    Spinner {
        id: spinner
        objectName: "rescanSpinner"
        anchors.centerIn: deviceList
        width: 7 * page.baseUnit
        height: width
        visible: false
    }

    Flickable {
        id: deviceList
        anchors.top: header.bottom
        anchors.topMargin: 2 * Theme.gutter
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(buttonRow.width, page.width - 4 * Theme.gutter)
        // One button's height: 1.25 times its width.
        height: 5 * page.baseUnit
        contentWidth: buttonRow.width
        clip: true
        flickableDirection: Flickable.HorizontalFlick

        Row {
            id: buttonRow
            objectName: "deviceButtons"
            spacing: 2 * Theme.gutter
        }
    }

    Text {
        id: noDevicesText
        objectName: "noDevicesFound"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.baseUnit
        text: page.dt(qsTr("No devices found."))
        font.pixelSize: Theme.textSize.subtitle
        color: Theme.application.text
    }

    Component {
        id: deviceButtonComponent
        DeviceButton {
            width: 4 * page.baseUnit
        }
    }

    Glyph {
        id: rescanGlyph
        objectName: "rescanGlyph"
        width: 3 * Theme.gutter
        height: width
        visible: page.interfaceInfo.isCurrentPage
        icon: "qrc:/assets/img/icon-rescan.svg"
        tooltipText: page.dt(qsTr("Rescan devices"))
        logger.location: page.logTitleName
        logger.item: "rescan"
        onClicked: page.rescan()
    }

    IpAddressButton {
        id: ipAddressButton
        objectName: "ipAddressButton"
        visible: page.interfaceInfo.isCurrentPage && !Session.homeviewModeActive
        onAccepted: page.deviceIpSelected(address)
    }

    // While the address box is open, any press elsewhere closes it.
    MouseArea {
        anchors.fill: parent
        z: 50
        visible: ipAddressButton.extended
        onPressed: ipAddressButton.close()
    }

    Rectangle {
        id: overlay
        objectName: "connectingOverlay"
        visible: false
        parent: page.window ? page.window.contentItem : page
        anchors.fill: parent
        z: 10000
        color: "transparent"

        // Only the background is translucent; text and spinner stay opaque.
        Rectangle {
            anchors.fill: parent
            color: Theme.components.overlay.bg
            opacity: Theme.components.overlay.opacity
        }

        MouseArea { anchors.fill: parent; hoverEnabled: true }

        Column {
            anchors.centerIn: parent
            spacing: 2 * Theme.gutter
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 12 * Theme.gutter
                height: width
                visible: overlay.visible
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: page.dt(qsTr("Zazadiving to %1")).arg(Session.deviceName)
                font.pixelSize: Theme.textSize.title
                // Readable on the overlay whatever the theme's text colour.
                color: Theme.contrastingColourFor(Theme.components.overlay.bg)
            }
        }
    }
}
