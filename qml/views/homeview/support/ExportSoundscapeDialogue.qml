import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import SoundscapeControl 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/qml/components"
import "../components"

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
                    HomeviewProgressBar {
                        objectName: "exportProgress"
                        width: parent.width
                        value: dialogue.control.progress
                        text: dialogue.stopping
                              ? qsTr("Stopping...")
                              : qsTr("%1% complete").arg(Math.round(dialogue.control.progress * 100))
                    }
                }
            }
            buttons: [cancelButton, doneButton]
        }
    ]

    // Placed in the dialogue's button row by the frame.
    HomeviewButton {
        id: cancelButton
        objectName: "cancelButton"
        style: HV.ButtonStyle.Secondary
        size: HV.ButtonSize.Small
        text: qsTr("Cancel")
        enabled: dialogue.control.status === SoundscapeControlStatus.Running
        onClicked: dialogue.control.cancelCurrentTask()
    }
    HomeviewButton {
        id: doneButton
        objectName: "doneButton"
        style: HV.ButtonStyle.Primary
        size: HV.ButtonSize.Small
        text: qsTr("Done")
        enabled: dialogue.succeeded
        onClicked: dialogue.close()
    }
}
