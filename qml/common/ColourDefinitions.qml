pragma Singleton
import QtQuick
import ColourSpace 1.0
import ColourUtils 1.0

// The named colours the themes are built from. Every colour passes through
// ColourSpace.build, so that the colour-vision adjustment reaches them all.
QtObject {
    id: definitions

    function b(colour) {
        return ColourSpace.build(colour)
    }

    function mix(a, c, fractionOfA) {
        return ColourUtils.interpolate(a, c, fractionOfA)
    }

    property QtObject constants: QtObject {
        property color white: ColourSpace.atoms.white
        property color black: ColourSpace.atoms.black
        property color red: ColourSpace.atoms.red
        property color green: ColourSpace.atoms.green
        property color blue: ColourSpace.atoms.blue
        property color yellow: ColourSpace.atoms.merge(red, green)
        property color cyan: b("#00ffff")
        property color magenta: b("#ff00ff")
        property color orange: mix(red, yellow, 0.5)
        property color vermillon: mix(red, orange, 0.5)
        property color yellowgreen: mix(green, yellow, 0.75)
        property color dark_red: mix(red, black, 0.5)
        property color dark_green: mix(green, black, 0.5)
        property color dark_blue: mix(blue, black, 0.5)
        property color light_grey: mix(white, black, 0.75)
        property color mid_grey: mix(white, black, 0.5)
        property color dark_grey: mix(white, black, 0.25)
    }

    // The brand colours.
    property QtObject tamsel: QtObject {
        property color darkNavy: b("#1c2332")
        property color sand: b("#c9c4ac")
        property color paleSalmon: b("#bda9a8")
        property color fadedPlum: b("#615f6b")
        property color navyGray: b("#868b99")
        property color highlightBlue: b("#0083c2")
        property color complementGreen: b("#60c3ac")
    }

    property QtObject variants: QtObject {
        property QtObject light: QtObject {
            property color fadedPlum: b("#777483")
            property color darkNavy: b("#203546")
            property color navyGray: mix(tamsel.navyGray, constants.white, 0.5)
        }
        property QtObject dark: QtObject {
            property color fadedPlum: b("#4b4a53")
            property color darkNavy: b("#18111E")
            property color navyGray: mix(tamsel.navyGray, constants.black, 0.75)
        }
    }

    property QtObject application: QtObject {
        property color blueBackdrop: b("#272f39")
        property color darkGrayBlue: b("#263b44")
        property color grayBlue: b("#406080")
        property color coral: b("#ff7d7d")
        property color offBlack: b("#231f20")
        property color stormGray: b("#454a52")
        property color coldNavyGray: b("#99b0bf")
        property color grayGreen: b("#9fbd8c")
        property color warmGreen: b("#608040")
        property color warmBrown: b("#806040")
        property color khakiSand: b("#bfb499")
    }

    // The CSS keywords beyond the SVG ones and the values that differ from them.
    readonly property var cssDifferences: ({
        "rebeccapurple": "#663399",
        "mediumpurple": "#9370d8",
        "palevioletred": "#d87093"
    })

    // A CSS colour keyword in any letter case; false for any other name.
    function byCssName(name) {
        var key = String(name).toLowerCase()
        var value = cssDifferences.hasOwnProperty(key) ? cssDifferences[key]
                  : ColourUtils.namedColours.hasOwnProperty(key) ? ColourUtils.namedColours[key]
                  : undefined
        return value === undefined ? false : b(value)
    }
}
