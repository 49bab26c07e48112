import QtQuick

UiObject {
    property color colour
    property real thickness
}
