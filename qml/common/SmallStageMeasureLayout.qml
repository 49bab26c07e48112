import QtQuick

AudienceAreaMeasureLayout {
    id: layout

    stageBand: 0.3
    narrowing: 0.04

    backgroundComponent: Component {
        SmallStageIllustration {
            width: layout.imageWidth
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
}
