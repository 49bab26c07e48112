import QtQuick
import Designsystem 1.0
import Homeview 1.0 as HV
import "qrc:/qml/components"

// A small one-step dialogue asking for one text. Confirm is offered while
// the trimmed text is not empty unless the owner binds inputAcceptable to a
// rule of its own; with an autoCompleteKey the confirmed text joins that
// input history.
OverlayDialogue {
    id: dialogue

    property alias label: inputField.label
    property alias text: inputField.text
    property alias placeholderText: inputField.placeholderText
    property alias validator: inputField.validator
    property alias autoCompleteKey: inputField.autoCompleteKey
    property alias inputField: inputField
    property bool inputAcceptable: text.trim() !== ""
    // Set by whoever starts the dialogue; the field opens with it, all selected.
    property string initialText

    signal textConfirmed(string text)

    function initialise() {
        inputField.text = initialText
    }

    size: HV.DialogueSize.Small
    onConfirmed: {
        inputField.saveInputToHistory()
        textConfirmed(text)
    }
    // Once the step's content is shown: a hidden field takes no focus.
    onVisibleChanged: if (visible) Qt.callLater(focusInput)
    function focusInput() {
        inputField.selectAll()
        inputField.field.forceActiveFocus()
    }

    steps: [
        Step {
            stepId: "input"
            canProceed: dialogue.inputAcceptable
            content: StepContentItem {
                HomeviewInputField {
                    id: inputField
                    objectName: "dialogueInput"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    valid: dialogue.inputAcceptable
                    // The step's content item takes Return for the dialogue.
                    onAccepted: dialogue.next()
                }
            }
        }
    ]
}
