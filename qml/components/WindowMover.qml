import QtQuick

// Drags the window it sits in: a press hands the move to the window system.
MouseArea {
    acceptedButtons: Qt.LeftButton
    onPressed: (mouse) => {
        if (Window.window)
            Window.window.startSystemMove()
    }
}
