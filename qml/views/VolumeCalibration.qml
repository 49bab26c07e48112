import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// Step 3 of the workflow: the level of the test signal.
PageTemplate {
    id: page

    title: dt(qsTr("Measurement levels"))
    helpTitle: title

    Text {
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
