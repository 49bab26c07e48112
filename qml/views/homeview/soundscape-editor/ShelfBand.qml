import QtQuick

// The range a shelf can take, drawn across half the plot and fading towards
// its middle.
Rectangle {
    id: band

    property var plot
    property real low
    property real high
    property color colour
    // The band is strongest at the plot's left edge (bass) or right edge (treble).
    property bool fadesRight: true

    readonly property real topPixel: plot ? plot.yDataToPixelCoord(high) : 0
    readonly property real bottomPixel: plot ? plot.yDataToPixelCoord(low) : 0
    y: plot ? plot.y + topPixel : 0
    height: Math.max(0, bottomPixel - topPixel)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: Qt.rgba(band.colour.r, band.colour.g, band.colour.b, band.fadesRight ? 0.3 : 0)
        }
        GradientStop {
            position: 1
            color: Qt.rgba(band.colour.r, band.colour.g, band.colour.b, band.fadesRight ? 0 : 0.3)
        }
    }
}
