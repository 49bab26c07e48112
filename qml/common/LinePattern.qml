import QtQuick
import Patterns 1.0

// A tiled stripe pattern.
Image {
    property int orientation: Patterns.Vertical
    property int thickness: 3
    property var colours: ["#ff000000", "transparent"]

    fillMode: Image.Tile
    source: {
        var text = Patterns.linePrefix(orientation)
        for (var i = 0; i < colours.length; ++i)
            text += Patterns.line(thickness, colours[i])
        return text
    }
}
