import QtQuick
import QtQuick.Controls
import Session 1.0
import Theme 1.0
import "FilterDesignRules.js" as Rules

// The crossover of a bass-control group on the magnitude plot: dragged or
// typed, within the range the device allows; hovering it marks the group as
// the one whose crossover is being looked at.
Item {
    id: bar

    required property Item view
    required property Item plot
    property int group
    objectName: "crossoverBar" + group
    readonly property var groupInfo: { view.groupsVersion; return view.groupState(group) }
    // Read in a binding that follows the groups: a group joins and leaves.
    readonly property bool member: {
        view.groupsVersion
        return Session.isInBassControl(group) && group !== Session.bassGroupId
    }
    readonly property bool warning: Rules.crossoverWarning(groupInfo.crossover, view.groupState(Session.bassGroupId).left,
                                                           groupInfo.right, Session.transitionMult)
    readonly property alias hovered: barArea.containsMouse
    visible: member && view.groupSelected(group)
    x: plot.xDataToPixelCoord(groupInfo.crossover) - width / 2
    width: Theme.gutter
    height: plot.height

    function setCrossover(f) {
        const value = Rules.clamp(f, Session.crossoverMin, view.deviceCrossoverMax)
        if (value === groupInfo.crossover)
            return
        view.setGroupCrossover(group, value)
        view.changeGroupCrossoverFreq(group, value)
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3
        height: parent.height
        color: bar.warning ? Theme.views.filterdesign.plot.crossoverFreqWarn : bar.view.readableColour(bar.view.colours.target(bar.group))
    }
    MouseArea {
        id: barArea
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onContainsMouseChanged: {
            if (containsMouse)
                bar.view.hoveredCrossover = bar.group
            else if (bar.view.hoveredCrossover === bar.group)
                bar.view.hoveredCrossover = null
        }
        onPressed: { bar.view.editing = true; bar.view.logDrag("crossover " + bar.group) }
        onReleased: bar.view.editing = false
        onCanceled: bar.view.editing = false
        onPositionChanged: mouse => {
            if (pressed)
                bar.setCrossover(bar.plot.xPixelToDataCoord(bar.x + mouse.x))
        }
        ToolTip.visible: containsMouse
        ToolTip.text: bar.view.dt(qsTranslate("FilterDesign", "Cross-over point"))
    }
    // A bar hidden under the pointer leaves nothing marked.
    onVisibleChanged: if (!visible && view.hoveredCrossover === group) view.hoveredCrossover = null
    FrequencyInputField {
        objectName: "crossoverFrequency"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gutter
        width: 6 * Theme.gutter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSize.small
        roundToInteger: true
        text: activeFocus ? text : Math.round(bar.groupInfo.crossover) + " Hz"
        colour: bar.warning ? Theme.views.filterdesign.plot.crossoverFreqWarn : Theme.application.text
        onFrequencyConfirmed: f => { bar.setCrossover(f); focus = false }
        onActiveFocusChanged: if (activeFocus) open()
    }
}
