import QtQuick
import QtQuick.Dialogs
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// Step 2 of the workflow: what records the room (the device's microphone, an
// input of this computer or an endpoint on the LAN), on which channel and
// with which calibration. The controller applies the choice on proceed.
PageTemplate {
    id: page

    property int settingsChangedType: RecDevChangeType.None
    property bool hasLosableWork: false
    property string selectedTapwellName: ""

    property var mainButtons: []
    property var localButtons: []
    property var networkButtons: []
    property var networkContainers: []
    property bool showMainGroup: false
    property bool showLocalGroup: false
    // Counts changes of the button lists, for bindings that search them.
    property int buttonGeneration: 0
    // The device whose calibration file is being chosen.
    property string browsingDevice: ""
    // The calibration file dialog's folder, a URL; empty: the dialog's own choice.
    property string caliFileFolder: ""
    property var fileDialog: null

    signal useCalibrationFile(string deviceName, string file)
    signal useNoCalibration(string deviceName)
    signal useDefaultCalibration(string deviceName)
    signal selectionChanged(string deviceName)
    signal deviceChannelChanged(string deviceName, int channel)
    signal undoChanges
    signal rescan

    title: dt(qsTr("Select Recording Device"))
    logTitleName: "Select Recording Device"
    done: true
    readyToProceed: !Session.needRecDevRefresh && settingsChangedType === RecDevChangeType.None
    proceedOnButtonPress: false
    proceedButtonEnabled: !Session.needRecDevRefresh
                          || (buttonGeneration >= 0 && searchButton(selectedTapwellName) !== null)
    proceedButton.alert: settingsChangedType === RecDevChangeType.Device && hasLosableWork
    showBackButton: !Session.homeviewModeActive
    helpTitle: dt(qsTr("Select recording device"))
    helpContent: HelpTexts.selectHelpText(ViewName.SelectRecordDevice)
    showProceedToolTip: !proceedButtonEnabled
    showProceedToolTipText: dt(qsTr("A recording device must be selected to proceed to the next step"))

    onSelectedTapwellNameChanged: selectionChanged(selectedTapwellName)

    function buttonProperties(name, sampleRate, numchannels, isDefault, currentCh, devType,
                              deviceHasCalibration, connectedMicName) {
        return {
            deviceName: name, sampleRate: sampleRate, numChannels: numchannels, isDefault: isDefault,
            currentChannel: currentCh, type: devType, hasDefaultCalibrationData: deviceHasCalibration,
            connectedMicName: connectedMicName || "",
            selected: Qt.binding(function () { return page.selectedTapwellName === name })
        }
    }

    function createMicButton(name, sampleRate, numchannels, isDefault, currentCh, devType,
                             deviceHasCalibration, connectedMicName) {
        var holder = devType === "main" ? mainRow : devType === "local" ? localRow : networkStore
        var button = micButtonComponent.createObject(holder, buttonProperties(
            name, sampleRate, numchannels, isDefault, currentCh, devType, deviceHasCalibration,
            connectedMicName))
        if (devType === "main") {
            mainButtons.push(button)
            showMainGroup = true
        } else if (devType === "local") {
            localButtons.push(button)
            showLocalGroup = true
        } else if (devType === "network") {
            networkButtons.push(button)
        } else {
            button.destroy()
            throw new Error("unknown rec dev type " + devType)
        }
        ++buttonGeneration
        return button
    }

    function createNetworkMicButton(name, sampleRate, manufacturer, iconId, deviceHasCalibration) {
        var button = createMicButton(name, sampleRate, 1, false, 1, "network", deviceHasCalibration, "")
        var container = networkContainerComponent.createObject(networkRow, {
            deviceName: name, manufacturer: manufacturer, iconId: iconId
        })
        button.parent = container.buttonRow
        networkContainers.push(container)
        return button
    }

    function searchButton(deviceName) {
        var lists = [mainButtons, localButtons, networkButtons]
        for (var l = 0; l < lists.length; ++l)
            for (var i = 0; i < lists[l].length; ++i)
                if (lists[l][i].deviceName === deviceName)
                    return lists[l][i]
        return null
    }

    function createPlotForDevice(device) {
        var button = searchButton(device)
        if (button)
            button.loadPlot = true
    }
    function setUseDeviceCalibration(device) {
        var button = searchButton(device)
        if (button)
            button.setUseDeviceCalibration()
    }
    function setUseNoCalibration(device) {
        var button = searchButton(device)
        if (button)
            button.setUseNoCalibration()
    }
    function setUseLoadedCalibration(device, file) {
        var button = searchButton(device)
        if (button)
            button.setUseLoadedCalibration(file)
    }

    function clearNetworkDevices() {
        for (var i = 0; i < networkButtons.length; ++i) {
            networkButtons[i].deviceName = ""
            networkButtons[i].destroy()
        }
        for (var j = 0; j < networkContainers.length; ++j)
            networkContainers[j].destroy()
        networkButtons = []
        networkContainers = []
        ++buttonGeneration
    }

    function clearGUI() {
        showMainGroup = false
        showLocalGroup = false
        selectedTapwellName = ""
        var lists = [mainButtons, localButtons]
        for (var l = 0; l < lists.length; ++l)
            for (var i = 0; i < lists[l].length; ++i) {
                lists[l][i].deviceName = ""
                lists[l][i].destroy()
            }
        mainButtons = []
        localButtons = []
        clearNetworkDevices()
    }

    function setCaliFileFolderPath(path) {
        if (!path)
            return
        var folder = String(path)
        if (!folder.startsWith("file:"))
            folder = "file:///" + folder
        caliFileFolder = folder
    }

    // The dialog is made when first needed.
    function browseFor(device) {
        browsingDevice = device
        if (!fileDialog)
            fileDialog = fileDialogComponent.createObject(page)
        fileDialog.open()
    }

    Component {
        id: fileDialogComponent

        FileDialog {
            title: page.dt(qsTr("Choose a microphone calibration"))
            fileMode: FileDialog.OpenFile
            currentFolder: page.caliFileFolder
            // The controller turns the URL into a path.
            onAccepted: page.useCalibrationFile(page.browsingDevice, selectedFile.toString())
        }
    }

    Item {
        id: networkStore
        visible: false
    }

    Component {
        id: micButtonComponent

        MicButton {
            id: button
            // Its first channel is given, not chosen.
            property bool built: false
            Component.onCompleted: built = true
            onClicked: page.selectedTapwellName = deviceName
            onBrowseForCalibrationFile: page.browseFor(deviceName)
            onUseNoCalibration: page.useNoCalibration(deviceName)
            onUseDefaultCalibration: page.useDefaultCalibration(deviceName)
            onCurrentChannelChanged: {
                if (built && deviceName !== "" && currentChannel >= 1)
                    page.deviceChannelChanged(deviceName, currentChannel)
            }
        }
    }

    component GroupUnderline: Rectangle {
        property string label
        height: Math.max(1, Theme.gutter / 4)
        color: Theme.views.selRecDev.groupUnderline.border.colour
        Text {
            anchors.top: parent.bottom
            anchors.topMargin: Theme.gutter / 2
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: parent.label
            font.pixelSize: Theme.textSize.normal
            font.family: Theme.font.regular
            color: Theme.views.selRecDev.groupUnderline.text
        }
    }

    Component {
        id: networkContainerComponent

        Column {
            property string deviceName
            property string manufacturer
            property string iconId
            readonly property alias buttonRow: buttonRow
            spacing: Theme.gutter

            Row {
                id: buttonRow
                spacing: Theme.gutter
            }
            GroupUnderline {
                width: Math.max(buttonRow.width, 3.5 * Theme.presets.buttonMinHeight)
            }
            DeviceIcon {
                width: 3 * Theme.presets.buttonMinHeight
                anchors.horizontalCenter: parent.horizontalCenter
                name: parent.deviceName
                manufacturer: parent.manufacturer
                iconSource: "image://deviceIcons/" + parent.iconId
            }
        }
    }

    LinearLayout {
        id: groups
        objectName: "recordingDeviceGroups"
        horizontal: true
        padding: 3 * Theme.gutter
        anchors.top: parent.top
        anchors.topMargin: 0.2 * page.height
        anchors.bottom: page.backButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 0.01 * page.width + scrollBack.width
        anchors.rightMargin: 0.01 * page.width + scrollOn.width

        Column {
            id: mainGroup
            objectName: "mainDeviceGroup"
            visible: page.showMainGroup
            spacing: Theme.gutter
            Row {
                id: mainRow
                spacing: Theme.gutter
            }
            GroupUnderline {
                width: Math.max(mainRow.width, 3.5 * Theme.presets.buttonMinHeight)
            }
            DeviceIcon {
                width: 3 * Theme.presets.buttonMinHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        Column {
            id: localGroup
            objectName: "localGroup"
            visible: page.showLocalGroup
            spacing: Theme.gutter
            Row {
                id: localRow
                spacing: Theme.gutter
            }
            GroupUnderline {
                width: Math.max(localRow.width, 3.5 * Theme.presets.buttonMinHeight)
                label: page.dt(qsTr("Local System"))
            }
        }

        Row {
            id: networkRow
            objectName: "networkGroup"
            spacing: 3 * Theme.gutter
        }
    }

    readonly property int hiddenPerButton: Math.max(1, 3.5 * Theme.presets.buttonMinHeight)

    HorizontalScrollButton {
        id: scrollBack
        viewport: groups
        forward: false
        anchors.left: parent.left
        anchors.leftMargin: 0.01 * page.width
        anchors.verticalCenter: groups.verticalCenter
        hiddenOptions: Math.ceil(groups.leftScrollSpace / page.hiddenPerButton)
    }

    HorizontalScrollButton {
        id: scrollOn
        viewport: groups
        forward: true
        anchors.right: parent.right
        anchors.rightMargin: 0.01 * page.width
        anchors.verticalCenter: groups.verticalCenter
        hiddenOptions: Math.ceil(groups.rightScrollSpace / page.hiddenPerButton)
    }

    StandardButton {
        id: undoButton
        objectName: "undoChangesButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.bottomMargin
        width: 0.2 * page.width
        visible: page.settingsChangedType !== RecDevChangeType.None
        text: page.dt(qsTr("Undo changes"))
        onClicked: page.undoChanges()
    }

    // Beside the main menu while the page is current.
    Glyph {
        objectName: "rescanGlyph"
        x: page.interfaceInfo.menuPlaceholder.x + page.interfaceInfo.menuPlaceholder.width + Theme.gutter
        y: page.interfaceInfo.menuPlaceholder.y
        width: 3 * Theme.gutter
        height: width
        visible: page.interfaceInfo.isCurrentPage
        icon: "qrc:/assets/img/icon-rescan.svg"
        tooltipText: page.dt(qsTr("Rescan devices"))
        onClicked: page.rescan()
    }
}
