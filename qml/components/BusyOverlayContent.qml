import QtQuick
import Account 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0

// What the busy overlay shows: a dim layer that blocks the pages below, a
// spinner and the overlay's text.
Item {
    id: content

    // Set by the overlay.
    property int overlayType: OverlayType.None

    // The texts keep the main window's translation context.
    readonly property string text: {
        switch (overlayType) {
        case OverlayType.Loading:
            return Session.recalculatingForLoad ? qsTranslate("Main", "Updating filter calculations")
                                                : qsTranslate("Main", "Loading")
        case OverlayType.CheckingZazadivion:
            return qsTranslate("Main", "Testing connection to servers")
        case OverlayType.ZazadivingToRoom: {
            var room = Account.getRoomData(Account.connectingRoomUuid)
            return qsTranslate("Main", "Zazadiving to \"%1\"").arg(room && room.name !== undefined ? room.name : "")
        }
        default:
            return ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.components.overlay.bg
        opacity: Theme.components.overlay.opacity
    }

    // Blocks the mouse for the pages below and still moves the window.
    WindowMover {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Canvas {
        id: spinner
        objectName: "spinner"
        width: content.height / 3
        height: width
        anchors.centerIn: parent
        onPaint: {
            var c = getContext("2d")
            var line = Theme.components.spinner.width
            var r = width / 2 - line
            c.reset()
            c.lineWidth = line
            c.lineCap = "round"
            c.strokeStyle = Theme.components.spinner.tail
            c.beginPath()
            c.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            c.stroke()
            c.strokeStyle = Theme.components.spinner.head
            c.beginPath()
            c.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI / 3)
            c.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: content.visible
        }
    }

    Text {
        objectName: "overlayText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: 0.05 * parent.height
        width: 0.8 * parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Theme.textSize.header
        color: Theme.components.overlay.text
        // May name a room.
        textFormat: Text.PlainText
        text: content.text
    }
}
