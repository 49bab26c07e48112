import QtQuick

Figure {
    property color bg
}
