import QtQuick
import Qt5Compat.GraphicalEffects

// An image that can be recoloured: a colour that is not fully transparent is
// laid over the image's shape.
Item {
    id: root

    property alias source: image.source
    property real renderWidth: 0
    property real renderHeight: 0
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property color colour: "transparent"
    readonly property bool hasSource: image.source.toString() !== ""
    // The software scene graph draws no graphical effects: there the icon
    // shows in its own colours rather than not at all.
    readonly property bool canRecolour: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: renderWidth > 0 ? renderWidth : image.implicitWidth
    implicitHeight: renderHeight > 0 ? renderHeight : image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        sourceSize.width: Math.max(0, root.renderWidth)
        sourceSize.height: Math.max(0, root.renderHeight)
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: root.colour.a === 0 || !root.canRecolour
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.colour
        visible: root.colour.a > 0 && root.hasSource && root.canRecolour
    }
}
