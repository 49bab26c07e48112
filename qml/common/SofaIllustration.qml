import QtQuick
import Theme 1.0

// A sofa seen from the front, filled and outlined in the theme's furniture
// colours. Figures declared by a user sit on it; occluderLayer lies between
// the sofa and them.
Item {
    id: illustration

    readonly property var furniture: Theme.components.props.furniture
    readonly property alias occluderLayer: occluders

    implicitWidth: 600
    implicitHeight: 330
    height: width * implicitHeight / implicitWidth

    SvgIcon {
        anchors.fill: parent
        renderWidth: illustration.width
        renderHeight: illustration.height
        source: "qrc:/assets/img/furniture-sofa-fill.svg"
        colour: illustration.furniture.bg
    }
    SvgIcon {
        anchors.fill: parent
        renderWidth: illustration.width
        renderHeight: illustration.height
        source: "qrc:/assets/img/furniture-sofa.svg"
        colour: illustration.furniture.border.colour
    }
    Item {
        id: occluders
        anchors.fill: parent
    }
}
