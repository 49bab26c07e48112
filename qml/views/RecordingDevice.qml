import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// Step 2 of the workflow: the microphone that records the room.
PageTemplate {
    id: page

    title: dt(qsTr("Recording device"))
    helpTitle: title

    Text {
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
