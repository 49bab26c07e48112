import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// Step 7 of the workflow: sending the filter into a slot of the device.
PageTemplate {
    id: page

    title: dt(qsTr("Filter export"))
    helpTitle: title

    Text {
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
