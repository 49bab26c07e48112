import QtQuick
import Theme 1.0

// Drags the window it sits in by the movement bar; a double click maximises
// the window or restores a maximised one.
MouseArea {
    id: mover

    property Window window: Window.window
    property point pressedAt
    property point windowAtPress
    readonly property bool maximised: window !== null && (window.visibility === Window.Maximized
                                                          || window.visibility === Window.FullScreen)

    function screenPosition(mouse) {
        const scene = mapToItem(null, mouse.x, mouse.y)
        return Qt.point(window.x + scene.x, window.y + scene.y)
    }

    width: parent ? parent.width : 0
    height: window && window.movementBarHeight !== undefined ? window.movementBarHeight : 3 * Theme.gutter
    enabled: Qt.platform.os !== "osx" && Qt.platform.os !== "macos"
    acceptedButtons: Qt.LeftButton

    onDoubleClicked: {
        if (!window)
            return
        if (maximised)
            window.showNormal()
        else
            window.showMaximized()
    }
    onPressed: (mouse) => {
        if (!window)
            return
        pressedAt = screenPosition(mouse)
        windowAtPress = Qt.point(window.x, window.y)
    }
    onPositionChanged: (mouse) => {
        if (!window || !pressed)
            return
        // Restored first; the next moves move the restored window.
        if (maximised) {
            window.showNormal()
            return
        }
        const now = screenPosition(mouse)
        window.setGeometry(windowAtPress.x + now.x - pressedAt.x, windowAtPress.y + now.y - pressedAt.y,
                           window.width, window.height)
    }
}
