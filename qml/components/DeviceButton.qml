import QtQuick
import Theme 1.0

// One processor found on the network: its icon, maker and name.
Rectangle {
    id: button

    signal hovered
    signal clicked

    property string deviceId
    property string manufacturer
    property url iconSource
    property string name
    property int textSize: Theme.textSize.subtitle
    readonly property alias highLightActive: area.containsMouse
    readonly property color textColour: highLightActive ? Theme.components.navbar.hoverArea.text
                                                        : Theme.application.text

    height: 1.25 * width
    radius: width / 16
    color: highLightActive ? Theme.components.navbar.hoverArea.bg : "transparent"
    border.width: 1
    border.color: Theme.application.text

    Accessible.role: Accessible.Button
    Accessible.name: manufacturer + " " + name
    Accessible.onPressAction: button.clicked()

    Image {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.width / 8
        width: button.width / 2
        height: width
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        source: button.iconSource
    }

    Column {
        anchors.top: icon.bottom
        anchors.topMargin: button.width / 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.width - button.width / 8
        spacing: Theme.gutter / 2

        // Names come from the network: shown as plain text, never as markup.
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: button.manufacturer
            elide: Text.ElideRight
            font.pixelSize: 0.8 * button.textSize
            color: button.textColour
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: button.name
            elide: Text.ElideMiddle
            font.pixelSize: button.textSize
            color: button.textColour
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: if (containsMouse) button.hovered()
        onClicked: button.clicked()
    }
}
