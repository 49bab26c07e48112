import QtQuick
import TamselTypes 1.0
import Translation 1.0

// The auditorium and stage layouts, seen from above with the stage or screen
// at the top: eight positions on the outer ring of the audience area, the
// main position in its middle and four around it. The enums of the four
// arrangements share their values.
MeasureLayout {
    id: area

    numPositions: SmallAuditorium.NumValues

    // Fraction of the illustration's height at the top that is stage, not audience.
    property real stageBand: 0.25
    // Fraction of the width between an outer column and the picture's edge.
    property real sideInset: 0.15
    // How much further in the back row's outer columns lie than the front
    // row's, as a fraction of the width (the picture's perspective).
    property real narrowing: 0
    // Horizontal distance of the four positions around the centre.
    property real centreSpread: 0.15

    function positionName(id) {
        switch (id) {
        case SmallAuditorium.Sweetspot: return Translation.dt(qsTr("Centre position"))
        case SmallAuditorium.FrontLeft: return Translation.dt(qsTr("Front left"))
        case SmallAuditorium.FrontRight: return Translation.dt(qsTr("Front right"))
        case SmallAuditorium.BackRight: return Translation.dt(qsTr("Back right"))
        case SmallAuditorium.BackLeft: return Translation.dt(qsTr("Back left"))
        case SmallAuditorium.MiddleLeft: return Translation.dt(qsTr("Middle of left edge"))
        case SmallAuditorium.FrontMiddle: return Translation.dt(qsTr("Middle of front edge"))
        case SmallAuditorium.MiddleRight: return Translation.dt(qsTr("Middle of right edge"))
        case SmallAuditorium.BackMiddle: return Translation.dt(qsTr("Middle of back edge"))
        case SmallAuditorium.CentreBackLeft: return Translation.dt(qsTr("Back right of centre"))
        case SmallAuditorium.CentreFrontLeft: return Translation.dt(qsTr("Front right of centre"))
        case SmallAuditorium.CentreFrontRight: return Translation.dt(qsTr("Front left of centre"))
        case SmallAuditorium.CentreBackRight: return Translation.dt(qsTr("Back left of centre"))
        }
        return "invalid position"
    }

    function buttonType(id) {
        return centreButton
    }

    // column: -1 left, 0 middle, 1 right; row: -1 front, 0 middle, 1 back.
    // The ring around the centre uses its own spread (ring: true).
    readonly property var placement: [
        { column: 0, row: 0 },                // Sweetspot
        { column: -1, row: -1 },              // FrontLeft
        { column: 1, row: -1 },               // FrontRight
        { column: 1, row: 1 },                // BackRight
        { column: -1, row: 1 },               // BackLeft
        { column: -1, row: 0 },               // MiddleLeft
        { column: 0, row: -1 },               // FrontMiddle
        { column: 1, row: 0 },                // MiddleRight
        { column: 0, row: 1 },                // BackMiddle
        { column: 1, row: 1, ring: true },    // CentreBackLeft, shown back right
        { column: 1, row: -1, ring: true },   // CentreFrontLeft, shown front right
        { column: -1, row: -1, ring: true },  // CentreFrontRight, shown front left
        { column: -1, row: 1, ring: true }    // CentreBackRight, shown back left
    ]

    // Offset from the picture's centre, as a fraction of its width.
    function horizontalFraction(place) {
        if (place.column === 0)
            return 0
        if (place.ring)
            return place.column * centreSpread
        var inset = sideInset + narrowing * (place.row + 1) / 2
        return place.column * (0.5 - inset)
    }
    // Down from the picture's top, as a fraction of its height: the outer rows
    // a sixth of the audience area inside its edges, the ring a sixth of it
    // from the centre.
    function verticalFraction(place) {
        var audience = 1 - stageBand
        var middle = stageBand + audience / 2
        var step = place.ring ? audience / 6 : audience / 3
        return middle + place.row * step
    }

    function positionAndAdjustButton(button, id) {
        var place = placement[id]
        button.x = Qt.binding(function () {
            var bg = area.background
            return bg.x + Math.round((0.5 + area.horizontalFraction(place)) * bg.width)
                   - button.width / 2
        })
        button.y = Qt.binding(function () {
            var bg = area.background
            return bg.y + Math.round(area.verticalFraction(place) * bg.height) - button.height / 2
        })
    }

    function createFrameLines(parentItem) {}
}
