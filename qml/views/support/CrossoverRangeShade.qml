import QtQuick
import Theme 1.0

// While a crossover bar is hovered: the frequencies a crossover cannot take,
// below the lowest and above the device's highest, dimmed.
Item {
    id: shade

    required property Item plot
    property real minimum
    property real maximum
    property bool active: false
    readonly property real lowEdge: Math.max(0, Math.min(plot.width, plot.xDataToPixelCoord(minimum)))
    readonly property real highEdge: Math.max(0, Math.min(plot.width, plot.xDataToPixelCoord(maximum)))

    visible: active

    Rectangle {
        objectName: "crossoverShadeBelow"
        width: shade.lowEdge
        height: shade.height
        color: Theme.views.filterdesign.plot.curtain
    }
    Rectangle {
        objectName: "crossoverShadeAbove"
        x: shade.highEdge
        width: Math.max(0, shade.width - x)
        height: shade.height
        color: Theme.views.filterdesign.plot.curtain
    }
}
