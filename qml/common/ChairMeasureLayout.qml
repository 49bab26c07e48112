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
            y: parent ? parent.height - height : 0
        }
    }
    // Its own width, unless the page binds another.
    imageWidth: layoutWidth - 2 * Theme.gutter

    function positionName(id) {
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

    function buttonType(id) {
        if (id >= Chair.FrontTopLeft && id <= Chair.FrontBottomRight)
            return frontButton
        if (id >= Chair.BackTopLeft && id <= Chair.BackBottomRight)
            return backButton
        return centreButton
    }

    // Fractions of the illustration: x in from the side the name says, y down
    // from its top.
    readonly property var placement: [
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
        var place = placement[id]
        button.x = Qt.binding(function () {
            var bg = chair.background
            var offset = place.side === 0 ? Math.round(place.x * bg.width)
                       : place.side < 0 ? Math.round(place.x * bg.width)
                       : bg.width - Math.round(place.x * bg.width)
            return bg.x + offset - button.width / 2
        })
        button.y = Qt.binding(function () {
            var bg = chair.background
            return bg.y + Math.round(place.y * bg.height) - button.height / 2
        })
    }

    function createFrameLines(parentItem) {
        // The front box behind its large buttons, over the picture.
        createHorizontalLine(parentItem, Chair.FrontTopRight, Chair.FrontTopLeft, true)
        createHorizontalLine(parentItem, Chair.FrontBottomRight, Chair.FrontBottomLeft, true)
        createVerticalLine(parentItem, Chair.FrontTopRight, Chair.FrontBottomRight, true)
        createVerticalLine(parentItem, Chair.FrontTopLeft, Chair.FrontBottomLeft, true)
        // The back box in front of its small buttons, under the picture.
        var gap = 0.9 * Theme.gutter
        var top = createHorizontalLine(parentItem, Chair.BackTopRight, Chair.BackTopLeft, false)
        var bottom = createHorizontalLine(parentItem, Chair.BackBottomRight, Chair.BackBottomLeft, false)
        var left = createVerticalLine(parentItem, Chair.BackTopRight, Chair.BackBottomRight, false)
        var right = createVerticalLine(parentItem, Chair.BackTopLeft, Chair.BackBottomLeft, false)
        top.leftMargin = gap
        top.rightMargin = gap
        bottom.leftMargin = gap
        bottom.rightMargin = gap
        left.topMargin = gap
        left.bottomMargin = gap
        right.topMargin = gap
        right.bottomMargin = gap
        createDiagonalLine(parentItem, Chair.FrontTopLeft, Chair.BackTopLeft)
        createDiagonalLine(parentItem, Chair.FrontTopRight, Chair.BackTopRight)
        createDiagonalLine(parentItem, Chair.FrontBottomLeft, Chair.BackBottomLeft)
        createDiagonalLine(parentItem, Chair.FrontBottomRight, Chair.BackBottomRight)
    }
}
