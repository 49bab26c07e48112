import QtQuick

UiObject {
    property color fg
    property color bg
}
