import QtQuick
import QtQuick.Dialogs
import Account 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import Session 1.0
import SoundscapeControl 1.0
import Theme 1.0
import "qrc:/qml/components"
import "../components"

// Creates a soundscape in the active room: a name, then where its
// calibration comes from (a new measurement, a copy of a calibrated
// soundscape of the room, or a project file made for the connected device).
OverlayDialogue {
    id: dialogue

    // Tests hand in their own account and soundscape control.
    property var account: Account
    property var control: SoundscapeControl
    property string soundscapeName
    // "", "new", "existing" or "file".
    property string choice
    property string chosenSoundscapeUuid
    // Handed on as the dialogue gives it; shown as a local path.
    property url projectFile
    readonly property bool projectChosen: projectFile.toString() !== ""
    readonly property bool projectFits: projectChosen && control.validSoundscapeProject(projectFile)
    readonly property var soundscapes: account.soundscapes
    readonly property color textColour: Theme.views.homeview.snackbar.text
    property alias projectFileDialogue: projectFileDialogue

    title: qsTr("Create soundscape")
    size: HV.DialogueSize.Medium

    function initialise() {
        soundscapeName = ""
        nameField.text = ""
        choice = ""
        chosenSoundscapeUuid = ""
        fillSoundscapeChooser()
    }
    function chooseProjectFile() {
        projectFileDialogue.open()
    }
    function choose(what) {
        choice = what
        if (what === "file" && !projectChosen)
            chooseProjectFile()
    }
    // Only a calibrated soundscape has a calibration to copy.
    function fillSoundscapeChooser() {
        soundscapeChooser.clearOptions()
        for (const soundscape of soundscapes)
            soundscapeChooser.addOption(soundscape.uuid, soundscape.name, soundscape.calibrated === true)
        if (chosenSoundscapeUuid !== "" && !soundscapeChooser.choose(chosenSoundscapeUuid))
            chosenSoundscapeUuid = ""
    }
    onSoundscapesChanged: fillSoundscapeChooser()
    Component.onCompleted: fillSoundscapeChooser()

    onConfirmed: {
        const name = soundscapeName.trim()
        if (choice === "existing") {
            const copy = account.duplicateSoundscapeQml(chosenSoundscapeUuid)
            if (copy === "")
                return
            account.renameSoundscape(copy, name)
            control.advancedEdit(copy)
            return
        }
        const created = account.createSoundscapeFromQml(name)
        if (created === "")
            return
        if (choice === "file") {
            control.importProjectToSoundscape(created, projectFile)
            control.advancedEdit(created)
        } else {
            control.calibrateSoundscape(created)
        }
    }
    // Once the step's content is shown: a hidden field takes no focus.
    onActiveStepChanged: Qt.callLater(focusName)
    onVisibleChanged: Qt.callLater(focusName)
    function focusName() {
        if (visible && activeStep && activeStep.stepId === "name soundscape")
            nameField.field.forceActiveFocus()
    }

    FileDialog {
        id: projectFileDialogue
        objectName: "projectFileDialogue"
        title: qsTr("Choose project file")
        acceptLabel: qsTr("Select")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Kestro project files") + " (*.kestroproject)", qsTr("All files") + " (*)"]
        onAccepted: dialogue.projectFile = selectedFile
    }

    component Heading: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.pixelSize: 1.25 * Designsystem.rem
        font.bold: true
        color: dialogue.textColour
    }
    component Caption: Text {
        width: parent ? parent.width : 0
        elide: Text.ElideRight
        font.pixelSize: 0.875 * Designsystem.rem
        color: dialogue.textColour
        opacity: 0.7
    }
    component Choice: HomeviewRadioButton {
        required property string choiceId
        objectName: choiceId + "Choice"
        width: parent ? parent.width : 0
        checked: dialogue.choice === choiceId
        onClicked: dialogue.choose(choiceId)
    }

    steps: [
        Step {
            stepId: "name soundscape"
            canProceed: dialogue.soundscapeName.trim() !== ""
            content: StepContentItem {
                Column {
                    anchors.fill: parent
                    spacing: 0.75 * Designsystem.rem
                    Heading {
                        text: qsTr("Name your soundscape")
                    }
                    HomeviewInputField {
                        id: nameField
                        objectName: "soundscapeNameField"
                        width: parent.width
                        label: qsTr("Soundscape name")
                        text: dialogue.soundscapeName
                        onTextChanged: dialogue.soundscapeName = text
                        onAccepted: dialogue.next()
                    }
                }
            }
        },
        Step {
            stepId: "calibration"
            canProceed: dialogue.choice === "new"
                        || (dialogue.choice === "existing" && dialogue.chosenSoundscapeUuid !== "")
                        || (dialogue.choice === "file" && dialogue.projectFits)
            content: StepContentItem {
                Column {
                    anchors.fill: parent
                    spacing: 0.5 * Designsystem.rem
                    Heading {
                        text: qsTr("Calibration")
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("You need a calibrated soundscape to experience Tamsel Kestro’s technology.")
                        font.pixelSize: Designsystem.rem
                        color: dialogue.textColour
                    }
                    Caption {
                        text: qsTr("Continue with")
                    }
                    Choice {
                        choiceId: "new"
                        text: qsTr("New calibration")
                    }
                    Choice {
                        choiceId: "existing"
                        text: qsTr("Existing soundscape calibration")
                        enabled: dialogue.soundscapes.length > 0
                    }
                    HomeviewComboBox {
                        id: soundscapeChooser
                        objectName: "soundscapeChooser"
                        visible: dialogue.choice === "existing"
                        x: 2 * Designsystem.rem
                        width: Math.min(parent.width - x, 18 * Designsystem.rem)
                        label: qsTr("Calibration")
                        onActivated: (id) => dialogue.chosenSoundscapeUuid = id
                    }
                    Choice {
                        choiceId: "file"
                        text: qsTr("Existing kestroproject file")
                    }
                    Item {
                        objectName: "projectFileRow"
                        visible: dialogue.choice === "file" && dialogue.projectChosen
                        x: 2 * Designsystem.rem
                        width: parent.width - x
                        height: editFile.height
                        Text {
                            objectName: "projectFilePath"
                            anchors.left: parent.left
                            anchors.right: editFile.left
                            anchors.rightMargin: 0.5 * Designsystem.rem
                            anchors.verticalCenter: parent.verticalCenter
                            text: Session.localFilePath(dialogue.projectFile)
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: 0.875 * Designsystem.rem
                            color: dialogue.textColour
                        }
                        HomeviewButton {
                            id: editFile
                            objectName: "editProjectFile"
                            anchors.right: parent.right
                            style: HV.ButtonStyle.Secondary
                            size: HV.ButtonSize.Small
                            text: qsTr("Edit")
                            onClicked: dialogue.chooseProjectFile()
                        }
                    }
                    Text {
                        objectName: "projectFileRefused"
                        visible: dialogue.choice === "file" && dialogue.projectChosen && !dialogue.projectFits
                        x: 2 * Designsystem.rem
                        width: parent.width - x
                        wrapMode: Text.Wrap
                        text: qsTr("This project file cannot be used with the connected device.")
                        font.pixelSize: 0.875 * Designsystem.rem
                        color: Theme.views.homeview.inputfield.error.border
                    }
                }
            }
        }
    ]
}
