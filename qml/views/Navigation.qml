import QtQuick
import Theme 1.0
import "qrc:/common"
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

    readonly property var station: Theme.components.navbar.station
    readonly property real circleSize: 2 * Math.round(0.875 * Theme.gutter)
    readonly property real titleWidths: {
        // Re-evaluated when the bar or the text size changes.
        let sum = 0 * navigation.width * Theme.textSize.subnormal
        for (let i = 0; i < points.count; ++i)
            sum += points.itemAt(i) ? points.itemAt(i).titleWidth : 0
        return sum
    }
    // The free width shared out between the titles.
    readonly property real spacing: numPoints > 1
        ? Math.max(Theme.gutter, (maxNavBarWidth - titleWidths) / (numPoints - 1)) : 0

    // The main window's text sizer: it fits the titles into the bar on at
    // most two lines each. Without one the titles share the width evenly.
    property Item textSizer: null
    readonly property int baseTitlePixelSize: Math.max(1, Math.round(Theme.textSize.subnormal))
    // Smaller than the base only while two lines each do not fit.
    property int titlePixelSize: baseTitlePixelSize
    readonly property int minTitlePixelSize: Math.max(1, Math.ceil(baseTitlePixelSize / 2))

    function titleItems() {
        const titles = []
        for (let i = 0; i < points.count; ++i) {
            if (points.itemAt(i))
                titles.push(points.itemAt(i).titleItem)
        }
        return titles
    }

    // Starts a fitting at the base size, or at the current size when it
    // follows a shrinking step.
    function fitTitles(fromBaseSize) {
        if (!textSizer)
            return
        if (fromBaseSize && titlePixelSize !== baseTitlePixelSize) {
            titlePixelSize = baseTitlePixelSize // fits again through its change
            return
        }
        textSizer.texts = titleItems()
        textSizer.availableSpace = maxNavBarWidth
        textSizer.minSpacing = Theme.gutter
        textSizer.maxLines = 2
        textSizer.triggerResize()
    }
    function refitTitles() {
        fitTitles(true)
    }

    onMaxNavBarWidthChanged: Qt.callLater(refitTitles)
    onBaseTitlePixelSizeChanged: Qt.callLater(refitTitles)
    onNumPointsChanged: Qt.callLater(refitTitles)
    onTextSizerChanged: Qt.callLater(refitTitles)
    onTitlePixelSizeChanged: fitTitles(false)

    Connections {
        target: navigation.textSizer
        function onResizeCompleted() {
            const titles = navigation.titleItems()
            if (titles.length === 0 || navigation.textSizer.texts[0] !== titles[0])
                return
            const needed = navigation.titleWidths + Theme.gutter * (titles.length - 1)
            if (needed <= navigation.maxNavBarWidth + 0.5
                    || navigation.titlePixelSize <= navigation.minTitlePixelSize)
                return
            // Widths grow about with the font: one step nearly lands on a fit.
            const scaled = Math.floor(navigation.titlePixelSize * navigation.maxNavBarWidth / needed)
            navigation.titlePixelSize = Math.max(navigation.minTitlePixelSize,
                                                 Math.min(navigation.titlePixelSize - 1, scaled))
        }
    }

    function addNavigationPoint(view) {
        const index = views.length
        if (view.proceedOnButtonPress === true)
            view.proceed.connect(function () { navigation.navigate(index + 1) })
        view.back.connect(function () { navigation.navigate(index - 1) })
        views = views.concat([view])
        numPoints = views.length
    }

    function clear() {
        if (textSizer)
            textSizer.texts = []
        views = []
        numPoints = 0
    }

    // Its own and every earlier page's readiness.
    function cumulativeReady(view) {
        return view !== null && view !== undefined && view.cumulativeReadyToProceed === true
    }

    Accessible.role: Accessible.Pane
    Accessible.name: "Navigation"

    Row {
        id: track

        x: Theme.gutter
        y: 0
        spacing: navigation.spacing

        Repeater {
            id: points
            model: navigation.numPoints

            Item {
                id: point
                objectName: "navigationPoint" + index

                readonly property bool current: index === navigation.currentIndex
                readonly property Item view: navigation.views[index] ?? null
                readonly property Item previousView: index > 0 ? navigation.views[index - 1] ?? null
                                                               : null
                readonly property bool enabledPoint: view !== null && view.disableBacktrack !== true
                readonly property bool previousReady: previousView === null
                                                      || navigation.cumulativeReady(previousView)
                readonly property bool available: enabledPoint && previousReady
                readonly property real titleWidth: title.width
                readonly property Item titleItem: title
                readonly property color circleFill:
                    !enabledPoint ? navigation.station.unavailable
                    : navigation.cumulativeReady(view) && view.done === true
                      ? (current ? navigation.station.current : navigation.station.available)
                      : "transparent"
                readonly property color circleBorder:
                    current ? navigation.station.current
                    : enabledPoint && previousReady ? navigation.station.available
                    : navigation.station.unavailable

                width: title.width
                height: navigation.height
                // A point covers the line that joins the next one to it.
                z: navigation.numPoints - index

                Accessible.role: Accessible.RadioButton
                Accessible.name: title.text
                Accessible.description: "Available: %1. Navigation point %2 of %3."
                                        .arg(available).arg(index + 1).arg(navigation.numPoints)
                Accessible.checked: current
                Accessible.onPressAction: area.clicked(null)

                Binding {
                    target: point.view ? point.view.interfaceInfo : null
                    property: "navigationBarPointX"
                    value: track.x + point.x + title.x + title.width / 2
                }
                Binding {
                    target: point.view ? point.view.interfaceInfo : null
                    property: "navigationBarVerticalGap"
                    value: navigation.height - (title.y + title.height)
                }

                // The connection from the previous point.
                Rectangle {
                    visible: index > 0
                    anchors.verticalCenter: circle.verticalCenter
                    anchors.right: circle.horizontalCenter
                    width: navigation.spacing + point.width / 2
                           + (points.itemAt(index - 1) ? points.itemAt(index - 1).width / 2 : 0)
                    height: Math.max(1, 0.2 * Theme.gutter)
                    z: -1
                    color: point.previousView && navigation.cumulativeReady(point.previousView)
                           && point.view && point.view.disableBacktrack !== true
                           ? navigation.station.available : navigation.station.unavailable
                }

                Rectangle {
                    id: hover
                    anchors.fill: title
                    anchors.margins: -0.5 * Theme.gutter
                    radius: Theme.gutter
                    visible: area.containsMouse && point.available && !point.current
                    color: Theme.components.navbar.hoverArea.bg
                }
                Rectangle {
                    id: selection
                    anchors.centerIn: title
                    width: title.width + 1.5 * Theme.gutter
                    height: title.height + Theme.gutter
                    radius: Theme.gutter
                    visible: point.current
                    color: Theme.components.navbar.menu.selected.bg
                }

                Rectangle {
                    visible: point.current
                    anchors.centerIn: circle
                    width: 1.5 * circle.width
                    height: width
                    radius: width / 2
                    color: Theme.application.bg
                    border.width: 2
                    border.color: navigation.station.current
                }
                Rectangle {
                    id: circle
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2 * Theme.gutter
                    width: navigation.circleSize
                    height: width
                    radius: width / 2
                    border.width: 1
                    border.color: point.circleBorder
                    color: point.circleFill
                }
                Rectangle {
                    anchors.horizontalCenter: circle.horizontalCenter
                    anchors.top: circle.bottom
                    anchors.topMargin: 0.25 * circle.width
                    width: 2 * Math.round(0.3 * Theme.gutter)
                    height: Theme.gutter
                    color: point.current ? navigation.station.current : navigation.station.unavailable
                    visible: point.current
                }
                Text {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: circle.y + circle.height + 1.5 * Theme.gutter
                    width: Math.min(implicitWidth, navigation.maxNavBarWidth
                                                   / Math.max(1, navigation.numPoints) - Theme.gutter)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: point.view ? point.view.navigationBarText : ""
                    onTextChanged: Qt.callLater(navigation.refitTitles)
                    font.pixelSize: navigation.textSizer ? navigation.titlePixelSize
                                                         : Theme.textSize.subnormal
                    font.family: Theme.font.regular
                    color: point.current ? Theme.components.navbar.menu.selected.text
                                         : Theme.components.navbar.menu.text
                }

                MouseArea {
                    id: area
                    x: Math.min(title.x, circle.x)
                    width: Math.max(title.width, circle.width)
                    y: circle.y
                    height: title.y + title.height - circle.y
                    enabled: point.enabledPoint
                    hoverEnabled: true
                    cursorShape: point.available ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        if (!point.available)
                            return
                        logger.logInteraction()
                        navigation.navigate(index)
                    }
                }
                InteractionLogger {
                    id: logger
                    location: "navigation track"
                    item: "navigation point"
                    name: "to " + (point.view ? point.view.logTitleName : "")
                    behaviorType: logger.navigate
                    actionType: logger.click
                }
            }
        }
    }
}
