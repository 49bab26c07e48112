import QtQuick

// Holds its children in an inner item turned by a quarter, half or three
// quarters; for quarter turns the inner width and height swap, so the
// children lay out in the turned frame.
Item {
    id: root

    readonly property int rotationNone: 0
    readonly property int rotationClockwise: 90
    readonly property int rotationCounterClockwise: 270
    readonly property int rotation180: 180

    property real innerRotation: rotationNone
    // Normalised to 0 … 359; anything but the four turns counts as none.
    readonly property int effectiveRotation: {
        var r = ((Math.round(innerRotation) % 360) + 360) % 360
        return [0, 90, 180, 270].indexOf(r) >= 0 ? r : 0
    }
    readonly property bool swapped: effectiveRotation === 90 || effectiveRotation === 270
    readonly property alias inner: inner
    default property alias content: inner.data

    Item {
        id: inner
        anchors.centerIn: parent
        width: root.swapped ? root.height : root.width
        height: root.swapped ? root.width : root.height
        rotation: root.effectiveRotation
    }
}
