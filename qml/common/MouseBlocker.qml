import QtQuick

// Swallows every mouse button, hover and wheel event.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
