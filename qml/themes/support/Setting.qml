import QtQuick

IconArea {
    property color text
    property color link
    property Border border: Border {}
}
