import QtQuick

AudienceAreaMeasureLayout {
    id: layout

    stageBand: 0.3
    narrowing: 0.06

    backgroundComponent: Component {
        LargeStageIllustration {
            width: layout.imageWidth
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
}
