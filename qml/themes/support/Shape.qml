import QtQuick

UiObject {
    property color bg
    property Border border: Border {}
}
