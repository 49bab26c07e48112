import QtQuick
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// The connected processor: its icon with its maker, name and configuration
// above or below it.
Item {
    id: deviceIcon

    property string name: Session.deviceName
    property string manufacturer: Session.manufacturer
    readonly property bool showsSessionDevice: name === Session.deviceName
    property string iconSource: Session.deviceName === ""
        ? "image://adjust/overlayColour(illustration-recconf2.png," + Theme.application.text + ")"
        : "image://deviceIcons/" + Session.deviceName + "{"
          + (Session.theme === ColourScheme.OS ? osTheme : Session.theme) + "}"
    property int textSize: Theme.textSize.small

    state: "iconOnTop"
    states: [
        State { name: "iconOnTop" },
        State {
            name: "iconOnBottom"
            AnchorChanges { target: texts; anchors.top: deviceIcon.top }
            AnchorChanges { target: image; anchors.top: texts.bottom }
        }
    ]
    height: image.height + texts.height + Theme.gutter

    Accessible.role: Accessible.StaticText
    Accessible.name: Translation.dt(qsTr("Device")) + ": " + manufacturer + " " + name

    Image {
        id: image
        anchors.top: deviceIcon.top
        width: deviceIcon.width
        height: width
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        source: deviceIcon.iconSource
    }

    // Texts from the device: plain text only.
    Column {
        id: texts
        anchors.top: image.bottom
        anchors.topMargin: Theme.gutter / 2
        width: deviceIcon.width

        Repeater {
            model: [deviceIcon.manufacturer, deviceIcon.name,
                    deviceIcon.showsSessionDevice ? Session.systemConfig : ""]
            Text {
                width: texts.width
                visible: modelData !== ""
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: modelData
                elide: Text.ElideMiddle
                font.pixelSize: deviceIcon.textSize
                color: Theme.application.text
            }
        }
    }
}
