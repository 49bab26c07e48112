import QtQuick

// One listener seated in the middle of a sofa, facing the viewer.
SofaIllustration {
    id: illustration

    StripedFigure {
        objectName: "figure"
        height: 0.95 * illustration.height
        width: 0.8 * height
        x: (illustration.width - width) / 2
        source: "qrc:/assets/img/ARMCHAIR_SITTING_MODEL.svg"
    }
}
