import QtQuick
import Theme 1.0

// One of the frameless window's close, maximise and minimise buttons.
MouseArea {
    id: button

    // 0 close, 1 maximise, 2 minimise.
    property int type: 0
    property int windowStatus: Window.window ? Window.window.visibility : Window.Windowed
    readonly property var look: Theme.components.titlebar[["close", "maximise", "minimise"][type] || "close"]
    readonly property bool restores: type === 1 && (windowStatus === Window.Maximized
                                                    || windowStatus === Window.FullScreen)
    readonly property real movementBarHeight: Window.window && Window.window.movementBarHeight !== undefined
                                              ? Window.window.movementBarHeight : 0

    width: movementBarHeight
    height: width
    z: 1000000
    visible: Qt.platform.os !== "osx" && Qt.platform.os !== "macos"
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: type === 2 ? qsTr("Minimise") : type === 1 ? (restores ? qsTr("Restore") : qsTr("Maximise"))
                                                                : qsTr("Close")
    Accessible.onPressAction: button.clicked(null)

    Rectangle {
        anchors.fill: parent
        color: button.containsMouse ? button.look.hovered.bg : button.look.bg
    }

    // The icon, drawn so that it needs no font.
    Canvas {
        id: icon
        objectName: "icon"
        readonly property color colour: button.containsMouse ? button.look.hovered.icon : button.look.icon
        readonly property bool restores: button.restores
        anchors.centerIn: parent
        width: Math.round(0.3 * button.width)
        height: width
        onColourChanged: requestPaint()
        onRestoresChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            c.reset()
            c.strokeStyle = colour
            c.lineWidth = Math.max(1, width / 10)
            c.beginPath()
            const w = width
            const h = height
            if (button.type === 2) {
                c.moveTo(0, h / 2)
                c.lineTo(w, h / 2)
            } else if (button.type === 1 && restores) {
                // Two overlapping windows.
                const s = 0.75 * w
                c.rect(0.5, w - s + 0.5, s - 1, s - 1)
                c.moveTo(w - s, w - s)
                c.lineTo(w - s, 0.5)
                c.lineTo(w - 0.5, 0.5)
                c.lineTo(w - 0.5, s)
                c.lineTo(s, s)
            } else if (button.type === 1) {
                c.rect(0.5, 0.5, w - 1, h - 1)
            } else {
                c.moveTo(0, 0)
                c.lineTo(w, h)
                c.moveTo(w, 0)
                c.lineTo(0, h)
            }
            c.stroke()
        }
    }
}
