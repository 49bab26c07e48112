import QtQuick

// One step of an OverlayDialogue.
QtObject {
    property string stepId
    property bool canProceed: true
    // Shown while the step is active; usually a StepContentItem.
    property Item content: null
    // Items shown instead of the dialogue's own buttons.
    property var buttons: []
    property string infoText

    function infoButtonClicked(button) {}
}
