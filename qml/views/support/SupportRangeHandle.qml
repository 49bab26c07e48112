import QtQuick
import Theme 1.0
import TamselTypes 1.0
import "qrc:/common"

// One end handle of the support-frequency range bar. On a bar too narrow for
// both handles they move apart, so that each stays graspable. Dragging
// reports the new position to the parent, which turns it into a frequency.
Draggable {
    id: handle

    // -1 for the left handle, 1 for the right one.
    required property int justification
    readonly property int parameter: justification < 0 ? VeltraParameter.SupportFrequencyLow
                                                       : VeltraParameter.SupportFrequencyHigh
    // The page's active support-range bar.
    property Item activeBar: parent
    property var theme: Theme.views.veltra.plot.supportrange.active
    readonly property real rng: activeBar ? activeBar.width : 0
    readonly property real overlap: Math.max(0, 2 * width - rng)

    anchors.left: justification < 0 ? parent.left : undefined
    anchors.right: justification > 0 ? parent.right : undefined
    anchors.verticalCenter: parent.verticalCenter
    anchors.leftMargin: overlap / 2 * justification
    anchors.rightMargin: -overlap / 2 * justification
    height: 1.5 * parent.height
    width: 1.5 * Theme.basicUnit

    bounds: null
    lockedX: false
    lockedY: true

    // Unbounded: the page keeps the frequency in its range.
    function clampToBounds(x, y) {
        return Qt.point(x, y)
    }

    function updatePosition(newX, newY) {
        parent.updatePosition(parameter, justification > 0 ? newX + width : newX)
    }

    StandardRectangle {
        anchors.fill: parent
        theme: handle.theme
    }
}
