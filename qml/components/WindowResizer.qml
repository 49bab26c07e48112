import QtQuick
import Theme 1.0

// The frameless window's edges and corners. Dragging one resizes the window
// in screen coordinates, keeping the minimum size and, when fixed, the
// width-to-height ratio.
Item {
    id: resizer

    property Window window: Window.window
    property real minWidth: 640
    property real minHeight: 360
    // 0: none.
    property real widthToHeightRatio: 0
    property bool fixedWidthToHeightRatio: true
    readonly property real handleSize: Math.max(3, 0.2 * Theme.gutter)
    readonly property bool ratioHeld: fixedWidthToHeightRatio && widthToHeightRatio > 0
    readonly property real effectiveMinWidth: ratioHeld ? Math.max(minWidth, minHeight * widthToHeightRatio)
                                                        : minWidth
    readonly property real effectiveMinHeight: ratioHeld ? Math.max(minHeight, minWidth / widthToHeightRatio)
                                                         : minHeight
    readonly property bool resizable: window !== null && window.visibility !== Window.Maximized
                                      && window.visibility !== Window.FullScreen

    anchors.fill: parent

    // In one request: the system may confirm each part later, and a part set
    // alone would be combined with the others' old values.
    function apply(x, y, width, height) {
        if (window.visibility !== Window.Windowed)
            window.visibility = Window.Windowed
        window.setGeometry(Math.round(x), Math.round(y), Math.round(width), Math.round(height))
    }

    // The window's edges at the press, moved by the drag; horizontal and
    // vertical are -1 for the left or top edge, 1 for the right or bottom
    // edge, 0 for an edge that stays.
    function resize(horizontal, vertical, start, dx, dy) {
        const corner = horizontal !== 0 && vertical !== 0
        let width = start.width + horizontal * dx
        let height = start.height + vertical * dy
        if (corner) {
            if (ratioHeld) {
                if (width < effectiveMinWidth) {
                    if (window.width === effectiveMinWidth && window.height === effectiveMinHeight)
                        return
                    width = effectiveMinWidth
                    height = effectiveMinHeight
                } else {
                    height = width / widthToHeightRatio
                }
            } else {
                width = Math.max(width, effectiveMinWidth)
                height = Math.max(height, effectiveMinHeight)
            }
        } else if (horizontal !== 0) {
            if (width < effectiveMinWidth) {
                if (window.width === effectiveMinWidth)
                    return
                width = effectiveMinWidth
            }
            height = ratioHeld ? width / widthToHeightRatio : start.height
        } else {
            if (height < effectiveMinHeight) {
                if (window.height === effectiveMinHeight)
                    return
                height = effectiveMinHeight
            }
            width = ratioHeld ? height * widthToHeightRatio : start.width
        }
        // The edges that are not dragged stay where they were.
        const x = horizontal < 0 ? start.x + start.width - width : start.x
        const y = vertical < 0 ? start.y + start.height - height : start.y
        apply(x, y, width, height)
    }

    // A new constraint applies to the window as it is, once the minimums
    // that depend on it have followed.
    function reshape() {
        // Read now: the state the bindings know may not be confirmed yet.
        if (window && window.visibility === Window.Windowed)
            resize(1, 1, Qt.rect(window.x, window.y, window.width, window.height), 0, 0)
    }
    onFixedWidthToHeightRatioChanged: Qt.callLater(reshape)

    component Handle: MouseArea {
        id: handle
        required property int horizontal
        required property int vertical
        required property int shape
        property rect start
        property point pressedAt

        function screenPosition(mouse) {
            const scene = mapToItem(null, mouse.x, mouse.y)
            return Qt.point(resizer.window.x + scene.x, resizer.window.y + scene.y)
        }

        enabled: resizer.resizable
        hoverEnabled: true
        cursorShape: enabled ? shape : Qt.ArrowCursor
        onPressed: (mouse) => {
            start = Qt.rect(resizer.window.x, resizer.window.y, resizer.window.width, resizer.window.height)
            pressedAt = screenPosition(mouse)
        }
        onPositionChanged: (mouse) => {
            if (!pressed)
                return
            const now = screenPosition(mouse)
            resizer.resize(horizontal, vertical, start, now.x - pressedAt.x, now.y - pressedAt.y)
        }
    }

    Handle { objectName: "resizeLeft"; horizontal: -1; vertical: 0; shape: Qt.SizeHorCursor
             x: 0; y: resizer.handleSize; width: resizer.handleSize; height: resizer.height - 2 * resizer.handleSize }
    Handle { objectName: "resizeRight"; horizontal: 1; vertical: 0; shape: Qt.SizeHorCursor
             x: resizer.width - resizer.handleSize; y: resizer.handleSize; width: resizer.handleSize
             height: resizer.height - 2 * resizer.handleSize }
    Handle { objectName: "resizeTop"; horizontal: 0; vertical: -1; shape: Qt.SizeVerCursor
             x: resizer.handleSize; y: 0; width: resizer.width - 2 * resizer.handleSize; height: resizer.handleSize }
    Handle { objectName: "resizeBottom"; horizontal: 0; vertical: 1; shape: Qt.SizeVerCursor
             x: resizer.handleSize; y: resizer.height - resizer.handleSize
             width: resizer.width - 2 * resizer.handleSize; height: resizer.handleSize }
    Handle { objectName: "resizeTopLeft"; horizontal: -1; vertical: -1; shape: Qt.SizeFDiagCursor
             x: 0; y: 0; width: resizer.handleSize; height: resizer.handleSize }
    Handle { objectName: "resizeTopRight"; horizontal: 1; vertical: -1; shape: Qt.SizeBDiagCursor
             x: resizer.width - resizer.handleSize; y: 0; width: resizer.handleSize; height: resizer.handleSize }
    Handle { objectName: "resizeBottomLeft"; horizontal: -1; vertical: 1; shape: Qt.SizeBDiagCursor
             x: 0; y: resizer.height - resizer.handleSize; width: resizer.handleSize; height: resizer.handleSize }
    Handle { objectName: "resizeBottomRight"; horizontal: 1; vertical: 1; shape: Qt.SizeFDiagCursor
             x: resizer.width - resizer.handleSize; y: resizer.height - resizer.handleSize
             width: resizer.handleSize; height: resizer.handleSize }
}
