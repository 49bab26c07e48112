import QtQuick
import Qt5Compat.GraphicalEffects
import Theme 1.0

// A movie theatre, seen from above; from the audience's side as the
// alternative view. The theme may tint it, change its brightness and give it
// a drop shadow.
FurniturePicture {
    id: theatre

    readonly property var look: Theme.components.props.auditorium.theatre
    // The software scene graph draws no graphical effects, and merely
    // creating them there probes for OpenGL again and again: the picture then
    // shows as it is.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property real brightness: look.overlay.brightness.override ? look.overlay.brightness.value : 0
    readonly property color tint: look.overlay.colour
    // The override's value is the shadow's colour.
    readonly property color shadowColour: look.dropshadow.override ? look.dropshadow.value : "transparent"
    readonly property real shadowRadius: look.dropshadow.override ? Theme.gutter : 0

    plainSource: "qrc:/assets/img/furniture-movie-theatre.png"
    alternativeSource: "qrc:/assets/img/furniture-movie-theatre-side.png"
    imageShown: !effects

    Loader {
        anchors.fill: parent
        active: theatre.effects
        sourceComponent: Item {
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
                color: theatre.tint
                visible: false
            }
            DropShadow {
                objectName: "shadow"
                anchors.fill: parent
                source: tinted
                transparentBorder: true
                color: theatre.shadowColour
                radius: theatre.shadowRadius
                samples: 2 * Math.ceil(radius) + 1
                horizontalOffset: radius / 2
                verticalOffset: horizontalOffset
            }
        }
    }
}
