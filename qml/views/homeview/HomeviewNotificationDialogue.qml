import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0
import TamselTypes 1.0
import "qrc:/qml/components"

// A message dialogue of the home view: the classic dialogue's members in the
// frame of the home view's dialogues.
OverlayDialogue {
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

    title: header
    size: HV.DialogueSize.Medium
    dismissable: false

    function addButton(caption, key) { return createButton(caption, key, false, false, false) }
    function addEmphaticButton(caption, key) { return createButton(caption, key, true, false, false) }
    function addDangerButton(caption, key) { return createButton(caption, key, false, true, false) }
    function addCancelButton(caption, key) {
        return createButton(caption === undefined ? qsTr("Cancel") : caption,
                            key === undefined ? "cancel" : key, false, false, true)
    }
    function addCategoryButton(caption, key) { return addButton(caption, key) }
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
    function createButton(caption, key, emphasised, danger, cancel) {
        var button = messageButtons.add(buttonComponent.createObject(messageStep.content, {
            text: messageButtons.text(caption),
            key: messageButtons.text(key),
            highlighted: emphasised === true || danger === true,
            cancel: cancel === true
        }))
        messageStep.buttons = buttons
        placeContent()
        return button
    }

    MessageButtons {
        id: messageButtons
        owner: dialogue
    }

    steps: [
        Step {
            id: messageStep
            stepId: "message"
            content: StepContentItem {
                Flickable {
                    anchors.fill: parent
                    clip: true
                    contentHeight: column.implicitHeight
                    Column {
                        id: column
                        width: parent.width
                        spacing: Designsystem.rem
                        Text {
                            objectName: "text"
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: dialogue.textFormat
                            font.pixelSize: Designsystem.rem
                            color: Theme.views.homeview.snackbar.text
                            text: dialogue.text
                        }
                        TextEdit {
                            visible: dialogue.copyableText !== ""
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.WrapAnywhere
                            font.pixelSize: 0.875 * Designsystem.rem
                            color: Theme.views.homeview.snackbar.text
                            text: dialogue.copyableHeader + "\n" + dialogue.copyableText
                        }
                    }
                }
            }
        }
    ]

    Component {
        id: buttonComponent
        Button {
            id: button
            property string key
            property bool cancel: false
            function press() { dialogue.buttonClicked(button) }
            objectName: "button_" + key
            height: parent ? parent.height : 0
            onClicked: press()
        }
    }
}
