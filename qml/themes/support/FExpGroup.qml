import QtQuick

UiObject {
    property color bg
    property color index
    property color name
    property color desc
    property color date
    property QtObject empty: QtObject {
        property color index
        property color text
    }
}
