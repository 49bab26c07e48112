import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// The chair's nine positions around a listener on a sofa, and two more on
// each side at the height of the listener's head.
ChairMeasureLayout {
    id: sofa

    numPositions: FocusedSofa.NumValues

    backgroundComponent: Component {
        ManInSofa {
            width: sofa.imageWidth
            y: parent ? parent.height - height - 15.2 * Theme.basicUnit : 0
        }
    }
    imageWidth: 1.5 * layoutWidth

    function positionName(id) {
        switch (id) {
        case FocusedSofa.NearLeftSide: return Translation.dt(qsTr("Near Right Side"))
        case FocusedSofa.FarLeftSide: return Translation.dt(qsTr("Far Right Side"))
        case FocusedSofa.NearRightSide: return Translation.dt(qsTr("Near Left Side"))
        case FocusedSofa.FarRightSide: return Translation.dt(qsTr("Far Left Side"))
        }
        return homeName(id)
    }

    readonly property real headHeight: 0.095
    placement: [
        { side: 0, x: 0.5, y: headHeight },  // Sweetspot, on the head
        { side: 1, x: 0.3, y: -0.12 },       // FrontTopLeft, shown right
        { side: -1, x: 0.3, y: -0.12 },
        { side: 1, x: 0.3, y: 0.3 },
        { side: -1, x: 0.3, y: 0.3 },
        { side: 1, x: 0.36, y: -0.02 },      // BackTopLeft, shown right
        { side: -1, x: 0.36, y: -0.02 },
        { side: 1, x: 0.36, y: 0.22 },
        { side: -1, x: 0.36, y: 0.22 },
        { side: 1, x: 0.2, y: headHeight },  // NearLeftSide, shown right
        { side: 1, x: 0.08, y: headHeight },
        { side: -1, x: 0.2, y: headHeight },
        { side: -1, x: 0.08, y: headHeight }
    ]

    // Outlines of the head's room to move, left and right of it.
    property Component headOutline: Component {
        DashedCircle {
            height: sofa.frontButtonSize
            width: 0.8 * height
            z: sofa.frontButtonZ - 1
            colour: Theme.views.measurement.position.hovered.lines
            thickness: Math.max(1, Theme.gutter / 2)
            visible: sofa.framelinesVisible
        }
    }

    function createFrameLines(parentItem) {
        createBoxFrame(parentItem, frontBox, backBox)

        var outlines = []
        for (var side = -1; side <= 1; side += 2) {
            var outline = headOutline.createObject(parentItem)
            placeOnIllustration(outline, { side: side, x: 0.41, y: headHeight })
            outlines.push(outline)
        }
        positionlines = positionlines.concat(outlines)
        createHorizontalLine(parentItem, outlines[0], outlines[1], true)

        // From each side of the front box out to the near, then the far position.
        createHorizontalLine(parentItem, FocusedSofa.FarRightSide, FocusedSofa.NearRightSide, true)
        createHorizontalLine(parentItem, FocusedSofa.NearRightSide, FocusedSofa.FrontTopRight, true)
        var right = createHorizontalLine(parentItem, FocusedSofa.FrontTopLeft, FocusedSofa.NearLeftSide, true)
        var near = positionArray[FocusedSofa.NearLeftSide]
        right.y = Qt.binding(function () { return sofa.centreY(near) - right.thickness / 2 })
        createHorizontalLine(parentItem, FocusedSofa.NearLeftSide, FocusedSofa.FarLeftSide, true)
    }
}
