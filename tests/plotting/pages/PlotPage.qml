import QtQuick
import CustomPlot 1.0

// A page as the program's pages hold their plots: a title the controller sets,
// a plot it finds by object name and draws on, and a signal it connects when a
// line is clicked.
Rectangle {
    id: page

    property string title: ""
    signal linePicked(string name)

    // The controller answers a pick with the line's name and level.
    function showPicked(name, level) {
        pickedText.text = name + ": " + level.toFixed(1) + " dB"
    }

    color: "white"

    Text {
        id: titleText
        x: 40
        y: 20
        text: page.title
        font.pixelSize: 28
        color: "#202020"
    }

    Text {
        id: pickedText
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 26
        font.pixelSize: 20
        color: "#404040"
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 40
        anchors.topMargin: 80
        border.color: "#c0c0c0"

        CustomPlotItem {
            id: plot
            objectName: "plot"
            anchors.fill: parent
            anchors.margins: 1

            MouseArea {
                anchors.fill: parent
                onClicked: function (mouse) {
                    const line = plot.nearestLine(mouse.x, mouse.y, 10)
                    if (line)
                        page.linePicked(line.name)
                }
            }
        }
    }
}
