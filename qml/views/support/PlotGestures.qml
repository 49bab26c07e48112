import QtQuick
import "FilterDesignRules.js" as Rules

// Zoom and pan over a plot: dragging pans, a double click asks for the whole
// range, a right click for the context menu; two fingers pan and pinch, the
// pinch locked to one axis while one direction clearly dominates.
MouseArea {
    id: gestures

    signal resetRequested
    signal contextRequested(real x, real y)
    // Dragged or pinched: the view no longer follows its own zoom.
    signal viewMoved
    property Item plot
    property point grabbed: Qt.point(0, 0)
    property string pinchLock: ""
    readonly property alias pinch: pinchHandler

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    hoverEnabled: true
    z: -1

    function dataAt(x, y) {
        return Qt.point(plot.xPixelToDataCoord(x), plot.yPixelToDataCoord(y))
    }
    function fractionAt(x, y) {
        return Qt.point(x / width, 1 - y / height)
    }

    onPressed: mouse => {
        if (mouse.button === Qt.RightButton) {
            contextRequested(mouse.x, mouse.y)
            return
        }
        grabbed = dataAt(mouse.x, mouse.y)
    }
    onPositionChanged: mouse => {
        if (pressed && pressedButtons === Qt.LeftButton) {
            plot.viewArea.positionAt(grabbed, fractionAt(mouse.x, mouse.y))
            viewMoved()
        }
    }
    onDoubleClicked: resetRequested()

    PinchHandler {
        id: pinchHandler
        target: null
        // The scale already applied, per axis.
        property point last: Qt.point(1, 1)
        // The data point under the fingers when they came down: it follows them.
        property point held: Qt.point(0, 0)
        onActiveChanged: {
            gestures.pinchLock = ""
            last = Qt.point(1, 1)
            if (active)
                held = gestures.dataAt(centroid.pressPosition.x, centroid.pressPosition.y)
        }
        onUpdated: {
            if (!active)
                return
            const spread = Qt.point(Math.abs(centroid.position.x - centroid.pressPosition.x) + 1,
                                    Math.abs(centroid.position.y - centroid.pressPosition.y) + 1)
            gestures.pinchLock = Rules.pinchLock(gestures.pinchLock, spread.x, spread.y)
            const factor = activeScale
            const fx = gestures.pinchLock === "y" ? 1 : factor
            const fy = gestures.pinchLock === "x" ? 1 : factor
            const view = gestures.plot.viewArea
            view.zoomToSetDistance(Qt.point(view.left, view.top), Qt.point(view.right, view.bottom),
                                   Qt.point(fx / last.x, -fy / last.y), held,
                                   gestures.fractionAt(centroid.position.x, centroid.position.y))
            last = Qt.point(fx, fy)
            gestures.viewMoved()
        }
    }
}
