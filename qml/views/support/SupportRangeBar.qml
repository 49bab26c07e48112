import QtQuick
import QtQuick.Controls
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"
import "VeltraRules.js" as VeltraRules

// One group's support range on the magnitude plot under the multi-speaker
// correction: the frequencies over which it supports the selected groups,
// with drag handles for both ends, its infrabass box and its cross-term dots.
Item {
    id: bar

    property Item view: null
    property Item plot: null
    property int groupId: 0
    readonly property var theme: Theme.views.veltra.plot.supportrange
    readonly property bool hovered: rowHover.hovered || lowHandle.dragging || highHandle.dragging
    // The selected main groups this group is, or supports.
    readonly property var mains: {
        view.veltraVersion
        return view.selectedGroups.filter(function (main) {
            return main === groupId || view.isOn(Session.getVeltraSetting(VeltraParameter.On, main, groupId))
        })
    }
    // Group ids may be negative: "no group" is its own flag.
    readonly property bool hasMain: view.firstSelectedGroup !== null
    readonly property int firstMain: hasMain ? view.firstSelectedGroup : 0
    readonly property bool active: mains.length > 0
    readonly property real low: {
        view.veltraVersion
        let value = Infinity
        for (let i = 0; i < mains.length; ++i)
            value = Math.min(value, Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyLow, mains[i], groupId)))
        return value
    }
    readonly property real high: {
        view.veltraVersion
        let value = -Infinity
        for (let i = 0; i < mains.length; ++i)
            value = Math.max(value, Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyHigh, mains[i], groupId)))
        return value
    }
    readonly property real defaultLow: !hasMain ? NaN
        : Number(Session.getDefaultVeltraParameter(VeltraParameter.SupportFrequencyLow, firstMain, groupId))
    readonly property bool toggleEnabled: view.selectedGroups.length === 1
        && (firstMain !== groupId || view.channelsOfGroup(groupId).length > 1)
        && (active || view.canAffordActivation(firstMain, groupId))
    // While a lower handle is dragged, where it is shown.
    property real draggedLow: NaN

    objectName: "supportRange" + groupId
    height: (hovered ? theme.hovered.barheight : theme.barheight) + Theme.gutter / 2

    HoverHandler { id: rowHover }

    Rectangle {
        objectName: "supportTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.max(2, theme.barheight / 3)
        color: bar.theme.inactive.bg
        opacity: 0.6
    }

    Rectangle {
        id: range
        objectName: "supportBar"
        visible: bar.active && isFinite(bar.low) && isFinite(bar.high)
        readonly property real leftEdge: bar.plot.xDataToPixelCoord(isFinite(bar.draggedLow) ? bar.draggedLow : bar.low)
        x: leftEdge
        width: Math.max(2, bar.plot.xDataToPixelCoord(bar.high) - leftEdge)
        anchors.verticalCenter: parent.verticalCenter
        height: bar.hovered ? bar.theme.hovered.barheight : bar.theme.barheight
        radius: height / 2
        color: bar.hovered ? bar.theme.hovered.active.bg : bar.theme.active.bg

        // From the handles: a position within this bar.
        function updatePosition(parameter, x) {
            const f = bar.plot.xPixelToDataCoord(range.x + x)
            if (parameter === VeltraParameter.SupportFrequencyLow)
                bar.dragLow(f)
            else
                bar.setFrequency(VeltraParameter.SupportFrequencyHigh, f)
        }

        SupportRangeHandle {
            id: lowHandle
            objectName: "lowerHandle"
            justification: -1
            visible: bar.hovered
            theme: bar.theme.hovered.active
            function dragEnd() { bar.releaseLow() }
        }
        SupportRangeHandle {
            id: highHandle
            objectName: "upperHandle"
            justification: 1
            visible: bar.hovered
            theme: bar.theme.hovered.active
        }
    }

    MouseArea {
        id: toggleArea
        objectName: "supportToggle"
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                bar.view.openSupportMenu(bar.groupId, mapToItem(bar.view, mouse.x, mouse.y))
            else if (bar.toggleEnabled)
                bar.toggle()
        }
    }

    StandardText {
        objectName: "supportRangeText"
        visible: bar.hovered && range.visible
        anchors.bottom: range.top
        x: Math.min(bar.width - width, Math.max(0, range.x))
        text: {
            const values = Math.round(bar.low) + " Hz - " + Math.round(bar.high) + " Hz"
            return Math.round(bar.low) === Math.round(bar.defaultLow)
                    ? values + "  " + Translation.dt(qsTr("Group range")) + " " + Translation.dt(qsTr("(recommended)"))
                    : values
        }
        size: Theme.textSize.small
    }

    // Infrabass of the first selected main group by this group.
    Checkbox {
        id: infraBass
        objectName: "infraBassBox"
        visible: Session.infrabassAvailable && bar.hasMain && bar.view.groupHasInput(bar.firstMain)
                 && bar.mains.indexOf(bar.firstMain) >= 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabled: Math.round(bar.low) <= 20
        checked: { bar.view.veltraVersion
            return bar.hasMain && bar.view.isOn(Session.getVeltraSetting(VeltraParameter.InfraBassOn, bar.firstMain, bar.groupId)) }
        function handleClick(newChecked) {
            Session.setVeltraSetting(VeltraParameter.InfraBassOn, bar.firstMain, bar.groupId, newChecked)
        }
    }

    // The pair's cross-term cost per processing unit, as dots.
    Row {
        objectName: "crossTermDots"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Repeater {
            model: bar.hasMain && bar.firstMain !== bar.groupId ? bar.view.crossTermDots(bar.firstMain, bar.groupId) : []
            Rectangle {
                objectName: "crossTermDot"
                width: 0.7 * Theme.gutter
                height: width
                radius: width / 2
                color: modelData
            }
        }
    }

    function toggle() {
        const on = active
        for (let i = 0; i < view.selectedGroups.length; ++i)
            Session.setVeltraSetting(VeltraParameter.On, view.selectedGroups[i], groupId, !on)
        view.logUser("Support ON", on ? 10 : 9, "group " + groupId)
    }
    function setFrequency(parameter, f) {
        for (let i = 0; i < mains.length; ++i)
            view.speakerSupportFreqChanged(parameter, mains[i], groupId, f)
    }
    function dragLow(f) {
        const stored = hasMain ? Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyLow, firstMain, groupId)) : low
        const step = VeltraRules.dragLowerSupport(f, stored)
        if (step.infraBass && hasMain)
            Session.setVeltraSetting(VeltraParameter.InfraBassOn, firstMain, groupId, true)
        draggedLow = step.shown
        setFrequency(VeltraParameter.SupportFrequencyLow, step.shown)
    }
    function releaseLow() {
        if (!isFinite(draggedLow))
            return
        const f = VeltraRules.releaseLowerSupport(draggedLow)
        draggedLow = NaN
        setFrequency(VeltraParameter.SupportFrequencyLow, f)
        view.logDrag("support range " + groupId)
    }
}
