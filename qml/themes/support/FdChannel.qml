import QtQuick

Setting {
    property color indicator
    property Setting hovered: Setting {}
    property Setting dragged: Setting {
        property color origin
    }
    property Setting selected: Setting {}
    property Setting selectedAndHovered: Setting {}
}
