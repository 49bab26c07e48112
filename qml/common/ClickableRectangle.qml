import QtQuick

// A panel that takes clicks inside its rounded outline only.
StandardRectangle {
    id: panel

    signal clicked(var mouse)
    signal wheel(var wheel)

    property bool captureWheel: false
    readonly property alias containsMouse: area.containsMouse
    readonly property alias hovered: area.containsMouse
    readonly property alias pressed: area.pressed
    property alias hoverEnabled: area.hoverEnabled
    property alias acceptedButtons: area.acceptedButtons
    property alias cursorShape: area.cursorShape
    property alias pressAndHoldInterval: area.pressAndHoldInterval
    property alias preventStealing: area.preventStealing
    property alias mouseArea: area

    // Inside unless the point is in a corner square and outside its circle.
    function insideOutline(x, y) {
        var r = Math.min(radius, width / 2, height / 2)
        if (x < 0 || y < 0 || x > width || y > height)
            return false
        if (r <= 0)
            return true
        var dx = Math.min(x, width - x)
        var dy = Math.min(y, height - y)
        if (dx > r || dy > r)
            return true
        var cx = r - dx
        var cy = r - dy
        return cx * cx + cy * cy <= r * r
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: panel.enabled
        onPressed: mouse => mouse.accepted = panel.insideOutline(mouse.x, mouse.y)
        onClicked: mouse => panel.clicked(mouse)
        onWheel: wheel => {
            wheel.accepted = panel.captureWheel
            if (panel.captureWheel)
                panel.wheel(wheel)
        }
    }
}
