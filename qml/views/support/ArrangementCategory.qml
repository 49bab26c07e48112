import QtQuick
import Theme 1.0

// A category of arrangements: a full-width picture under the page's gradient
// with its description. While one of its members is chosen the description
// hides and the picture sinks behind a veil.
Item {
    id: category

    property var categoryId
    property var members: []
    property string header
    property string description
    property url source
    property color overlayColour: "transparent"
    property real plunge: 0.275
    property real gradientOpacity: 1
    property bool backgroundMode: false
    // Where the description starts, below what lies over the picture's top.
    property real panelTop: 0
    readonly property alias infoPanel: info
    readonly property alias veil: veil

    Image {
        id: picture
        anchors.fill: parent
        source: category.source
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignBottom
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        color: category.overlayColour
    }
    ArrangementGradient {
        anchors.fill: parent
        plunge: category.plunge
        opacity: category.gradientOpacity
    }
    ArrangementInfoPanel {
        id: info
        x: 1.5 * Theme.standardMargin
        y: category.panelTop
        width: category.width / 4 + Theme.standardMargin / 2
        header: category.header
        description: category.description
        visible: !category.backgroundMode
    }
    Rectangle {
        id: veil
        objectName: "veil"
        anchors.fill: parent
        color: Theme.application.bg
        opacity: category.backgroundMode ? 0.667 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
}
