import QtQuick
import Qt5Compat.GraphicalEffects
import Patterns 1.0
import Theme 1.0

// A seated figure in a swivel armchair, seen from the front. The figure is
// striped, the furniture filled and outlined in the theme's colours.
Item {
    id: illustration

    readonly property var furniture: Theme.components.props.furniture
    readonly property var model: Theme.components.props.model
    // Without graphical effects (software scene graph) the pictures show in
    // their own neutral colours.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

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

    Image {
        id: figure
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/img/ARMCHAIR_SITTING_MODEL.svg"
        visible: !illustration.effects
    }
    LinePattern {
        id: stripes
        anchors.fill: parent
        orientation: Patterns.Upslope
        thickness: Math.max(1, illustration.model.zebraThickness)
        colours: [illustration.model.zebra_1, illustration.model.zebra_2]
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: illustration.effects
        source: stripes
        maskSource: figure
    }
}
