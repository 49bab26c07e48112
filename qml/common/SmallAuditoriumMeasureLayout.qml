import QtQuick

AudienceAreaMeasureLayout {
    id: layout

    stageBand: 0.25
    narrowing: 0

    backgroundComponent: Component {
        SmallAuditoriumIllustration {
            width: layout.imageWidth
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
}
