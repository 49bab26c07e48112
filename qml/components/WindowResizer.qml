import QtQuick

// The frameless window's edges and corners: a press hands the resize to the
// window system.
Item {
    id: resizer

    // How far into the window an edge can be grabbed.
    property real grip: 6

    component Edge: MouseArea {
        property int edges
        hoverEnabled: true
        onPressed: {
            if (Window.window)
                Window.window.startSystemResize(edges)
        }
    }

    Edge { edges: Qt.LeftEdge; x: 0; y: resizer.grip; width: resizer.grip; height: resizer.height - 2 * resizer.grip; cursorShape: Qt.SizeHorCursor }
    Edge { edges: Qt.RightEdge; x: resizer.width - resizer.grip; y: resizer.grip; width: resizer.grip; height: resizer.height - 2 * resizer.grip; cursorShape: Qt.SizeHorCursor }
    Edge { edges: Qt.TopEdge; x: resizer.grip; y: 0; width: resizer.width - 2 * resizer.grip; height: resizer.grip; cursorShape: Qt.SizeVerCursor }
    Edge { edges: Qt.BottomEdge; x: resizer.grip; y: resizer.height - resizer.grip; width: resizer.width - 2 * resizer.grip; height: resizer.grip; cursorShape: Qt.SizeVerCursor }
    Edge { edges: Qt.TopEdge | Qt.LeftEdge; x: 0; y: 0; width: resizer.grip; height: resizer.grip; cursorShape: Qt.SizeFDiagCursor }
    Edge { edges: Qt.TopEdge | Qt.RightEdge; x: resizer.width - resizer.grip; y: 0; width: resizer.grip; height: resizer.grip; cursorShape: Qt.SizeBDiagCursor }
    Edge { edges: Qt.BottomEdge | Qt.LeftEdge; x: 0; y: resizer.height - resizer.grip; width: resizer.grip; height: resizer.grip; cursorShape: Qt.SizeBDiagCursor }
    Edge { edges: Qt.BottomEdge | Qt.RightEdge; x: resizer.width - resizer.grip; y: resizer.height - resizer.grip; width: resizer.grip; height: resizer.grip; cursorShape: Qt.SizeFDiagCursor }
}
