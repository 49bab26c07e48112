import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// The workflow's steps as a track of points; a click, or a page's proceed
// and back buttons, ask for a step by its index.
ViewTemplate {
    id: navigation

    signal navigate(int index)

    property int currentIndex: -1
    property int numPoints: 0
    readonly property real maxNavBarWidth: 0.9 * width
    property var views: []

    readonly property color textColour: osTheme === 1 ? "#e8e8e8" : "#202020"
    readonly property color currentColour: "#1a5fb4"

    Accessible.role: Accessible.Pane
    Accessible.name: "Navigation"

    function addNavigationPoint(view) {
        const index = views.length
        if (view.proceedOnButtonPress === true)
            view.proceed.connect(function () { navigation.navigate(index + 1) })
        view.back.connect(function () { navigation.navigate(index - 1) })
        views = views.concat([view])
        numPoints = views.length
    }

    function clear() {
        views = []
        numPoints = 0
    }

    Row {
        id: track

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gutter
        // Steps spread over the bar's usable width.
        spacing: navigation.numPoints > 1
                 ? Math.max(Theme.gutter, navigation.maxNavBarWidth / navigation.numPoints
                                          - 12 * Theme.gutter)
                 : 0

        Repeater {
            model: navigation.numPoints

            Column {
                id: point

                readonly property bool current: index === navigation.currentIndex
                readonly property Item view: navigation.views[index] ?? null

                spacing: 0.5 * Theme.gutter

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 2 * Math.round(0.875 * Theme.gutter)
                    height: width
                    radius: width / 2
                    border.width: 1
                    border.color: point.current ? navigation.currentColour : navigation.textColour
                    color: point.current ? navigation.currentColour : "transparent"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: point.view ? point.view.navigationBarText : ""
                    font.pixelSize: 1.6 * Theme.gutter
                    font.bold: point.current
                    color: point.current ? navigation.currentColour : navigation.textColour
                }

                Accessible.role: Accessible.RadioButton
                Accessible.name: point.view ? point.view.navigationBarText : ""
                Accessible.checked: point.current

                TapHandler {
                    enabled: point.view !== null && point.view.disableBacktrack !== true
                    onTapped: navigation.navigate(index)
                }
            }
        }
    }
}
