import QtQuick

Rectangle {
    property real diameter: 0
    implicitWidth: diameter
    implicitHeight: diameter
    radius: diameter / 2
}
