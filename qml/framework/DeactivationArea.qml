import QtQuick

// While a popup is registered, a press or a wheel anywhere outside it closes
// it and still reaches what is below.
MouseArea {
    required property Window mainWindow

    enabled: mainWindow.deactivationItem !== null
    acceptedButtons: Qt.AllButtons
    onPressed: (mouse) => {
        mouse.accepted = false
        const scene = mapToItem(null, mouse.x, mouse.y)
        mainWindow.frame.commands.deactivateOnPress(scene.x, scene.y)
    }
    onWheel: (wheel) => {
        wheel.accepted = false
        const scene = mapToItem(null, wheel.x, wheel.y)
        mainWindow.frame.commands.deactivateOnPress(scene.x, scene.y)
    }
}
