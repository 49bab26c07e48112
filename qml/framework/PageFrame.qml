import QtQuick
import QtQuick.Window
import Theme 1.0
import "../views"
import "../views/homeview/support"

// What the main window puts around its pages: the info bar, the navigation
// bar, the help panel and the menu row, the lightbox frame and the new-room
// dialogue. The window loads it once the first frame is on screen.
Item {
    id: frameRoot

    required property Window mainWindow

    property alias pageContainer: pageContainer
    property alias infoBarSlot: infoBarSlot
    property alias navigationBar: navigationBar
    property alias menuRow: menuRow
    property alias lightboxContainer: lightboxContainer
    property alias lightboxFrame: lightboxFrame
    property alias lightboxCloseButton: lightboxCloseButton

    Item {
        id: pageContainer
        anchors.fill: parent

        Item {
            id: infoBarSlot
            z: 100
            x: -width
            width: 0.17 * pageContainer.width
            height: pageContainer.height

            InfoBar {
                objectName: "InfoBar"
                window: mainWindow
                anchors.fill: parent
                enabled: infoBarSlot.x >= 0
            }
        }

        Navigation {
            id: navigationBar
            objectName: "Navigation"
            window: mainWindow
            z: 10
            x: infoBarSlot.x + infoBarSlot.width
            y: -height
            width: pageContainer.width - x - menuRow.width - 2 * Theme.gutter
            height: 8 * Theme.gutter
        }

        Row {
            id: menuRow
            z: 101
            anchors.right: parent.right
            anchors.rightMargin: Theme.gutter
            y: 0.02 * pageContainer.height
            visible: false

            Rectangle {
                id: helpButton
                width: 3 * Theme.gutter
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: osTheme === 1 ? "#e8e8e8" : "#202020"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Help")

                Text {
                    anchors.centerIn: parent
                    text: "?"
                    font.pixelSize: 1.8 * Theme.gutter
                    color: parent.border.color
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: mainWindow.helpVisible = !mainWindow.helpVisible
                }
            }
        }

        // The current page's help.
        Rectangle {
            id: helpPanel
            z: 101
            visible: mainWindow.helpVisible
            width: 0.6 * pageContainer.width
            height: 0.65 * pageContainer.height
            x: infoBarSlot.x + infoBarSlot.width + (mainWindow.contentWidth - width) / 2
            y: navigationBar.y + navigationBar.height + (mainWindow.contentHeight - height) / 2
            radius: Theme.gutter
            color: osTheme === 1 ? "#2b2d31" : "#ffffff"
            border.width: 1
            border.color: osTheme === 1 ? "#4a4c52" : "#c0c0c0"

            Column {
                anchors.fill: parent
                anchors.margins: 2 * Theme.gutter
                spacing: Theme.gutter

                Text {
                    width: parent.width
                    text: mainWindow.currentPage && mainWindow.currentPage.helpTitle
                          ? mainWindow.currentPage.helpTitle : ""
                    font.pixelSize: 2.4 * Theme.gutter
                    font.bold: true
                    wrapMode: Text.Wrap
                    color: osTheme === 1 ? "#e8e8e8" : "#202020"
                }
                Text {
                    width: parent.width
                    text: mainWindow.currentPage && mainWindow.currentPage.helpContent
                          ? mainWindow.currentPage.helpContent : ""
                    textFormat: Text.RichText
                    font.pixelSize: 1.6 * Theme.gutter
                    wrapMode: Text.Wrap
                    color: osTheme === 1 ? "#c8c8c8" : "#404040"
                }
            }

            Text {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.gutter
                text: "✕"
                font.pixelSize: 2 * Theme.gutter
                color: osTheme === 1 ? "#e8e8e8" : "#202020"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close help")

                MouseArea {
                    anchors.fill: parent
                    onClicked: mainWindow.helpVisible = false
                }
            }
        }
    }

    // A classic page framed over the home view.
    Rectangle {
        id: lightboxFrame
        anchors.fill: parent
        visible: false
        color: "#99000000"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: lightboxBackground
            anchors.centerIn: parent
            width: Math.min(0.8 * parent.width, 0.8 * parent.height * 16 / 9)
            height: width * 9 / 16
            color: mainWindow.color
            border.width: 1
            border.color: osTheme === 1 ? "#4a4c52" : "#c0c0c0"

            Item {
                id: lightboxContainer
                anchors.fill: parent
                anchors.margins: 1
                clip: true
            }

            Rectangle {
                id: lightboxCloseButton
                anchors.top: parent.top
                anchors.right: parent.right
                width: 0.03 * Math.min(Screen.width, Screen.height)
                height: 0.02 * Math.min(Screen.width, Screen.height)
                color: "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")

                Text {
                    anchors.centerIn: parent
                    text: "✕"
                    font.pixelSize: parent.height
                    color: osTheme === 1 ? "#e8e8e8" : "#202020"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: mainWindow.closeLightboxMode()
                }
            }
        }
    }

    NewEnvironmentDialogue {
        objectName: "homeview/support/NewEnvironmentDialogue"
        window: mainWindow
    }
}
