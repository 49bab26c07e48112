import QtQuick

QtObject {
    property bool override: false
    property var value
}
