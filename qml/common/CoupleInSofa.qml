import QtQuick

// Two listeners seated side by side on a sofa, facing the viewer.
SofaIllustration {
    id: illustration

    // Centres of the two figures, as fractions of the width.
    readonly property var seats: [0.34, 0.66]

    StripedFigure {
        objectName: "figure"
        height: 0.9 * illustration.height
        width: 0.8 * height
        y: 0.05 * illustration.height
        x: illustration.seats[0] * illustration.width - width / 2
        source: "qrc:/assets/img/ARMCHAIR_SITTING_MODEL.svg"
    }
    StripedFigure {
        objectName: "figure"
        height: 0.9 * illustration.height
        width: 0.8 * height
        y: 0.05 * illustration.height
        x: illustration.seats[1] * illustration.width - width / 2
        source: "qrc:/assets/img/sitting_woman.svg"
    }
}
