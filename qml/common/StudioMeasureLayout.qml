import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// Nine positions around a listener at a workstation, seen from behind: the
// front box lies towards the monitors and is drawn small, the back box near
// the viewer large. Sides read as the enum names them.
MeasureLayout {
    id: studio

    numPositions: Chair.NumValues

    backgroundComponent: Component {
        ManInStudio {
            width: studio.imageWidth
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
    imageWidth: layoutWidth - 2 * Theme.gutter

    function positionName(id) {
        switch (id) {
        case Chair.Sweetspot: return Translation.dt(qsTr("Main Position"))
        case Chair.FrontTopLeft: return Translation.dt(qsTr("Front Top Left"))
        case Chair.FrontTopRight: return Translation.dt(qsTr("Front Top Right"))
        case Chair.FrontBottomLeft: return Translation.dt(qsTr("Front Bottom Left"))
        case Chair.FrontBottomRight: return Translation.dt(qsTr("Front Bottom Right"))
        case Chair.BackTopLeft: return Translation.dt(qsTr("Back Top Left"))
        case Chair.BackTopRight: return Translation.dt(qsTr("Back Top Right"))
        case Chair.BackBottomLeft: return Translation.dt(qsTr("Back Bottom Left"))
        case Chair.BackBottomRight: return Translation.dt(qsTr("Back Bottom Right"))
        }
        return "invalid position"
    }

    function buttonType(id) {
        if (id >= Chair.FrontTopLeft && id <= Chair.FrontBottomRight)
            return backButton
        if (id >= Chair.BackTopLeft && id <= Chair.BackBottomRight)
            return frontButton
        return centreButton
    }

    // Fractions of the illustration: x in from the side the name says, y down
    // from its top. The head is just above the chair's back; the small front
    // buttons sit between a monitor and the screen, where nothing covers them.
    readonly property var placement: [
        { side: 0, x: 0.5, y: 0.45 },     // Sweetspot
        { side: -1, x: 0.28, y: 0.2 },    // FrontTopLeft
        { side: 1, x: 0.28, y: 0.2 },
        { side: -1, x: 0.28, y: 0.5 },
        { side: 1, x: 0.28, y: 0.5 },
        { side: -1, x: 0.12, y: 0.18 },   // BackTopLeft
        { side: 1, x: 0.12, y: 0.18 },
        { side: -1, x: 0.12, y: 0.8 },
        { side: 1, x: 0.12, y: 0.8 }
    ]

    function positionAndAdjustButton(button, id) {
        placeOnIllustration(button, placement[id])
    }

    function createFrameLines(parentItem) {
        // Seen from behind: the back box holds the large buttons.
        createBoxFrame(parentItem,
                       [Chair.BackTopLeft, Chair.BackTopRight, Chair.BackBottomLeft, Chair.BackBottomRight],
                       [Chair.FrontTopLeft, Chair.FrontTopRight, Chair.FrontBottomLeft, Chair.FrontBottomRight])
    }
}
