import QtQuick
import ColourUtils 1.0

// A 2-pixel outline around an item, with an optional label and corner
// coordinates; takes a colour of the debug pool while shown.
Rectangle {
    id: outline

    property Item target: parent
    property bool targetChildRect: false
    property string text
    property bool showArea: false
    property bool keepColour: false
    property color colour: "#000000"
    property color claimed: "#000000"
    readonly property color shownColour: Qt.colorEqual(colour, "#000000") ? claimed : colour

    function place() {
        if (!target || !parent)
            return
        var r = targetChildRect ? target.childrenRect : Qt.rect(0, 0, target.width, target.height)
        var corner = target.mapToItem(parent, r.x, r.y)
        x = corner.x
        y = corner.y
        width = r.width
        height = r.height
    }

    function updateClaim() {
        if (visible && Qt.colorEqual(colour, "#000000") && Qt.colorEqual(claimed, "#000000"))
            claimed = ColourUtils.claimDebugColour()
        else if (!visible && !keepColour && !Qt.colorEqual(claimed, "#000000")) {
            ColourUtils.releaseDebugColour(claimed)
            claimed = "#000000"
        }
    }

    color: "transparent"
    border.width: 2
    border.color: shownColour
    z: 1000

    onVisibleChanged: updateClaim()
    onTargetChanged: place()
    Component.onCompleted: {
        place()
        updateClaim()
    }
    Component.onDestruction: {
        if (!Qt.colorEqual(claimed, "#000000"))
            ColourUtils.releaseDebugColour(claimed)
    }

    Connections {
        target: outline.target
        function onWidthChanged() { outline.place() }
        function onHeightChanged() { outline.place() }
        function onXChanged() { outline.place() }
        function onYChanged() { outline.place() }
    }

    Text {
        visible: outline.text !== ""
        text: outline.text
        font.pixelSize: 8
        color: outline.shownColour
        anchors.bottom: parent.top
    }
    Text {
        visible: outline.showArea
        font.pixelSize: 8
        color: outline.shownColour
        text: {
            var topLeft = outline.mapToGlobal(0, 0)
            return "(" + Math.round(topLeft.x) + ", " + Math.round(topLeft.y) + ") – ("
                    + Math.round(topLeft.x + outline.width) + ", " + Math.round(topLeft.y + outline.height) + ")"
        }
        anchors.top: parent.bottom
    }
}
