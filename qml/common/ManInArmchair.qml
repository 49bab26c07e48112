import QtQuick
import Theme 1.0

// A seated figure in a swivel armchair, seen from the front. The figure is
// striped, the furniture filled and outlined in the theme's colours.
Item {
    id: illustration

    readonly property var furniture: Theme.components.props.furniture

    implicitWidth: 400
    implicitHeight: 500
    height: width * implicitHeight / implicitWidth

    SvgIcon {
        anchors.fill: parent
        renderWidth: illustration.width
        renderHeight: illustration.height
        source: "qrc:/assets/img/swivel_armchair_fill.svg"
        colour: illustration.furniture.bg
    }
    SvgIcon {
        anchors.fill: parent
        renderWidth: illustration.width
        renderHeight: illustration.height
        source: "qrc:/assets/img/swivel_armchair.svg"
        colour: illustration.furniture.border.colour
    }
    StripedFigure {
        objectName: "figure"
        anchors.fill: parent
        source: "qrc:/assets/img/ARMCHAIR_SITTING_MODEL.svg"
    }
}
