import QtQuick
import TamselTypes 1.0

// One axis of a plot's view window: the window, how far it may go, its scale
// and how its grid is labelled.
QtObject {
    property bool logarithmic: false
    property real min: 1
    property real max: 10
    property real minLimit: logarithmic ? Number.MIN_VALUE : -Infinity
    property real maxLimit: Infinity
    readonly property real span: logarithmic ? max / min : max - min
    property real minSpan: logarithmic ? 2 : 1
    readonly property real maxSpan: logarithmic ? maxLimit / minLimit : maxLimit - minLimit
    // The value labelled as the origin.
    property real relativeTo: logarithmic ? 1 : 0
    property real gridOffset: logarithmic ? 1 : 0
    property int gridStyle: GridStyle.PowersOfTen
    property string unit: ""
    readonly property bool isRelative: relativeTo !== (logarithmic ? 1 : 0)

    signal zoomChanged

    onLogarithmicChanged: zoomChanged()
    onMinChanged: zoomChanged()
    onMaxChanged: zoomChanged()
}
