import QtQuick
import JS 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// An IP glyph that opens a box for typing a processor's address.
Item {
    id: ipButton

    signal accepted

    property string address: ""
    property bool ipv6: false
    property alias extended: box.visible
    property alias input: input

    function open() {
        box.visible = true
        if (input.text === "")
            input.text = address
        input.selectAll()
        input.forceActiveFocus()
    }

    function close() {
        suggestions.hide()
        box.visible = false
    }

    // The box's keys; answers whether the key was used.
    function handleKey(key) {
        if (key === Qt.Key_Return || key === Qt.Key_Enter) {
            if (!suggestions.applySuggestion())
                accept()
        } else if (key === Qt.Key_Tab || key === Qt.Key_Down) {
            suggestions.selectNextSuggestion()
        } else if (key === Qt.Key_Backtab || key === Qt.Key_Up) {
            suggestions.selectPreviousSuggestion()
        } else if (key === Qt.Key_Escape) {
            close()
        } else {
            return false
        }
        return true
    }

    function accept() {
        if (!JS.validIPAddress(input.text, ipv6))
            return
        address = input.text
        suggestions.save(address)
        close()
        accepted()
    }

    width: 3 * Theme.gutter
    height: width

    Glyph {
        id: glyph
        anchors.fill: parent
        icon: "qrc:/assets/img/icon-ip.svg"
        tooltipText: Translation.dt(qsTr("IP address"))
        logger.location: "SelectDevice"
        logger.item: "IP address button"
        onClicked: box.visible ? ipButton.close() : ipButton.open()
    }

    Rectangle {
        id: box
        objectName: "ipBox"
        visible: false
        anchors.top: glyph.bottom
        anchors.topMargin: Theme.gutter / 2
        anchors.left: glyph.left
        width: boxContent.width + 2 * Theme.gutter
        height: boxContent.height + 2 * Theme.gutter
        radius: Theme.gutter / 2
        color: Theme.application.bg
        border.width: 1
        border.color: Theme.application.text
        z: 100

        Column {
            id: boxContent
            x: Theme.gutter
            y: Theme.gutter
            spacing: Theme.gutter / 2

            Text {
                text: Translation.dt(qsTr("IP address"))
                font.pixelSize: Theme.textSize.small
                color: Theme.application.text
            }
            Row {
                spacing: Theme.gutter
                Column {
                    TextInput {
                        id: input
                        objectName: "ipInput"
                        width: widest.width
                        font.pixelSize: Theme.textSize.normal
                        color: Theme.application.text
                        selectByMouse: true
                        selectionColor: Theme.application.strong
                        Accessible.role: Accessible.EditableText
                        Accessible.name: Translation.dt(qsTr("IP address"))
                        onTextEdited: {
                            const filtered = JS.filterIPAddress(text, ipButton.ipv6)
                            if (filtered !== text) {
                                const cursor = Math.min(cursorPosition, filtered.length)
                                text = filtered
                                cursorPosition = cursor
                            }
                        }
                        Keys.onPressed: function (event) {
                            event.accepted = ipButton.handleKey(event.key)
                        }
                        Text {
                            id: widest
                            visible: false
                            text: "255.255.255.255:65535"
                            font: input.font
                        }
                    }
                    Rectangle { width: input.width; height: 1; color: Theme.application.text }
                }
                StandardButton {
                    objectName: "ipConnectButton"
                    text: Translation.dt(qsTr("Zazadiv"))
                    onClicked: ipButton.accept()
                }
            }
        }

        AutoCompletePopup {
            id: suggestions
            textEditor: input
            settingsKey: "ipAddressHistory"
            anchors.top: boxContent.bottom
            x: Theme.gutter
        }
    }
}
