import QtQuick
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// One arrangement: its description on the left, its illustration centred in
// the rest with the number of measurement positions under it.
Item {
    id: item

    property int arrangement: -1
    property string header
    property string subheader
    property string description
    property int numPositions: 0
    property Component illustration: null
    // Handed to the illustration: the arrangement page shows the auditoriums
    // and stages from their alternative viewpoint.
    property bool alternativeView: false
    property real illustrationWidth: 0
    property real illustrationHeight: 0
    readonly property alias infoPanel: info
    readonly property alias positionsText: positions
    readonly property Item illustrationItem: loader.item
    readonly property real illustrationArea: width - info.x - info.width

    ArrangementInfoPanel {
        id: info
        x: 2 * Theme.standardMargin
        width: item.width / 4
        anchors.verticalCenter: parent.verticalCenter
        header: item.header
        subheader: item.subheader
        description: item.description
    }
    Loader {
        id: loader
        x: info.x + info.width + (item.illustrationArea - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: item.illustration
        onLoaded: {
            if (loader.item.alternativeView !== undefined)
                loader.item.alternativeView = item.alternativeView
            if (item.illustrationWidth > 0)
                loader.item.width = Qt.binding(function () { return item.illustrationWidth })
            if (item.illustrationHeight > 0)
                loader.item.height = Qt.binding(function () { return item.illustrationHeight })
        }
    }
    StandardText {
        id: positions
        objectName: "positionsText"
        anchors.horizontalCenter: loader.horizontalCenter
        y: Math.min(loader.y + loader.height + Theme.standardMargin,
                    item.height - height)
        text: Translation.dt(qsTr("%1 measurement positions")).arg(item.numPositions)
    }
}
