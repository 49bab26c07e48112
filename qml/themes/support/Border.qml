import QtQuick

UiObject {
    property color colour: "transparent"
    property real width: 1
}
