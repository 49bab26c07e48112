import QtQuick
import ColourDefinitions 1.0

Frame {
    id: aspect
    icon: text
    bg: ColourDefinitions.tamsel.darkNavy
    property real ghostBgAlpha: 0.0
    // The theme is made of buttons, so its keys are no defaults here.
    property color flash: Qt.darker("white", 1.5)
    property Frame ghost: Frame {
        text: aspect.text
        bg: aspect.bg
        border.colour: aspect.bg
        border.width: 2
    }
}
