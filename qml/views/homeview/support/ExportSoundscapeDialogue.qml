import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import SoundscapeControl 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/qml/components"

// Follows an export of a soundscape from its preparation to the filter slot.
OverlayDialogue {
    id: dialogue

    // The soundscape control the dialogue shows; tests hand in their own.
    property var control: SoundscapeControl
    readonly property bool succeeded: control.status === SoundscapeControlStatus.Succeeded
    readonly property bool stopping: control.status === SoundscapeControlStatus.Stopping

    title: qsTr("Exporting soundscape")
    size: HV.DialogueSize.Small
    dismissable: false

    steps: [
        Step {
            stepId: "export"
            content: StepContentItem {
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Designsystem.rem

                    Text {
                        objectName: "exportText"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: dialogue.succeeded ? qsTr("Your soundscape is ready")
                                                 : qsTr("This may take a few minutes...")
                        font.pixelSize: Designsystem.rem
                        color: Theme.views.homeview.snackbar.text
                    }
                    ProgressBar {
                        objectName: "exportProgress"
                        width: parent.width
                        from: 0
                        to: 1
                        value: dialogue.control.progress
                    }
                    Text {
                        objectName: "progressLabel"
                        width: parent.width
                        text: dialogue.stopping
                              ? qsTr("Stopping...")
                              : qsTr("%1% complete").arg(Math.round(dialogue.control.progress * 100))
                        font.pixelSize: 0.875 * Designsystem.rem
                        color: Theme.views.homeview.snackbar.text
                    }
                }
            }
            buttons: [cancelButton, doneButton]
        }
    ]

    // Placed in the dialogue's button row by the frame.
    Button {
        id: cancelButton
        objectName: "cancelButton"
        height: parent ? parent.height : 0
        text: qsTr("Cancel")
        enabled: dialogue.control.status === SoundscapeControlStatus.Running
        onClicked: dialogue.control.cancelCurrentTask()
    }
    Button {
        id: doneButton
        objectName: "doneButton"
        height: parent ? parent.height : 0
        highlighted: true
        text: qsTr("Done")
        enabled: dialogue.succeeded
        onClicked: dialogue.close()
    }
}
