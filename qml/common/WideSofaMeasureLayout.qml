import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// Seventeen positions around a couple on a sofa: the chair's nine between
// them and a second, outer pair of columns. Three back positions lie behind
// the sofa's back: their buttons stay under the picture, a copy shows inside
// it and a dashed outline in front takes the pointer.
ChairMeasureLayout {
    id: wide

    numPositions: WideSofa.NumValues

    backgroundComponent: Component {
        CoupleInSofa {
            width: wide.imageWidth
            y: parent ? parent.height - height - 15.2 * Theme.basicUnit : 0
        }
    }
    imageWidth: 1.5 * layoutWidth

    readonly property var occluded: [WideSofa.BackBottomLeft, WideSofa.BackBottomRight,
                                     WideSofa.BackBottomFarRight]

    function positionName(id) {
        switch (id) {
        case WideSofa.FrontTopFarLeft: return Translation.dt(qsTr("Front Top Far Right"))
        case WideSofa.FrontTopFarRight: return Translation.dt(qsTr("Front Top Far Left"))
        case WideSofa.FrontBottomFarLeft: return Translation.dt(qsTr("Front Bottom Far Right"))
        case WideSofa.FrontBottomFarRight: return Translation.dt(qsTr("Front Bottom Far Left"))
        case WideSofa.BackTopFarLeft: return Translation.dt(qsTr("Back Top Far Right"))
        case WideSofa.BackTopFarRight: return Translation.dt(qsTr("Back Top Far Left"))
        case WideSofa.BackBottomFarLeft: return Translation.dt(qsTr("Back Bottom Far Right"))
        case WideSofa.BackBottomFarRight: return Translation.dt(qsTr("Back Bottom Far Left"))
        }
        return homeName(id)
    }

    function buttonType(id) {
        if (id >= WideSofa.FrontTopFarLeft && id <= WideSofa.FrontBottomFarRight)
            return frontButton
        if (id >= WideSofa.BackTopFarLeft && id <= WideSofa.BackBottomFarRight)
            return backButton
        return homeButtonType(id)
    }

    // The back bottom row lies behind the sofa's back; the chaise on the
    // picture's right has none, so the far right one stays in sight.
    placement: [
        { side: 0, x: 0.5, y: 0.14 },    // Sweetspot, between the heads
        { side: 1, x: 0.38, y: -0.12 },  // FrontTopLeft, shown right
        { side: -1, x: 0.38, y: -0.12 },
        { side: 1, x: 0.38, y: 0.56 },
        { side: -1, x: 0.38, y: 0.56 },
        { side: 1, x: 0.46, y: -0.02 },  // BackTopLeft, shown right
        { side: -1, x: 0.46, y: -0.02 },
        { side: 1, x: 0.46, y: 0.5 },
        { side: -1, x: 0.46, y: 0.5 },
        { side: 1, x: 0.1, y: -0.12 },   // FrontTopFarLeft, shown right
        { side: -1, x: 0.1, y: -0.12 },
        { side: 1, x: 0.1, y: 0.56 },
        { side: -1, x: 0.1, y: 0.56 },
        { side: 1, x: 0.17, y: -0.02 },  // BackTopFarLeft, shown right
        { side: -1, x: 0.17, y: -0.02 },
        { side: 1, x: 0.17, y: 0.5 },
        { side: -1, x: 0.17, y: 0.5 }
    ]

    function positionAndAdjustButton(button, id) {
        placeOnIllustration(button, placement[id])
        if (occluded.indexOf(id) >= 0)
            occlude(button, id)
    }

    // Stand-ins of a hidden button: both look like it and pass clicks on,
    // logged once, by the position's name.
    component StandIn: MeasurePositionButton {
        required property Item target
        width: target.width
        enabled: target.enabled
        measured: target.measured
        precise: target.precise
        iconColour: target.iconColour
        logger.name: target.tooltip
        Accessible.ignored: true
        onClicked: target.clicked()
    }

    property Component outlineComponent: Component {
        StandIn {
            id: outline
            x: target.x
            y: target.y
            z: wide.frontButtonZ + 1
            tooltip: target.tooltip
            backgroundColour: "transparent"
            borderColour: "transparent"

            DashedCircle {
                anchors.fill: parent
                colour: outline.target.borderColour
                thickness: Math.max(1, outline.target.borderWidth)
            }
            Rectangle {
                objectName: "veil"
                anchors.fill: parent
                radius: width / 2
                color: Theme.application.bg
                opacity: 0.35
                visible: !outline.target.enabled
            }
        }
    }

    property Component copyComponent: Component {
        StandIn {
            backgroundColour: target.backgroundColour
            borderColour: target.borderColour
            borderWidth: target.borderWidth
        }
    }

    function occlude(button, id) {
        button.z = backgroundZ - 1
        var outline = outlineComponent.createObject(button.parent, { target: button })
        trackHovering(outline, id)
        var copy = copyComponent.createObject(background.occluderLayer, { target: button })
        copy.x = Qt.binding(function () { return button.x - wide.background.x })
        copy.y = Qt.binding(function () { return button.y - wide.background.y })
        specialPositions = specialPositions.concat([outline, copy])
    }

    function shownItem(button) {
        for (var i = 0; i < specialPositions.length; ++i)
            if (specialPositions[i].target === button && specialPositions[i].parent === button.parent)
                return specialPositions[i]
        return button
    }

    function createFrameLines(parentItem) {
        var inner = [[WideSofa.FrontTopRight, WideSofa.FrontTopLeft, WideSofa.FrontBottomRight,
                      WideSofa.FrontBottomLeft],
                     [WideSofa.BackTopRight, WideSofa.BackTopLeft, WideSofa.BackBottomRight,
                      WideSofa.BackBottomLeft]]
        var far = [[WideSofa.FrontTopFarRight, WideSofa.FrontTopFarLeft, WideSofa.FrontBottomFarRight,
                    WideSofa.FrontBottomFarLeft],
                   [WideSofa.BackTopFarRight, WideSofa.BackTopFarLeft, WideSofa.BackBottomFarRight,
                    WideSofa.BackBottomFarLeft]]
        for (var b = 0; b < 2; ++b) {
            var i = inner[b]
            var f = far[b]
            // The inner box.
            createHorizontalLine(parentItem, i[0], i[1], true)
            createHorizontalLine(parentItem, i[2], i[3], true)
            createVerticalLine(parentItem, i[0], i[2], true)
            createVerticalLine(parentItem, i[1], i[3], true)
            // Its rows out to the far columns, and their edges.
            createHorizontalLine(parentItem, f[0], i[0], true)
            createHorizontalLine(parentItem, i[1], f[1], true)
            createHorizontalLine(parentItem, f[2], i[2], true)
            createHorizontalLine(parentItem, i[3], f[3], true)
            createVerticalLine(parentItem, f[0], f[2], true)
            createVerticalLine(parentItem, f[1], f[3], true)
        }
        for (var c = 0; c < 4; ++c) {
            createDiagonalLine(parentItem, inner[0][c], inner[1][c])
            createDiagonalLine(parentItem, far[0][c], far[1][c])
        }
    }
}
