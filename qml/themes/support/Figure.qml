import QtQuick

UiObject {
    property color icon
    property color text
}
