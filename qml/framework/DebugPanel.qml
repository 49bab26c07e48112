import QtQuick
import App 1.0
import Device 1.0
import Session 1.0
import Theme 1.0

// What a developer asks for with F2: the session's and the device's ids, the
// latest error and the applied theme's features.
Rectangle {
    id: panel

    readonly property Window mainWindow: App.mainWindow
    readonly property string info: "Tamsel Zazadiv session uuid: " + Session.tamselZazadivSessionUuid
                                   + "\nDevice uuid: " + Session.deviceId
                                   + "\nDevice ip: " + Device.ip
                                   + "\nLatest error: " + (mainWindow ? mainWindow.errorString : "")
    readonly property string featureLines: {
        const lines = []
        for (const feature of ["grid", "panelComposition", "designsystem"])
            lines.push("supports " + feature + ": " + App.features[feature])
        return lines.join("\n")
    }

    color: Qt.rgba(0, 0, 0, 0.75)

    // Keeps the pages below from the mouse while the panel is up.
    MouseArea {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4 * Theme.gutter
        spacing: 2 * Theme.gutter

        Text {
            text: "Debug info"
            font.pixelSize: Theme.textSize.title
            font.bold: true
            color: "white"
        }
        TextEdit {
            objectName: "debugInfo"
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: panel.info
            font.family: "DejaVu Sans Mono"
            font.pixelSize: Theme.textSize.normal
            color: "white"
            selectionColor: Theme.application.strong
        }
        Text {
            objectName: "debugFeatures"
            text: panel.featureLines
            font.family: "DejaVu Sans Mono"
            font.pixelSize: Theme.textSize.normal
            color: "white"
        }
    }
}
