import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0
import "qrc:/common"

// A labelled text field of the home view. With an autoCompleteKey it offers
// earlier entries kept in the settings under that key; the owner decides when
// an entry is worth keeping (saveInputToHistory).
Item {
    id: inputField

    property string label
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias validator: field.validator
    property alias field: field
    // False shows the field in the error colour once something was typed.
    property bool valid: true
    property string autoCompleteKey
    readonly property bool showsError: !valid && field.text !== ""
    readonly property var style: Theme.views.homeview.inputfield

    signal accepted()

    function saveInputToHistory() {
        if (autoCompleteKey !== "")
            history.save(field.text)
    }
    // A chosen suggestion goes into the field; otherwise Return accepts.
    function returnPressed(event) {
        if (!history.enabled || !history.applySuggestion())
            accepted()
        event.accepted = true
    }
    function selectAll() {
        field.selectAll()
    }

    implicitWidth: 20 * Designsystem.rem
    implicitHeight: field.y + field.height
    focus: true

    Text {
        id: labelText
        objectName: "inputLabel"
        width: parent.width
        visible: inputField.label !== ""
        text: inputField.label
        elide: Text.ElideRight
        font.pixelSize: 0.875 * Designsystem.rem
        color: inputField.showsError ? inputField.style.error.border : inputField.style.label
    }

    TextField {
        id: field
        objectName: "inputText"
        y: labelText.visible ? labelText.implicitHeight + 0.25 * Designsystem.rem : 0
        width: parent.width
        height: 2.75 * Designsystem.rem
        focus: true
        Accessible.name: inputField.label
        color: inputField.style.text
        placeholderTextColor: inputField.style.label
        selectedTextColor: Theme.views.homeview.button.primary.text
        selectionColor: Theme.views.homeview.inputfield.active.border
        font.pixelSize: Designsystem.rem
        leftPadding: 0.75 * Designsystem.rem
        rightPadding: 0.75 * Designsystem.rem
        background: Rectangle {
            objectName: "inputFrame"
            radius: 0.5 * Designsystem.rem
            color: "transparent"
            border.width: field.activeFocus || inputField.showsError ? 2 : 1
            border.color: inputField.showsError ? inputField.style.error.border
                        : field.activeFocus ? inputField.style.active.border : inputField.style.border
        }
        Keys.onPressed: (event) => {
            if (!history.enabled)
                return
            if (event.key === Qt.Key_Down || event.key === Qt.Key_Tab) {
                history.selectNextSuggestion()
                event.accepted = history.visible
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Backtab) {
                history.selectPreviousSuggestion()
                event.accepted = history.visible
            } else if (event.key === Qt.Key_Escape && history.visible) {
                history.hide()
                event.accepted = true
            }
        }
        Keys.onReturnPressed: (event) => inputField.returnPressed(event)
        Keys.onEnterPressed: (event) => inputField.returnPressed(event)
    }

    AutoCompletePopup {
        id: history
        objectName: "inputHistory"
        enabled: inputField.autoCompleteKey !== ""
        textEditor: enabled ? field : null
        settingsKey: inputField.autoCompleteKey
        y: field.y + field.height
    }
}
