import QtQuick
import QtQuick.Controls
import App 1.0
import Theme 1.0
import TamselTypes 1.0
import "qrc:/common"

// The classic modal dialogue: a header, a text and a row of buttons, over a
// backdrop that covers the whole container. Pressing a button tells the
// caller its key and removes the dialogue.
Item {
    id: dialogue

    property int identifier: MessageId.No_message
    property bool noActionAdded: false
    property bool autoAddedButton: false
    property int errorCode: -1
    property string header
    property string text
    property string categoryHeader
    property int textFormat: Text.AutoText
    property alias buttons: messageButtons.buttons
    readonly property int buttonCount: buttons.length
    property alias enableButtons: messageButtons.enabled
    property bool removing: false

    property string copyableHeader
    property string copyableText

    signal buttonPressed(string key)

    anchors.fill: parent

    function addButton(caption, key) {
        return createButton(buttonRow, caption, key, false, false, false)
    }
    function addEmphaticButton(caption, key) {
        return createButton(buttonRow, caption, key, true, false, false)
    }
    function addDangerButton(caption, key) {
        return createButton(buttonRow, caption, key, false, true, false)
    }
    function addCancelButton(caption, key) {
        return createButton(buttonRow, caption === undefined ? qsTr("Cancel") : caption,
                            key === undefined ? "cancel" : key, false, false, true)
    }
    function addCategoryButton(caption, key) {
        return createButton(categoryRow, caption, key, false, false, false)
    }
    function setCopyableText(header, text) {
        copyableHeader = messageButtons.text(header)
        copyableText = messageButtons.text(text)
    }
    function cancelButton() { return messageButtons.cancelButton() }
    function pressButton(index) { messageButtons.press(index) }
    function buttonClicked(button) { messageButtons.clicked(button) }

    function remove() {
        if (removing)
            return
        removing = true
        visible = false
        messageButtons.destroyAll()
        destroy()
    }

    function createButton(row, caption, key, emphasised, danger, cancel) {
        return messageButtons.add(buttonComponent.createObject(row, {
            caption: messageButtons.text(caption),
            key: messageButtons.text(key),
            emphasised: emphasised === true,
            dangerousOperation: danger === true,
            cancel: cancel === true
        }))
    }

    MessageButtons {
        id: messageButtons
        owner: dialogue
    }

    FocusReceiver {
        target: dialogue
        priority: 11
        focusRequested: dialogue.visible
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.components.errorDialogue.text
        opacity: 0.75
    }

    // Blocks the mouse for what lies below and still moves the window.
    WindowMover {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: glow
        anchors.fill: frame
        anchors.margins: -Math.max(4, 0.01 * dialogue.height)
        radius: frame.radius + Math.abs(anchors.margins)
        color: Theme.components.errorDialogue.shadow
        opacity: 0.6
    }

    Rectangle {
        id: frame

        readonly property real padding: 0.05 * height

        objectName: "dialogueFrame"
        // Wider than half the window only when the buttons need it.
        width: Math.min(0.9 * dialogue.width,
                        Math.max(dialogue.width / 2, buttonRow.width + 2 * padding))
        height: dialogue.height / 2
        anchors.centerIn: parent
        radius: 0.03 * height
        color: Theme.components.errorDialogue.bg

        MouseArea {
            anchors.fill: parent
        }

        TextEdit {
            id: tag
            objectName: "tag"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 0.4 * frame.padding
            readOnly: true
            selectByMouse: true
            color: Theme.components.errorDialogue.text
            opacity: 0.6
            font.pixelSize: Theme.textSize.small
            text: dialogue.errorCode < 0 ? qsTr("Msg %1").arg(dialogue.identifier)
                                         : qsTr("Msg %1, error code %2").arg(dialogue.identifier).arg(dialogue.errorCode)
        }

        Text {
            id: headerText
            objectName: "header"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: tag.left
            anchors.margins: frame.padding
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.textSize.header
            font.bold: true
            color: Theme.components.errorDialogue.title
            // Headers name devices, files and rooms: never markup.
            textFormat: Text.PlainText
            text: dialogue.header
        }

        Flickable {
            id: textArea
            anchors.top: headerText.bottom
            anchors.topMargin: 0.5 * frame.padding
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: frame.padding
            anchors.rightMargin: frame.padding
            anchors.bottom: copyArea.visible ? copyArea.top : categoryArea.visible ? categoryArea.top : buttonRow.top
            anchors.bottomMargin: 0.5 * frame.padding
            clip: true
            contentWidth: width
            contentHeight: bodyText.paintedHeight
            boundsBehavior: Flickable.StopAtBounds
            // A text longer than the frame shows at once that it goes on; one
            // that fits shows no bar at all.
            ScrollBar.vertical: ScrollBar {
                objectName: "textScrollBar"
                policy: textArea.contentHeight > textArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Text {
                id: bodyText
                objectName: "text"
                // Room for the scroll bar.
                width: textArea.width - 14
                wrapMode: Text.Wrap
                textFormat: dialogue.textFormat
                font.pixelSize: Theme.textSize.normal
                color: Theme.components.errorDialogue.text
                linkColor: Theme.components.errorDialogue.emphasisedButton.bg
                text: dialogue.text
                onLinkActivated: (link) => App.openExternally(link)
            }
        }

        Column {
            id: copyArea
            visible: dialogue.copyableText !== ""
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: frame.padding
            anchors.rightMargin: frame.padding
            anchors.bottom: categoryArea.visible ? categoryArea.top : buttonRow.top
            anchors.bottomMargin: 0.5 * frame.padding
            spacing: 4

            Text {
                text: dialogue.copyableHeader
                font.pixelSize: Theme.textSize.small
                font.bold: true
                color: Theme.components.errorDialogue.text
            }
            Rectangle {
                width: parent.width
                height: copyField.implicitHeight + 12
                color: Theme.components.errorDialogue.copyarea.bg
                radius: 4

                TextEdit {
                    id: copyField
                    objectName: "copyableText"
                    anchors.left: parent.left
                    anchors.right: copyButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 6
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: Theme.textSize.small
                    color: Theme.components.errorDialogue.copyarea.text
                    selectionColor: Theme.components.errorDialogue.copyarea.selectedText
                    text: dialogue.copyableText
                }
                Text {
                    id: copyButton
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Copy")
                    font.pixelSize: Theme.textSize.small
                    font.underline: copyMouse.containsMouse
                    color: Theme.components.errorDialogue.emphasisedButton.bg
                    MouseArea {
                        id: copyMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            copyField.selectAll()
                            copyField.copy()
                            copyField.deselect()
                        }
                    }
                }
            }
        }

        Column {
            id: categoryArea
            visible: categoryRow.children.length > 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: frame.padding
            anchors.rightMargin: frame.padding
            anchors.bottom: buttonRow.top
            anchors.bottomMargin: 0.5 * frame.padding
            spacing: 0.3 * frame.padding

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.components.errorDialogue.text
                opacity: 0.4
            }
            Text {
                text: dialogue.categoryHeader
                font.pixelSize: Theme.textSize.normal
                font.bold: true
                color: Theme.components.errorDialogue.title
            }
            Row {
                id: categoryRow
                height: 0.12 * frame.height
                spacing: 0.3 * frame.padding
            }
        }

        Row {
            id: buttonRow
            objectName: "buttonRow"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: frame.padding
            height: 0.15 * frame.height
            spacing: 0.4 * frame.padding
            layoutDirection: Qt.LeftToRight
        }
    }

    Component {
        id: buttonComponent

        Rectangle {
            id: button

            property string caption
            property string key
            property bool emphasised: false
            property bool dangerousOperation: false
            property bool cancel: false
            readonly property QtObject look: dangerousOperation ? Theme.components.errorDialogue.dangerButton
                                            : emphasised ? Theme.components.errorDialogue.emphasisedButton
                                                         : Theme.components.errorDialogue.button

            function press() {
                dialogue.buttonClicked(button)
            }

            objectName: "button_" + key
            height: parent ? parent.height : 0
            width: Math.max(3 * height, label.implicitWidth + 1.2 * height)
            radius: 0.15 * height
            color: mouse.containsMouse ? look.hovered.bg : look.bg
            opacity: dialogue.enableButtons ? 1 : 0.6

            Text {
                id: label
                anchors.centerIn: parent
                text: button.caption
                font.pixelSize: Theme.textSize.normal
                font.bold: button.emphasised || button.dangerousOperation
                color: mouse.containsMouse ? button.look.hovered.text : button.look.text
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: button.press()
            }
        }
    }
}
