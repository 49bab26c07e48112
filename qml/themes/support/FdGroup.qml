import QtQuick

Setting {
    property real bgBlend
    property color dragTarget
    property Setting hovered: Setting {}
}
