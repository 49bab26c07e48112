import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0

// A movie theatre, seen from above; from the audience's side as the
// alternative view. The theme may tint it, change its brightness and give it
// a drop shadow.
FurniturePicture {
    id: theatre

    readonly property var look: Theme.components.props.auditorium.theatre
    // The software scene graph draws no graphical effects: there the picture
    // shows as it is.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property real brightness: look.overlay.brightness.override ? look.overlay.brightness.value : 0
    readonly property bool shadowed: look.dropshadow.override

    plainSource: "qrc:/assets/img/furniture-movie-theatre.png"
    alternativeSource: "qrc:/assets/img/furniture-movie-theatre-side.png"
    imageShown: !effects

    BrightnessContrast {
        id: brightened
        objectName: "brightness"
        anchors.fill: parent
        source: theatre.image
        brightness: theatre.brightness
        visible: false
    }
    ColorOverlay {
        id: tinted
        objectName: "tint"
        anchors.fill: parent
        source: brightened
        color: theatre.look.overlay.colour
        visible: false
    }
    // The override's value is the shadow's colour.
    DropShadow {
        objectName: "shadow"
        anchors.fill: parent
        source: tinted
        visible: theatre.effects
        transparentBorder: true
        color: theatre.shadowed ? theatre.look.dropshadow.value : "transparent"
        radius: theatre.shadowed ? Theme.gutter : 0
        samples: 2 * Math.ceil(radius) + 1
        horizontalOffset: theatre.shadowed ? Theme.gutter / 2 : 0
        verticalOffset: horizontalOffset
    }
}
