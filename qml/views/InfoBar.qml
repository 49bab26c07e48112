import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// The bar beside every workflow page that shows the device's filter slots.
ViewTemplate {
    id: infoBar

    // The height of the filter header, the bar's width when collapsed.
    property real filterHeaderHeight: 4 * Theme.gutter
    // The filter panel takes commands only while the device may take them.
    property bool filterPanelEnabled: true
    // The bar's log-in status is under the mouse.
    property bool loginStatusHovered: false

    Accessible.role: Accessible.Pane
    Accessible.name: "InfoBar"

    Rectangle {
        anchors.fill: parent
        color: Qt.lighter(Theme.application.bg, 1.3)
    }
}
