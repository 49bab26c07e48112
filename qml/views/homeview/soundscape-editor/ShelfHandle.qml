import QtQuick
import "EditorRules.js" as Rules

// A shelf's handle at one edge of the plot: it sits at the shelf's level and
// moves only up and down. Every move reports the level under its centre; the
// release reports the snapped level once more.
Item {
    id: handle

    property var plot
    property real rem: 16
    property string label
    property real value
    property real minimum
    property real maximum
    property color colour
    property color textColour
    // The treble handle at the right edge points left.
    property bool mirrored: false
    readonly property bool dragging: dragArea.drag.active
    property real dragStart: 0

    signal moved(real gain)

    function levelAtCentre() {
        return plot.yPixelToDataCoord(y - plot.y + height / 2)
    }
    function yFor(level) {
        return plot.y + plot.yDataToPixelCoord(level) - height / 2
    }
    // Tests drag without a pointer: the handle goes to `level` and is released there.
    function dragTo(level, release) {
        if (!dragging && !pressedByCode) {
            dragStart = value
            pressedByCode = true
        }
        y = yFor(level)
        moved(levelAtCentre())
        if (release)
            released()
    }
    property bool pressedByCode: false
    function released() {
        const snapped = Rules.snapShelf(levelAtCentre(), dragStart)
        pressedByCode = false
        moved(snapped)
        y = Qt.binding(function () { return handle.yFor(handle.value) })
    }

    height: 2.5 * rem
    y: yFor(value)

    Accessible.role: Accessible.Slider
    Accessible.description: qsTr("Value is given in decibel.")

    // A notch pointing into the plot.
    Rectangle {
        width: 0.8 * handle.rem
        height: width
        rotation: 45
        anchors.verticalCenter: parent.verticalCenter
        x: handle.mirrored ? -width / 2 + 2 : parent.width - width / 2 - 2
        color: handle.colour
    }
    Rectangle {
        id: body
        anchors.fill: parent
        radius: height / 2
        color: handle.colour
        opacity: dragArea.containsMouse || handle.dragging ? 1 : 0.85
    }
    Text {
        objectName: "handleText"
        anchors.fill: parent
        anchors.leftMargin: 0.5 * handle.rem
        anchors.rightMargin: 0.5 * handle.rem
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.StyledText
        text: handle.label.arg(Rules.shelfText(handle.dragging ? handle.levelAtCentre() : handle.value))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font.pixelSize: 0.875 * handle.rem
        color: "white"
    }
    MouseArea {
        id: dragArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.SizeVerCursor
        drag.target: handle
        drag.axis: Drag.YAxis
        drag.minimumY: handle.yFor(handle.maximum)
        drag.maximumY: handle.yFor(handle.minimum)
        drag.threshold: 0
        onPressed: handle.dragStart = handle.value
        onReleased: {
            if (handle.dragging || handle.y !== handle.yFor(handle.value))
                handle.released()
        }
        onPositionChanged: {
            if (handle.dragging)
                handle.moved(handle.levelAtCentre())
        }
    }
}
