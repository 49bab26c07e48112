import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0

// The track and handle both home-view sliders share: snaps to its steps and
// draws a tick mark per step when asked, or marks at the given values.
Slider {
    id: slider

    property bool showTicks: false
    property var tickValues: []
    readonly property int stepTickCount: stepSize > 0 ? Math.round(Math.abs(to - from) / stepSize) + 1 : 0
    readonly property var tickPositions: {
        if (!showTicks)
            return []
        if (tickValues.length > 0) {
            return tickValues.filter(function (v) { return v >= Math.min(from, to) && v <= Math.max(from, to) })
                             .map(function (v) { return (v - from) / (to - from) })
        }
        if (stepTickCount < 2 || stepTickCount > 101)
            return []
        const positions = []
        for (let i = 0; i < stepTickCount; ++i)
            positions.push(i / (stepTickCount - 1))
        return positions
    }

    snapMode: Slider.SnapAlways
    hoverEnabled: true
    implicitHeight: 2 * Designsystem.rem
    implicitWidth: 16 * Designsystem.rem
    leftPadding: 0.75 * Designsystem.rem
    rightPadding: leftPadding

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding
        width: slider.availableWidth
        height: slider.availableHeight
        Rectangle {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 0.25 * Designsystem.rem
            radius: height / 2
            color: Theme.components.scrollbar.path
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: Theme.application.strong
            }
        }
        Repeater {
            objectName: "ticks"
            model: slider.tickPositions
            Rectangle {
                required property real modelData
                x: Math.round(modelData * (parent.width - width))
                y: track.y + track.height + 0.25 * Designsystem.rem
                width: 1
                height: 0.375 * Designsystem.rem
                color: Theme.views.homeview.components.slider.text
                opacity: 0.6
            }
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: Designsystem.rem
        height: width
        radius: width / 2
        color: slider.pressed ? Qt.darker(Theme.application.strong, 1.25) : Theme.application.strong
        border.width: slider.visualFocus || slider.hovered ? 2 : 0
        border.color: Theme.application.text
    }
}
