import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// Step 6 of the workflow: the correction filters.
PageTemplate {
    id: page

    title: dt(qsTr("Filter design"))
    helpTitle: title

    Text {
        anchors.centerIn: parent
        text: page.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
