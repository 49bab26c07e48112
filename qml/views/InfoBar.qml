import QtQuick
import Device 1.0
import Session 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// The bar beside every workflow page: the connected device, the filters in
// its slots (the active one checked), and the log-in status. Collapsed it
// shows only the check boxes.
ViewTemplate {
    id: infoBar

    signal filterSelected(int selectedIdx)
    signal eraseFilter(int index)

    // The slot of the active filter; -1 while filtering is off.
    property int activeFilter: -1
    property bool expanded: false
    property bool filterPanelDisabled: false
    readonly property color backgroundColour: expanded ? style.bg : style.collapsedBg
    readonly property bool loginStatusHovered: noticeHover.hovered && !expanded
    // The height of the "Filters" header; the collapsed bar is this wide.
    property real filterHeaderHeight: 4 * Theme.gutter
    readonly property var style: Theme.components.sidebar

    property Item activeButton: null
    property var buttons: []
    readonly property alias filterList: filterList
    readonly property alias activeClone: activeClone

    clip: true

    Accessible.role: Accessible.Pane
    Accessible.name: dt(qsTr("Filters"))

    function addFilterButton(idx) {
        const shortcutKey = buttons.length < 9 ? buttons.length + 1 : -1
        const button = filterButtonComponent.createObject(filterColumn, {idx: idx, shortcutKey: shortcutKey})
        if (idx === activeFilter)
            activeButton = button
        buttons.push(button)
        buttonsChanged()
        return button
    }

    function listFilters() {
        cleanFilterList()
        for (let i = 0; i < Device.numFilterSlots; ++i) {
            const slot = Device.filterSlots[i]
            if (slot === undefined || slot.empty === true || slot.error === true)
                continue
            addFilterButton(i)
        }
    }

    function cleanFilterList() {
        activeButton = null
        for (const button of buttons) {
            button.visible = false
            button.destroy()
        }
        buttons = []
    }

    onActiveFilterChanged: {
        let found = null
        for (const button of buttons)
            if (button.idx === activeFilter)
                found = button
        activeButton = found
    }

    Rectangle {
        anchors.fill: parent
        color: infoBar.backgroundColour
    }

    // Expanded: the device at the top.
    DeviceIcon {
        id: deviceIcon
        objectName: "infoBarDevice"
        visible: infoBar.expanded
        state: "iconOnTop"
        textSize: Theme.textSize.header
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.gutter
        width: parent.width - 2 * Theme.gutter
    }

    Rectangle {
        id: divider
        visible: infoBar.expanded
        x: Theme.gutter
        y: deviceIcon.y + deviceIcon.height + 2 * Theme.gutter
        width: parent.width - 2 * Theme.gutter
        height: 1
        color: infoBar.style.divider
    }

    Text {
        id: filtersHeader
        objectName: "filtersHeader"
        visible: infoBar.expanded
        x: Theme.gutter
        y: divider.y + Theme.gutter
        width: parent.width - 2 * Theme.gutter
        height: infoBar.filterHeaderHeight
        verticalAlignment: Text.AlignVCenter
        text: infoBar.dt(qsTr("Filters"))
        font.pixelSize: Theme.textSize.header
        font.bold: true
        color: infoBar.style.header
    }

    // Collapsed: the header turned on its side.
    VerticalText {
        id: collapsedHeader
        objectName: "collapsedFiltersHeader"
        visible: !infoBar.expanded
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.gutter
        text: infoBar.dt(qsTr("Filters"))
        size: Theme.textSize.normal
        weight: Font.Bold
        colour: infoBar.style.header
    }

    Flickable {
        id: filterList
        objectName: "filterList"
        readonly property real listTop: infoBar.expanded ? filtersHeader.y + filtersHeader.height
                                                        : collapsedHeader.y + collapsedHeader.height + 2 * Theme.gutter
        // Collapsed, the list keeps its width and only the check-box column
        // shows: the names start where the strip ends.
        x: infoBar.expanded ? 0 : infoBar.filterHeaderHeight - 3.6 * Theme.gutter
        y: listTop
        width: infoBar.expanded ? infoBar.width : 200
        height: Math.max(0, bottomArea.y - listTop - Theme.gutter)
        contentHeight: filterColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        opacity: infoBar.filterPanelDisabled ? 0.5 : 1

        Column {
            id: filterColumn
            width: filterList.width
        }
    }

    // The clone's own colours are see-through: the bar shows behind it, not the list.
    Rectangle {
        visible: activeClone.visible
        x: activeClone.x
        y: activeClone.y
        width: activeClone.width
        height: activeClone.height
        z: 1
        color: infoBar.backgroundColour
    }

    // Keeps the active filter in sight: a copy of its button at the edge it
    // was scrolled past.
    FilterButton {
        id: activeClone
        objectName: "activeClone"
        readonly property real buttonTop: infoBar.activeButton ? infoBar.activeButton.y - filterList.contentY : 0
        readonly property bool above: infoBar.activeButton !== null && buttonTop < 0
        readonly property bool below: infoBar.activeButton !== null
                                      && buttonTop + infoBar.activeButton.height > filterList.height
        visible: above || below
        x: filterList.x
        y: above ? filterList.y : filterList.y + filterList.height - height
        width: filterList.width
        z: 2
        opacity: filterList.opacity
        filterOn: true
        activeClone: true
        idx: infoBar.activeButton ? infoBar.activeButton.idx : -1
        shortcutKey: infoBar.activeButton ? infoBar.activeButton.shortcutKey : -1
        showFilterNameOnTooltip: !infoBar.expanded
        onClicked: infoBar.filterSelected(idx)
        onErase: infoBar.eraseFilter(idx)
    }

    // Swallows clicks on the list while the device cannot take filter commands.
    MouseArea {
        objectName: "filterPanelBlocker"
        visible: infoBar.filterPanelDisabled
        x: filterList.x
        y: filterList.y
        width: filterList.width
        height: filterList.height
        z: 3
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: bottomArea
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gutter
        width: parent.width
        height: infoBar.expanded ? loginStatus.height : noticeIcon.height

        LogInStatusText {
            id: loginStatus
            objectName: "infoBarLoginStatus"
            visible: infoBar.expanded
            x: Theme.gutter
            opacity: loginHover.hovered ? 1 : 0.5
            HoverHandler { id: loginHover }
        }

        // Collapsed: a notice glyph that shows the status beside the bar while hovered.
        Rectangle {
            id: noticeIcon
            objectName: "loginNotice"
            visible: !infoBar.expanded
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2 * Theme.gutter
            height: width
            radius: width / 2
            rotation: 180
            color: "transparent"
            border.width: Math.max(1, Theme.gutter / 6)
            border.color: noticeHover.hovered ? infoBar.style.info.minimisedIcon.hovered.icon
                                              : infoBar.style.info.minimisedIcon.icon
            Text {
                anchors.centerIn: parent
                text: "i"
                font.pixelSize: 1.4 * Theme.gutter
                font.bold: true
                color: noticeIcon.border.color
            }
            HoverHandler { id: noticeHover }
        }
    }

    // Collapsed, a click anywhere opens the bar.
    MouseArea {
        objectName: "expandArea"
        visible: !infoBar.expanded
        anchors.fill: parent
        z: 4
        onClicked: infoBar.expanded = true
    }

    Component {
        id: filterButtonComponent
        FilterButton {
            id: button
            width: filterColumn.width
            filterOn: infoBar.activeFilter === idx
            showFilterNameOnTooltip: !infoBar.expanded
            onClicked: infoBar.filterSelected(idx)
            onErase: infoBar.eraseFilter(idx)
        }
    }
}
