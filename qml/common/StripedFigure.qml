import QtQuick
import Qt5Compat.GraphicalEffects
import Patterns 1.0
import Theme 1.0

// A human figure filled with the theme's diagonal zebra stripes, cut out by
// the figure's own shape.
Item {
    id: figure

    property url source
    readonly property var model: Theme.components.props.model
    // Without graphical effects (software scene graph) the figure shows in its
    // picture's own neutral colour.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Image {
        id: shape
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        source: figure.source
        visible: !figure.effects
    }
    LinePattern {
        id: stripes
        anchors.fill: parent
        orientation: Patterns.Upslope
        thickness: Math.max(1, figure.model.zebraThickness)
        colours: [figure.model.zebra_1, figure.model.zebra_2]
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        visible: figure.effects
        source: stripes
        maskSource: shape
    }
}
