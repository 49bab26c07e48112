import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// Step 1 of the workflow: finding and connecting the audio device.
PageTemplate {
    id: page

    title: dt(qsTr("Select device"))
    helpTitle: title

    Text {
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
