import QtQuick
import CustomPlot 1.0
import Theme 1.0
import "qrc:/qml/components"

// The soundscapes of the active room.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Soundscapes"))
    property string helpTitle: title
    property string helpContent
    property bool showStandardInterface: false
    property bool showMenu: false

    // The shelves shown for the selected channels, in dB.
    property real bassShelf: 0
    property real trebleShelf: 0

    signal bassSlider(var channels, real gain)
    signal trebleSlider(var channels, real gain)
    signal soundscapeDeletionRequested(string uuid)
    signal updateTargetPlot(real bassShelf, real trebleShelf)

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    CustomPlotItem {
        objectName: "plot"
        anchors.fill: parent
    }
}
