pragma Singleton
import QtQuick
import ColourUtils 1.0

// Every themed colour passes through build, which re-expresses it through
// three adjustable primaries, so that the whole interface can be shifted for
// colour-vision impairments.
QtObject {
    property QtObject atoms: QtObject {
        property color red: "#ff0000"
        property color green: "#00ff00"
        property color blue: "#0000ff"
        property color white: "#ffffff"
        property color black: "#000000"

        function merge(a, b) {
            return Qt.rgba(Math.min(a.r + b.r, 1), Math.min(a.g + b.g, 1),
                           Math.min(a.b + b.b, 1), 1)
        }

        function merge3(a, b, c) {
            return Qt.rgba(Math.min(a.r + b.r + c.r, 1), Math.min(a.g + b.g + c.g, 1),
                           Math.min(a.b + b.b + c.b, 1), 1)
        }
    }

    // col's red, green and blue as shares of the atoms' red, green and blue;
    // always opaque.
    function build(col, atoms_) {
        var a = atoms_ === undefined || atoms_ === null ? atoms : atoms_
        var c = ColourUtils.parseColour(col)
        return atoms.merge3(ColourUtils.interpolate(a.red, "black", c.r),
                            ColourUtils.interpolate(a.green, "black", c.g),
                            ColourUtils.interpolate(a.blue, "black", c.b))
    }
}
