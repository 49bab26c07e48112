import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// The first page: log in to the cloud account, or go on without one.
PageTemplate {
    id: page

    signal logIn(string email, string password)

    readonly property real baseUnit: Math.round(height / 8)

    title: dt(qsTr("Authentication"))
    showStandardInterface: false
    readyToProceed: true
    done: true
    showBackButton: false
    proceedButtonText: dt(qsTr("Proceed without logging in"))
    helpTitle: dt(qsTr("User login"))

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.baseUnit
        spacing: Theme.gutter

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tamsel Kestro"
            font.pixelSize: page.baseUnit / 1.25
            color: osTheme === 1 ? "#e8e8e8" : "#202020"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.dt(qsTr("Log in to your Tamsel account"))
            font.pixelSize: 2.5 * Theme.gutter
            color: osTheme === 1 ? "#c8c8c8" : "#404040"
        }
    }
}
