import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// The bar beside every workflow page that shows the device's filter slots.
ViewTemplate {
    id: infoBar

    Accessible.role: Accessible.Pane
    Accessible.name: "InfoBar"

    Rectangle {
        anchors.fill: parent
        color: osTheme === 1 ? "#2b2d31" : "#e4e4e4"
    }
}
