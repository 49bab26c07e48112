import QtQuick
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// The calibration of one recording device: where it comes from and its curve,
// with a menu to choose another while its mic button is selected.
Item {
    id: root

    property string plotName
    property real sampleRate: 48000
    property bool loadPlot: false
    property bool hasDefaultCalibration: false
    // The mic button's state, for colours and for when the menu may open.
    property bool parentSelected: false
    property bool parentHovered: false
    property alias popupVisible: menu.visible
    readonly property alias containsMouse: area.containsMouse
    readonly property alias popupMenu: menu

    property bool useDeviceCalibration: false
    property string calibrationFile: ""
    readonly property bool showsCurve: useDeviceCalibration || calibrationFile !== ""
    readonly property string headerText: useDeviceCalibration
        ? Translation.dt(qsTr("Using calibration from device"))
        : calibrationFile.substring(calibrationFile.lastIndexOf("/") + 1)
    readonly property var style: Theme.views.selRecDev.calib
    readonly property var plotItem: plotLoader.item

    signal clicked
    signal useDefaultCalibration
    signal openFileBrowser
    signal useNoCalibration

    function setUseDeviceCalibration() {
        useDeviceCalibration = true
        calibrationFile = ""
    }
    function setUseNoCalibration() {
        useDeviceCalibration = false
        calibrationFile = ""
    }
    function setUseLoadedCalibration(file) {
        useDeviceCalibration = false
        calibrationFile = file
    }

    // Entry ids: 1 from the device, 2 from a file, 3 none.
    function openMenu(px, py) {
        menu.clearOptions()
        menu.addOption(1, Translation.dt(qsTr("Use from device"))).available = hasDefaultCalibration
        menu.addOption(2, Translation.dt(qsTr("Load from file")))
        menu.addOption(3, Translation.dt(qsTr("No calibration")))
        var spot = root.mapToItem(menu.parent, px, py)
        menu.displayAt(spot.x, spot.y)
    }

    Accessible.role: Accessible.Button
    Accessible.name: Translation.dt(qsTr("Calibration"))

    Rectangle {
        anchors.fill: parent
        radius: Theme.gutter / 2
        color: area.containsMouse ? root.style.hover.bg
                                  : root.parentHovered ? root.style.parentHover.bg : root.style.bg
    }

    Text {
        id: header
        objectName: "calibrationHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gutter / 2
        visible: root.showsCurve
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
        text: root.headerText
        font.pixelSize: Theme.textSize.tiny
        font.family: Theme.font.regular
        color: area.containsMouse ? root.style.hover.text : root.style.text
    }

    Text {
        objectName: "noCalibrationText"
        anchors.centerIn: parent
        width: parent.width - Theme.gutter
        visible: !root.showsCurve
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Translation.dt(qsTr("No microphone calibration"))
        font.pixelSize: Theme.textSize.small
        font.family: Theme.font.regular
        color: area.containsMouse ? root.style.hover.text : root.style.text
    }

    Loader {
        id: plotLoader
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gutter / 2
        visible: root.showsCurve
        active: root.loadPlot
        sourceComponent: plotComponent
    }

    Component {
        id: plotComponent

        Plot {
            id: plot
            objectName: root.plotName

            readonly property real high: Math.max(100, root.sampleRate / 2)
            readonly property color lineColour: root.parentSelected ? root.style.gridlineSelected
                : root.parentHovered ? root.style.gridLineHovered : root.style.text

            viewArea: PlotViewArea {
                logarithmicX: true
                left: 10
                right: plot.high
                leftLimit: 10
                rightLimit: plot.high
                bottom: -25
                top: 25
                bottomLimit: -25
                topLimit: 25
            }
            background: "transparent"
            // The frequency labels would run into the level labels in so small a plot.
            verticalLabels: false
            textSize: Theme.textSize.tiny
            textColour: root.style.gridText
            mutedScaleTextColour: root.style.gridText
            gridColour: root.parentHovered ? root.style.parentHover.gridline : root.style.gridline
            onLineAdded: function (line) {
                line.colour = Qt.binding(function () { return plot.lineColour })
                line.thickness = 1.5
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: function (mouse) {
            if (root.parentSelected)
                root.openMenu(mouse.x, mouse.y)
            root.clicked()
        }
    }

    InteractionLogger {
        item: "CalibrationFileButton"
        name: root.plotName
        actionType: click
        function onClicked() { logInteraction() }
    }

    PopupMenu {
        id: menu
        parent: root.Window.window ? root.Window.window.contentItem : root
        onItemClicked: function (id) {
            menu.deactivate()
            if (id === 1)
                root.useDefaultCalibration()
            else if (id === 2)
                root.openFileBrowser()
            else if (id === 3)
                root.useNoCalibration()
        }
    }
}
