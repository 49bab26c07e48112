import QtQuick
import App 1.0
import "../components"

// The frameless window's minimise, maximise and close buttons.
Row {
    readonly property Window mainWindow: App.mainWindow
    height: 0.75 * mainWindow.movementBarHeight

    WindowControlButton {
        kind: "minimise"
        width: 1.5 * height
        height: parent.height
        onClicked: mainWindow.showMinimized()
    }
    WindowControlButton {
        kind: "maximise"
        width: 1.5 * height
        height: parent.height
        onClicked: mainWindow.visibility === Window.Maximized ? mainWindow.showNormal()
                                                              : mainWindow.showMaximized()
    }
    WindowControlButton {
        kind: "close"
        width: 1.5 * height
        height: parent.height
        onClicked: mainWindow.closeRequested()
    }
}
