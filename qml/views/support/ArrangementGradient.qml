import QtQuick
import Theme 1.0

// Lays the page background over the top of a picture and lets it fade out
// towards the bottom, so that the menu above stays readable.
Rectangle {
    property real plunge: 0.275
    readonly property color solid: Theme.application.bg

    gradient: Gradient {
        GradientStop { position: 0; color: solid }
        GradientStop { position: plunge; color: solid }
        GradientStop { position: 1; color: Qt.rgba(solid.r, solid.g, solid.b, 0) }
    }
}
