import QtQuick
import QtQuick.Controls
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// The choice of correction technology at the top of the channel list and,
// with bass control, the bass group and the list of managed groups below it.
Item {
    id: sidebar
    objectName: "technologySidebar"

    signal optionSelected(int option)
    signal addGroup(int id)
    signal clicked

    property int bestAvailableBcType: Correction.Kestro
    property bool disableMenuButtons: false
    property int currentIndex: Session.selectedCorrection
    // Entries as { correction, text } and spacers as { spacer: true }.
    property var options: []
    property bool blocked: false
    readonly property int blockInterval: 100
    readonly property alias groupContainer: managedList
    readonly property alias bassGroupSlot: bassSlot
    // The managed groups' widgets, placed by the page.
    default property alias managedContent: managedList.data
    readonly property var listTheme: disableMenuButtons ? Theme.views.basscontrol.mode.disabled
                                                        : Theme.views.basscontrol.mode.enabled
    readonly property real entryHeight: 2.6 * Theme.gutter
    readonly property int usableMeasurements: Session.numOfMeasuredPositions - Session.numOfBadMeasurements
    readonly property bool veltraClickable: Session.hasValidSweetspot && usableMeasurements >= Session.minVmxMeasurements
    readonly property string technologyName: "Sorvel™"

    implicitHeight: column.implicitHeight
    height: implicitHeight

    function dt(text) {
        return Translation.dt(text)
    }

    function loadOptions() {
        const list = [{ "spacer": true }]
        const add = function (correction, text) {
            list.push({ "correction": correction, "text": text })
            list.push({ "spacer": true })
        }
        add(Correction.Kestro, "Tamsel Kestro®")
        if (bestAvailableBcType >= Correction.BC_Upmix)
            add(Correction.BC_Upmix, dt(qsTr("Bass management")))
        if (bestAvailableBcType >= Correction.BC_Full)
            add(Correction.BC_Full, "Dazi Zavariv™")
        if (Session.veltraAvailable !== CorrectionTypeAvailability.Impossible) {
            list.push({ "spacer": true }, { "spacer": true }, { "spacer": true })
            add(Correction.Veltra, technologyName)
        }
        options = list
    }

    function setCurrentIndex(correction) {
        currentIndex = correction
    }

    function hoverText(correction) {
        switch (correction) {
        case Correction.Kestro:
            return dt(qsTr("Use %1 Room Correction technology")).arg("Tamsel Kestro®")
        case Correction.BC_Upmix:
            return dt(qsTr("%1 Room Correction together with conventional bass management")).arg("Tamsel Kestro®")
        case Correction.BC_Full:
            return dt(qsTr("%1 and %2 Room Correction technologies")).arg("Tamsel Kestro®").arg("Tamsel Dazi Zavariv™")
        case Correction.Veltra:
            if (!Session.hasValidSweetspot)
                return dt(qsTr("The main position must be valid to use %1")).arg(technologyName)
            if (usableMeasurements < Session.minVmxMeasurements)
                return dt(qsTr("Measure at least %1 positions to use %2")).arg(Session.minVmxMeasurements).arg(technologyName)
            return dt(qsTr("Use %1 as correction technology")).arg(technologyName)
        }
        return ""
    }

    // "selected", "regular" or "disabled".
    function entryStyle(correction) {
        if (correction === currentIndex)
            return "selected"
        if (disableMenuButtons)
            return "disabled"
        if (correction === Correction.BC_Upmix || correction === Correction.BC_Full)
            return Session.bcEnabled || bestAvailableBcType !== Correction.Kestro ? "regular" : "disabled"
        if (correction === Correction.Veltra)
            return veltraClickable ? "regular" : "disabled"
        return "regular"
    }

    function select(correction) {
        if (blocked || disableMenuButtons || correction === currentIndex)
            return
        if (correction === Correction.Veltra && !veltraClickable)
            return
        blocked = true
        blockTimer.restart()
        optionSelected(correction)
    }

    // A drop of a channel or group not yet managed.
    function acceptDrop(kind, id) {
        const group = kind === "channel" ? Session.groupForChannel(id) : id
        if (Session.isInBassControl(group))
            return false
        addGroup(id)
        return true
    }

    Timer {
        id: blockTimer
        interval: sidebar.blockInterval
        onTriggered: sidebar.blocked = false
    }

    MouseArea {
        anchors.fill: parent
        z: -1
        onClicked: sidebar.clicked()
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        Repeater {
            model: sidebar.options
            // A removed entry waits outside the window for its deletion: its
            // tooltip, still waiting out the delay, must not open there.
            onItemRemoved: (index, item) => item.hideToolTip()
            Item {
                id: entry
                readonly property bool spacer: modelData.spacer === true
                readonly property string style: spacer ? "" : sidebar.entryStyle(modelData.correction)
                readonly property var look: style === "selected" ? sidebar.listTheme.selectedItem
                                          : style === "disabled" ? sidebar.listTheme.disabledItem
                                                                 : sidebar.listTheme.regularItem
                objectName: spacer ? "sidebarSpacer" : "sidebarEntry" + modelData.correction
                width: column.width
                height: spacer ? Theme.gutter / 2 : sidebar.entryHeight
                function hideToolTip() { entryArea.hideToolTip() }

                // Only the current entry and the one under the pointer stand out from the list.
                Rectangle {
                    anchors.fill: parent
                    visible: !entry.spacer
                    color: entry.style === "selected" ? entry.look.bg
                         : entryArea.containsMouse && entry.style !== "disabled" ? entry.look.hovered.bg
                                                                                 : sidebar.listTheme.listbox.bg
                }
                StandardText {
                    objectName: "checkMark"
                    visible: !entry.spacer && entry.style === "selected"
                    x: Theme.gutter / 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✓"
                    size: Theme.textSize.normal
                    colour: entry.look.text
                }
                StandardText {
                    objectName: "entryText"
                    visible: !entry.spacer
                    x: 2.2 * Theme.gutter
                    width: parent.width - x - Theme.gutter / 2
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: entry.spacer ? "" : modelData.text
                    size: Theme.textSize.normal
                    colour: entry.look.text
                    weight: entry.style === "selected" ? Font.DemiBold : Font.Normal
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    enabled: !entry.spacer
                    hoverEnabled: true
                    onClicked: sidebar.select(modelData.correction)
                    ToolTip.visible: containsMouse
                    ToolTip.delay: 500
                    function hideToolTip() { ToolTip.hide() }
                    ToolTip.text: entry.spacer ? "" : sidebar.hoverText(modelData.correction)
                }
            }
        }

        Item {
            id: bassSlot
            objectName: "bassGroupSlot"
            width: parent.width
            height: childrenRect.height
            visible: Session.bcEnabled
        }

        StandardText {
            objectName: "managedTitle"
            visible: Session.bcEnabled
            x: Theme.gutter / 2
            topPadding: Theme.gutter / 2
            bottomPadding: Theme.gutter / 4
            text: sidebar.dt(qsTr("Managed channels"))
            size: Theme.textSize.small
            colour: Theme.views.basscontrol.groupLabel
        }

        Item {
            width: parent.width
            // Room below the managed groups to drop a new one on.
            height: managedList.height + 2.5 * Theme.gutter
            visible: Session.bcEnabled

            Rectangle {
                anchors.fill: parent
                color: managedDrop.containsDrag ? Theme.views.filterdesign.group.dragTarget : "transparent"
            }
            Column {
                id: managedList
                objectName: "managedGroups"
                width: parent.width
                spacing: Theme.gutter / 2
            }
            DropArea {
                id: managedDrop
                objectName: "managedDrop"
                readonly property string dropKind: "managed"
                anchors.fill: parent
            }
        }
    }

    // The bass group's widget goes above the managed groups.
    function addBassGroup(widget) {
        widget.parent = bassSlot
        widget.width = Qt.binding(function () { return bassSlot.width })
    }
}
