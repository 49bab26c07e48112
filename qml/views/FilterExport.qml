import QtQuick
import QtQuick.Controls
import Account 1.0
import Device 1.0
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// Step 7 of the workflow: sending the filter into a slot of the device.
PageTemplate {
    id: page

    signal saveFilter(int slot, string name, string comment)
    signal cancel
    signal abort

    property alias exportFilterOverlay: overlay.visible
    property bool overwrite: false
    property int filterSlotIndex: -1
    readonly property int filterSlot: filterSlotIndex + 1
    readonly property bool soundscapeActive: Session.homeviewModeActive
                                             && Session.calibrationSoundscapeUuid !== ""
    // How long the overlay shows before the patience line joins it.
    property int slowWarningMs: 20000
    readonly property var style: Theme.views.filterexport
    property alias filterName: nameField.text
    property alias filterDescription: descriptionField.text

    title: dt(qsTr("Filter Export"))
    helpTitle: dt(qsTr("Filter export"))
    helpContent: HelpTexts.selectHelpText(ViewName.ExportFilter)
    showProceedButton: false
    showMenu: !overlay.visible
    showBackButton: !soundscapeActive
    logTitleName: "Filter export"
    z: overlay.visible ? Math.max(interfaceInfo.navigationHeaderZ, interfaceInfo.infoBarZ) + 1 : 0

    onBack: page.cancel()
    Keys.onEscapePressed: page.abort()

    function updateProgress(progress) {
        spinner.fractionDone = progress
    }

    function showOverlay() {
        if (overlay.visible)
            return
        slowWarning.visible = false
        overlay.visible = true
        slowWarningTimer.restart()
    }

    function showProgress() {
        percentage.visible = true
    }

    function showList() {
        overlay.visible = false
        percentage.visible = false
    }

    function clearGui() {
        slotModel.clear()
        nameField.text = ""
        descriptionField.text = ""
        slotList.currentIndex = -1
        overwrite = false
        spinner.fractionDone = 0
        showList()
        overlay.anchors.right = undefined
        overlay.anchors.bottom = undefined
        overlay.anchors.centerIn = undefined
        if (soundscapeActive) {
            overlay.anchors.centerIn = page
            populateSoundscapeProperties()
        } else {
            overlay.anchors.right = page.right
            overlay.anchors.bottom = page.bottom
            filterSlotIndex = Qt.binding(function () { return slotList.currentIndex })
        }
    }

    function populateSoundscapeProperties() {
        const soundscape = Account.soundscapeMap[Session.calibrationSoundscapeUuid]
        nameField.text = soundscape && soundscape.name ? soundscape.name : ""
        filterSlotIndex = Account.getCalibrationFilterSlot()
    }

    function populateList() {
        for (let i = 0; i < Device.numFilterSlots; ++i) {
            const slot = Device.filterSlots[i]
            if (slot === undefined)
                continue
            let name = ""
            let description = ""
            if (slot.error)
                name = dt(qsTr("<error fetching data>"))
            else if (!slot.empty) {
                name = slot.name || ""
                description = slot.desc || ""
            }
            slotModel.append({filterName: name, slotIndex: i, createDate: slot.time, description: description})
        }
    }

    // Selecting a row proposes a name: a fresh one for an empty slot, the
    // stored one (to be replaced) for a used slot.
    function selectSlot(index) {
        slotList.currentIndex = index
        const row = slotModel.get(index)
        if (row.filterName === "") {
            nameField.text = Session.randomName()
            descriptionField.text = ""
            overwrite = false
        } else {
            nameField.text = row.filterName
            descriptionField.text = row.description
            overwrite = true
        }
    }

    function submit() {
        const name = nameField.text.trim()
        if (filterSlotIndex < 0 || name === "")
            return
        page.saveFilter(filterSlotIndex, name, descriptionField.text.trim())
    }

    function formatTime(time) {
        if (time === undefined || time === null || !(time instanceof Date) || isNaN(time.getTime())
                || time.getTime() === 0)
            return ""
        return Qt.formatDateTime(time, dt(qsTr("d MMM yyyy HH:mm")))
    }

    ListModel {
        id: slotModel
    }

    // The device's slots, one row each.
    Rectangle {
        id: slotPanel
        objectName: "slotPanel"
        visible: !page.soundscapeActive
        x: 2 * Theme.gutter
        y: 8 * Theme.gutter
        width: page.width / 2 - 3 * Theme.gutter
        height: page.height - y - 10 * Theme.gutter
        color: page.style.slotlist.title.bg
        radius: Theme.gutter / 2
        clip: true

        Text {
            id: listTitle
            objectName: "listTitle"
            x: 2 * Theme.gutter
            width: parent.width - 4 * Theme.gutter
            height: 5 * Theme.gutter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: page.dt(qsTr("Filters on %1")).arg(Session.deviceName)
            font.pixelSize: Theme.textSize.header
            font.bold: true
            color: page.style.slotlist.title.name
        }

        ListView {
            id: slotList
            objectName: "slotList"
            anchors.top: listTitle.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            currentIndex: -1
            model: slotModel
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false

            delegate: Rectangle {
                id: row
                required property int index
                required property string filterName
                required property int slotIndex
                required property var createDate
                required property string description
                readonly property bool selected: ListView.isCurrentItem
                readonly property var rowStyle: selected ? page.style.slotlist.selected
                                              : index % 2 === 0 ? page.style.slotlist.even
                                              : page.style.slotlist.odd
                readonly property bool empty: filterName === ""

                objectName: "slotRow" + slotIndex
                width: ListView.view.width
                height: 6 * Theme.gutter
                color: selected ? page.style.filterinfo.bg : rowStyle.bg

                Accessible.role: Accessible.ListItem
                Accessible.name: page.dt(qsTr("Slot %1")).arg(slotIndex + 1) + ": "
                                 + (empty ? page.dt(qsTr("empty")) : filterName)
                Accessible.selectable: true
                Accessible.selected: selected
                Accessible.onPressAction: page.selectSlot(index)

                Text {
                    id: slotNumber
                    x: Theme.gutter
                    width: 3 * Theme.gutter
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignRight
                    text: row.slotIndex + 1
                    font.pixelSize: Theme.textSize.subheader
                    color: row.empty && row.rowStyle.empty ? row.rowStyle.empty.index : row.rowStyle.index
                }
                Text {
                    id: nameText
                    objectName: "slotName"
                    x: slotNumber.x + slotNumber.width + 2 * Theme.gutter
                    y: Theme.gutter / 2
                    width: dateText.x - x - Theme.gutter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: row.empty ? page.dt(qsTr("empty")) : row.filterName
                    font.italic: row.empty
                    font.pixelSize: Theme.textSize.normal
                    font.bold: !row.empty
                    color: row.empty && row.rowStyle.empty ? row.rowStyle.empty.text : row.rowStyle.name
                }
                Text {
                    id: descriptionText
                    objectName: "slotDescription"
                    x: nameText.x
                    anchors.top: nameText.bottom
                    width: nameText.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: row.description
                    font.pixelSize: Theme.textSize.small
                    color: row.rowStyle.desc

                    HoverHandler { id: descriptionHover }
                    PlainToolTip {
                        objectName: "slotDescriptionTooltip"
                        visible: descriptionHover.hovered && row.description !== ""
                        delay: 1000
                        text: row.description
                    }
                }
                Text {
                    id: dateText
                    objectName: "slotDate"
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * Theme.gutter
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: page.formatTime(row.createDate)
                    font.pixelSize: Theme.textSize.small
                    color: row.rowStyle.date
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: page.selectSlot(row.index)
                }
            }
        }
    }

    // Joins the selected row to the detail panel.
    Rectangle {
        objectName: "selectionMarker"
        visible: exportPanel.visible && slotList.currentItem !== null
        x: slotPanel.x + slotPanel.width
        y: slotList.currentItem ? slotPanel.y + slotList.y + slotList.currentItem.y - slotList.contentY : 0
        width: exportPanel.x - x
        height: slotList.currentItem ? slotList.currentItem.height : 0
        color: page.style.filterinfo.bg
    }

    // What goes into the selected slot.
    Rectangle {
        id: exportPanel
        objectName: "exportPanel"
        visible: !page.soundscapeActive
        x: page.width / 2 + Theme.gutter
        y: slotPanel.y
        width: page.width / 2 - 3 * Theme.gutter
        height: slotPanel.height
        radius: Theme.gutter / 2
        color: page.style.filterinfo.bg

        Text {
            objectName: "selectSlotHint"
            visible: page.filterSlotIndex < 0
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.gutter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.dt(qsTr("Select a slot in the left list to export your filter"))
            font.pixelSize: Theme.textSize.subheader
            color: page.style.filterinfo.title
        }

        Column {
            visible: page.filterSlotIndex >= 0
            x: 3 * Theme.gutter
            y: 3 * Theme.gutter
            width: parent.width - 6 * Theme.gutter
            spacing: 1.5 * Theme.gutter

            Text {
                objectName: "exportTitle"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: page.dt(qsTr("Export to slot %1 on %2")).arg(page.filterSlot).arg(Session.deviceName)
                font.pixelSize: Theme.textSize.header
                font.bold: true
                color: page.style.filterinfo.title
            }
            Text {
                text: page.dt(qsTr("Name"))
                font.pixelSize: Theme.textSize.normal
                color: page.style.filterinfo.inputfield.name
            }
            Rectangle {
                width: parent.width
                height: nameField.implicitHeight
                radius: Theme.gutter / 2
                color: page.style.filterinfo.inputfield.bg
                DesktopTextField {
                    id: nameField
                    objectName: "nameField"
                    anchors.fill: parent
                    colour: page.style.filterinfo.inputfield.text
                    selectionColor: page.style.filterinfo.inputfield.selection
                    maximumLength: 100
                    Accessible.name: page.dt(qsTr("Name"))
                    Keys.onReturnPressed: page.submit()
                    Keys.onEnterPressed: page.submit()
                }
            }
            Text {
                text: page.dt(qsTr("Description"))
                font.pixelSize: Theme.textSize.normal
                color: page.style.filterinfo.inputfield.name
            }
            Rectangle {
                width: parent.width
                height: 3 * nameField.implicitHeight
                radius: Theme.gutter / 2
                color: page.style.filterinfo.inputfield.bg
                DesktopTextField {
                    id: descriptionField
                    objectName: "descriptionField"
                    anchors.fill: parent
                    verticalAlignment: TextInput.AlignTop
                    colour: page.style.filterinfo.inputfield.text
                    selectionColor: page.style.filterinfo.inputfield.selection
                    maximumLength: 500
                    Accessible.name: page.dt(qsTr("Description"))
                }
            }
            Item {
                width: parent.width
                height: exportButton.height + Theme.gutter
                StandardButton {
                    id: exportButton
                    objectName: "exportButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    style: page.overwrite ? ButtonStyle.Danger : ButtonStyle.Standard
                    text: page.overwrite ? page.dt(qsTr("Replace existing filter"))
                                         : page.dt(qsTr("Export filter"))
                    enabled: nameField.text.trim() !== ""
                    logger.location: page.logTitleName
                    logger.item: "export button"
                    logger.name: page.overwrite ? "Replace existing filter" : "Export filter"
                    onClicked: page.submit()
                }
            }
        }
    }

    // The export's progress over the whole window.
    Rectangle {
        id: overlay
        objectName: "exportOverlay"
        visible: false
        width: page.window ? page.window.width : page.width
        height: page.window ? page.window.height : page.height
        anchors.right: page.right
        anchors.bottom: page.bottom
        z: 50
        color: Theme.application.bg

        // Nothing behind the overlay takes the mouse.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { wheel.accepted = true }
        }

        ProgressSpinner {
            id: spinner
            objectName: "exportSpinner"
            anchors.centerIn: parent
            height: 0.4 * overlay.height
            width: height
        }
        Text {
            id: percentage
            objectName: "exportPercentage"
            visible: false
            anchors.centerIn: spinner
            text: (spinner.fractionDone * 100).toFixed(0) + " %"
            font.pixelSize: Theme.textSize.header
            color: Theme.application.text
        }
        Column {
            anchors.top: spinner.bottom
            anchors.topMargin: 3 * Theme.gutter
            anchors.horizontalCenter: parent.horizontalCenter
            width: 0.6 * overlay.width
            spacing: Theme.gutter

            Text {
                objectName: "exportText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: !percentage.visible || spinner.fractionDone < 0.5
                      ? (Session.homeviewModeActive ? page.dt(qsTr("Preparing transfer"))
                                                    : page.dt(qsTr("Preparing export")))
                      : (Session.homeviewModeActive
                         ? page.dt(qsTr("Transferring filter %1 to \n slot %2 on %3"))
                         : page.dt(qsTr("Exporting filter %1 to \n slot %2 on %3")))
                        .arg(nameField.text.trim()).arg(page.filterSlot).arg(Session.deviceName)
                font.pixelSize: Theme.textSize.subheader
                color: Theme.application.text
            }
            Text {
                id: slowWarning
                objectName: "slowWarning"
                visible: false
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.dt(qsTr("Sometimes export takes a long time to process. Please be patient."))
                font.pixelSize: Theme.textSize.normal
                color: Theme.application.text
            }
        }

        Timer {
            id: slowWarningTimer
            interval: page.slowWarningMs
            onTriggered: slowWarning.visible = true
        }
    }
}
