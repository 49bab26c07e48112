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
        var place = placement[id]
        button.x = Qt.binding(function () {
            var bg = studio.background
            var offset = place.side > 0 ? bg.width - Math.round(place.x * bg.width)
                                        : Math.round(place.x * bg.width)
            return bg.x + offset - button.width / 2
        })
        button.y = Qt.binding(function () {
            var bg = studio.background
            return bg.y + Math.round(place.y * bg.height) - button.height / 2
        })
    }

    function createFrameLines(parentItem) {
        // The back box behind its large buttons, over the picture.
        createHorizontalLine(parentItem, Chair.BackTopLeft, Chair.BackTopRight, true)
        createHorizontalLine(parentItem, Chair.BackBottomLeft, Chair.BackBottomRight, true)
        createVerticalLine(parentItem, Chair.BackTopLeft, Chair.BackBottomLeft, true)
        createVerticalLine(parentItem, Chair.BackTopRight, Chair.BackBottomRight, true)
        // The front box in front of its small buttons, under the picture.
        var gap = 0.9 * Theme.gutter
        var lines = [
            createHorizontalLine(parentItem, Chair.FrontTopLeft, Chair.FrontTopRight, false),
            createHorizontalLine(parentItem, Chair.FrontBottomLeft, Chair.FrontBottomRight, false),
            createVerticalLine(parentItem, Chair.FrontTopLeft, Chair.FrontBottomLeft, false),
            createVerticalLine(parentItem, Chair.FrontTopRight, Chair.FrontBottomRight, false)
        ]
        lines[0].leftMargin = lines[0].rightMargin = gap
        lines[1].leftMargin = lines[1].rightMargin = gap
        lines[2].topMargin = lines[2].bottomMargin = gap
        lines[3].topMargin = lines[3].bottomMargin = gap
        createDiagonalLine(parentItem, Chair.BackTopLeft, Chair.FrontTopLeft)
        createDiagonalLine(parentItem, Chair.BackTopRight, Chair.FrontTopRight)
        createDiagonalLine(parentItem, Chair.BackBottomLeft, Chair.FrontBottomLeft)
        createDiagonalLine(parentItem, Chair.BackBottomRight, Chair.FrontBottomRight)
    }
}
