import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// Nine positions around a seated listener: the main position at the head, a
// large front box and a small back box. Sides read as the listener sees them,
// mirrored from the enum names.
MeasureLayout {
    id: chair

    numPositions: Chair.NumValues

    backgroundComponent: Component {
        ManInArmchair {
            width: chair.imageWidth
            // Bottom-aligned, unless that pushes the top row of buttons out of
            // a short pane: then the chair's feet, where no button sits, go.
            y: parent ? Math.max(parent.height - height,
                                 Math.round(0.099 * height) + chair.frontButtonSize / 2) : 0
        }
    }
    // Its own width, unless the page binds another.
    imageWidth: layoutWidth - 2 * Theme.gutter

    function positionName(id) {
        return homeName(id)
    }
    function buttonType(id) {
        return homeButtonType(id)
    }

    // The nine positions every home layout shares.
    function homeName(id) {
        switch (id) {
        case Chair.Sweetspot: return Translation.dt(qsTr("Main Position"))
        case Chair.FrontTopLeft: return Translation.dt(qsTr("Front Top Right"))
        case Chair.FrontTopRight: return Translation.dt(qsTr("Front Top Left"))
        case Chair.FrontBottomLeft: return Translation.dt(qsTr("Front Bottom Right"))
        case Chair.FrontBottomRight: return Translation.dt(qsTr("Front Bottom Left"))
        case Chair.BackTopLeft: return Translation.dt(qsTr("Back Top Right"))
        case Chair.BackTopRight: return Translation.dt(qsTr("Back Top Left"))
        case Chair.BackBottomLeft: return Translation.dt(qsTr("Back Bottom Right"))
        case Chair.BackBottomRight: return Translation.dt(qsTr("Back Bottom Left"))
        }
        return "invalid position"
    }

    function homeButtonType(id) {
        if (id >= Chair.FrontTopLeft && id <= Chair.FrontBottomRight)
            return frontButton
        if (id >= Chair.BackTopLeft && id <= Chair.BackBottomRight)
            return backButton
        return centreButton
    }

    // Fractions of the illustration: x in from the side the name says, y down
    // from its top.
    property var placement: [
        { side: 0, x: 0.5, y: 0.1 },       // Sweetspot, centred
        { side: 1, x: 0.065, y: -0.099 },  // FrontTopLeft, shown right
        { side: -1, x: 0.065, y: -0.099 }, // FrontTopRight, shown left
        { side: 1, x: 0.065, y: 0.207 },
        { side: -1, x: 0.065, y: 0.207 },
        { side: 1, x: 0.196, y: -0.009 },  // BackTopLeft, shown right
        { side: -1, x: 0.196, y: -0.009 },
        { side: 1, x: 0.196, y: 0.172 },
        { side: -1, x: 0.196, y: 0.172 }
    ]

    function positionAndAdjustButton(button, id) {
        placeOnIllustration(button, placement[id])
    }

    // Displayed corners of the two boxes: the enum's left is shown right.
    readonly property var frontBox: [Chair.FrontTopRight, Chair.FrontTopLeft, Chair.FrontBottomRight,
                                     Chair.FrontBottomLeft]
    readonly property var backBox: [Chair.BackTopRight, Chair.BackTopLeft, Chair.BackBottomRight,
                                    Chair.BackBottomLeft]

    function createFrameLines(parentItem) {
        createBoxFrame(parentItem, frontBox, backBox)
    }
}
