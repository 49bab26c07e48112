import QtQuick
import Theme 1.0

// One of the frameless window's minimise, maximise and close buttons.
Rectangle {
    id: button

    // "minimise", "maximise" or "close".
    property string kind: "close"
    readonly property var look: Theme.components.titlebar[kind]
    readonly property bool hovered: mouse.containsMouse

    signal clicked

    color: hovered ? look.hovered.bg : look.bg
    Accessible.role: Accessible.Button
    Accessible.name: kind === "minimise" ? qsTr("Minimise") : kind === "maximise" ? qsTr("Maximise") : qsTr("Close")
    Accessible.onPressAction: button.clicked()

    // The glyph, drawn so that it needs no font.
    Canvas {
        id: glyph
        readonly property color colour: button.hovered ? button.look.hovered.icon : button.look.icon
        anchors.centerIn: parent
        width: 0.35 * button.height
        height: width
        onColourChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            c.reset()
            c.strokeStyle = colour
            c.lineWidth = Math.max(1, width / 12)
            c.beginPath()
            if (button.kind === "minimise") {
                c.moveTo(0, height / 2)
                c.lineTo(width, height / 2)
            } else if (button.kind === "maximise") {
                c.rect(0.5, 0.5, width - 1, height - 1)
            } else {
                c.moveTo(0, 0)
                c.lineTo(width, height)
                c.moveTo(width, 0)
                c.lineTo(0, height)
            }
            c.stroke()
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
