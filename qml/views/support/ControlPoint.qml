import QtQuick
import QtQuick.Controls as Controls
import Theme 1.0
import "qrc:/common"
import "FilterDesignRules.js" as Rules

// A round handle on a control point of a group's target: dragged within its
// neighbours, the curtains and the view; right click deletes it. Shown only
// inside the frequency window the page gives the group.
Rectangle {
    id: point

    required property Item view
    required property Item plot
    property int group
    required property int index
    objectName: "controlPoint" + group + "_" + index
    readonly property var groupInfo: { view.groupsVersion; return view.groupState(group) }
    readonly property var position: groupInfo.points[index] || Qt.point(0, 0)
    readonly property var window: view.controlPointWindow(group)
    readonly property bool pointEnabled: index >= groupInfo.enabledFrom && (groupInfo.enabledTo < 0 || index <= groupInfo.enabledTo)
    readonly property bool inWindow: position.x >= window.low && position.x <= window.high
    property real startFrequency: 0
    width: 1.6 * Theme.gutter
    height: width
    radius: width / 2
    x: plot.xDataToPixelCoord(position.x) - width / 2
    y: plot.yDataToPixelCoord(position.y) - height / 2
    visible: inWindow && position.x >= plot.viewArea.left && position.x <= plot.viewArea.right
    color: pointEnabled ? Theme.views.filterdesign.controlpoint.bg : Theme.views.filterdesign.controlpoint.disabled
    border.color: "black"
    border.width: 1

    StandardText {
        objectName: "pointText"
        visible: pointArea.containsMouse || pointArea.pressed
        anchors.bottom: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        text: Rules.pointText(point.position.x, point.position.y)
        size: Theme.textSize.small
    }
    MouseArea {
        id: pointArea
        anchors.fill: parent
        enabled: point.pointEnabled
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                pointMenu.popup()
                return
            }
            point.startFrequency = point.position.x
            point.view.editing = true
        }
        onReleased: point.view.editing = false
        onCanceled: point.view.editing = false
        onPositionChanged: mouse => {
            if (!pressed || pressedButtons !== Qt.LeftButton)
                return
            const p = mapToItem(point.plot, mouse.x, mouse.y)
            point.view.dragControlPoint(point.group, point.index, point.startFrequency,
                                        point.plot.xPixelToDataCoord(p.x), point.plot.yPixelToDataCoord(p.y))
        }
    }
    Controls.Menu {
        id: pointMenu
        Controls.MenuItem {
            text: point.view.dt(qsTranslate("FilterDesign", "Delete control point"))
            onTriggered: point.view.removeBreakpoint(point.group, point.index)
        }
    }
}
