import QtQuick

UiObject {
    property color bg
    property color text
}
