import QtQuick
import ColourDefinitions 1.0
import ColourUtils 1.0

BtnAspect {
    id: button
    property BtnAspect pressed: BtnAspect {
        text: button.text
        bg: button.bg
    }
    property BtnAspect disabled: BtnAspect {
        text: button.text
        bg: ColourUtils.interpolate(button.bg, ColourDefinitions.variants.dark.darkNavy, 0.5)
        ghost.text: button.ghost.text
        ghost.bg: button.ghost.bg
        ghost.border.colour: button.ghost.border.colour
        ghostBgAlpha: button.ghostBgAlpha
        property BtnAspect hovered: BtnAspect {
            ghostBgAlpha: button.ghostBgAlpha
        }
    }
    property BtnAspect hovered: BtnAspect {
        ghostBgAlpha: button.ghostBgAlpha
    }
}
