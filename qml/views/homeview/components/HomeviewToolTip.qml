import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0

// A tooltip beside its parent item: above, below, left or right of it
// (position), after delay ms, hidden after timeout ms (-1: stays).
ToolTip {
    id: tip

    property int position: HV.ToolTipPosition.Top
    readonly property real gap: 0.5 * Designsystem.rem
    readonly property real parentWidth: parent ? parent.width : 0
    readonly property real parentHeight: parent ? parent.height : 0

    delay: 500
    timeout: -1
    padding: 0.5 * Designsystem.rem
    leftPadding: 0.75 * Designsystem.rem
    rightPadding: leftPadding
    margins: 0

    x: {
        switch (position) {
        case HV.ToolTipPosition.Left: return -width - gap
        case HV.ToolTipPosition.Right: return parentWidth + gap
        default: return (parentWidth - width) / 2
        }
    }
    y: {
        switch (position) {
        case HV.ToolTipPosition.Top: return -height - gap
        case HV.ToolTipPosition.Bottom: return parentHeight + gap
        default: return (parentHeight - height) / 2
        }
    }

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.font.regular
        font.pixelSize: 0.875 * Designsystem.rem
        color: Theme.views.homeview.components.tooltip.text
    }
    background: Rectangle {
        radius: 0.25 * Designsystem.rem
        color: Theme.components.popupmenu.bg
        border.width: 1
        border.color: Theme.components.popupmenu.divider
    }
}
