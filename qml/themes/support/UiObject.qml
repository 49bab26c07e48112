import QtQuick

QtObject {
    property real opacity: 1.0
}
