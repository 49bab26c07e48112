import QtQuick

AudienceAreaMeasureLayout {
    id: layout

    stageBand: 0.2
    narrowing: 0

    backgroundComponent: Component {
        LargeAuditoriumIllustration {
            width: layout.imageWidth
            y: parent ? (parent.height - height) / 2 : 0
        }
    }
}
