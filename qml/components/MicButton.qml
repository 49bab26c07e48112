import QtQuick
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// One recording device on the recording-device page: its name, sample rate,
// input channel and calibration. Clicking it selects it.
Item {
    id: root

    property real sampleRate: 48000
    property int numChannels: 1
    property int currentChannel: -1
    property bool selected: false
    property bool isDefault: false
    property string type
    property string deviceName
    property string connectedMicName: ""
    property alias hasDefaultCalibrationData: calibration.hasDefaultCalibration
    property alias loadPlot: calibration.loadPlot
    property alias popupVisible: calibration.popupVisible
    readonly property alias calibrationButton: calibration

    readonly property real unit: Theme.presets.buttonMinHeight
    readonly property bool hovered: area.containsMouse || calibration.containsMouse
    readonly property var style: Theme.views.selRecDev
    readonly property var look: selected ? (hovered ? style.hoverSelected : style.selected)
                                         : (hovered ? style.hover : style.device)
    readonly property string sampleRateText: {
        var kHz = sampleRate / 1000
        var whole = Math.round(kHz)
        return (Math.abs(kHz - whole) < 0.05 ? whole : kHz.toFixed(1)) + " kHz"
    }

    signal clicked
    signal browseForCalibrationFile
    signal useNoCalibration
    signal useDefaultCalibration

    function setUseDeviceCalibration() { calibration.setUseDeviceCalibration() }
    function setUseNoCalibration() { calibration.setUseNoCalibration() }
    function setUseLoadedCalibration(file) { calibration.setUseLoadedCalibration(file) }
    function changeChannel(step) {
        currentChannel += step
        clicked()
    }

    width: 3.5 * unit
    height: 5 * unit

    Accessible.role: Accessible.Button
    Accessible.name: nameText.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.gutter
        color: root.look.bg
        border.width: root.selected ? Math.max(1, Theme.gutter / 4) : 0
        border.color: root.selected ? root.look.border.colour : "transparent"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    Column {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gutter
        spacing: Theme.gutter / 2

        // A microphone: head, holder, stand.
        Item {
            id: micIcon
            width: parent.width
            height: 0.7 * root.unit
            readonly property color colour: root.selected || root.hovered ? root.look.icon : root.style.device.icon

            Rectangle {
                id: head
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 0.22 * parent.height
                height: 0.55 * parent.height
                radius: width / 2
                color: micIcon.colour
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: head.verticalCenter
                width: 1.9 * head.width
                height: 0.42 * parent.height
                radius: width / 2
                color: "transparent"
                border.width: Math.max(1, 0.05 * parent.height)
                border.color: micIcon.colour
                // Only its lower half shows.
                Rectangle {
                    width: parent.width
                    height: parent.height / 2
                    color: root.look.bg
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0.8 * parent.height
                width: Math.max(1, 0.05 * parent.height)
                height: 0.15 * parent.height
                color: micIcon.colour
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0.93 * parent.height
                width: 1.6 * head.width
                height: Math.max(1, 0.05 * parent.height)
                color: micIcon.colour
            }
        }

        Text {
            id: nameText
            objectName: "micName"
            width: parent.width
            height: Math.ceil(2 * fontMetrics.lineSpacing) + 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            // Names may come from the LAN.
            textFormat: Text.PlainText
            text: root.connectedMicName !== "" ? root.connectedMicName : root.deviceName
            font.pixelSize: Theme.textSize.normal
            font.family: Theme.font.regular
            color: root.look.text
            FontMetrics {
                id: fontMetrics
                font.pixelSize: Theme.textSize.normal
                font.family: Theme.font.regular
            }
        }

        Text {
            objectName: "sampleRate"
            width: parent.width
            visible: root.sampleRate > 0
            horizontalAlignment: Text.AlignHCenter
            text: root.sampleRateText
            font.pixelSize: Theme.textSize.small
            font.family: Theme.font.regular
            color: root.look.text
        }

        Item {
            id: channelRow
            width: parent.width
            height: Theme.textSize.normal + Theme.gutter

            Rectangle {
                id: channelLeft
                objectName: "channelLeft"
                anchors.left: parent.left
                width: parent.height
                height: parent.height
                radius: height / 2
                visible: root.currentChannel > 1
                color: root.style.channelButton.bg
                IsoscelesTriangle {
                    anchors.centerIn: parent
                    width: 0.4 * parent.width
                    height: 0.5 * parent.height
                    rotation: -90
                    colour: root.style.channelButton.text
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.changeChannel(-1)
                }
            }

            Text {
                objectName: "channelText"
                anchors.centerIn: parent
                text: Translation.dt(qsTr("Channel %1")).arg(root.currentChannel)
                font.pixelSize: Theme.textSize.small
                font.family: Theme.font.regular
                color: root.look.text
            }

            Rectangle {
                id: channelRight
                objectName: "channelRight"
                anchors.right: parent.right
                width: parent.height
                height: parent.height
                radius: height / 2
                visible: root.numChannels > 1 && root.currentChannel < root.numChannels
                color: root.style.channelButton.bg
                IsoscelesTriangle {
                    anchors.centerIn: parent
                    width: 0.4 * parent.width
                    height: 0.5 * parent.height
                    rotation: 90
                    colour: root.style.channelButton.text
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.changeChannel(1)
                }
            }
        }
    }

    CalibrationFileButton {
        id: calibration
        anchors.top: content.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gutter
        plotName: root.deviceName
        sampleRate: root.sampleRate > 0 ? root.sampleRate : 48000
        parentSelected: root.selected
        parentHovered: root.hovered
        onClicked: root.clicked()
        onOpenFileBrowser: root.browseForCalibrationFile()
        onUseNoCalibration: root.useNoCalibration()
        onUseDefaultCalibration: root.useDefaultCalibration()
    }

    InteractionLogger {
        item: "micButton"
        name: root.deviceName
        actionType: click
        function onClicked() { logInteraction() }
    }
}
