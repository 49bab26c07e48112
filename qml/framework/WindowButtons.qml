import QtQuick
import App 1.0
import "../components"

// The frameless window's minimise, maximise and close buttons.
Row {
    readonly property Window mainWindow: App.mainWindow
    // The system's frame covers the outermost pixel of a windowed window there.
    topPadding: mainWindow.platform_windows && mainWindow.visibility === Window.Windowed ? 1 : 0

    WindowControlButton {
        objectName: "minimiseButton"
        type: 2
        onClicked: mainWindow.showMinimized()
    }
    WindowControlButton {
        objectName: "maximiseButton"
        type: 1
        onClicked: mainWindow.visibility === Window.Maximized || mainWindow.visibility === Window.FullScreen
                   ? mainWindow.showNormal() : mainWindow.showMaximized()
    }
    WindowControlButton {
        objectName: "closeButton"
        type: 0
        onClicked: mainWindow.closeRequested()
    }
}
