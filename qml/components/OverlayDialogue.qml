import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0
import "qrc:/qml/views/homeview/components"

// The frame of the home view's step-by-step dialogues: a title, the active
// step's content and the buttons to move between the steps.
Item {
    id: dialogue

    property list<Step> steps
    property int activeIndex: 0
    readonly property Step activeStep: activeIndex >= 0 && activeIndex < steps.length ? steps[activeIndex] : null
    readonly property bool lastStep: activeIndex === steps.length - 1
    property bool dismissable: true
    property bool useOverlay: true
    property int size: HV.DialogueSize.Medium
    property string title
    // The caption of the last step's button.
    property string confirmText: qsTr("Confirm")
    property alias closeButton: closeButtonItem
    readonly property size frameSize: {
        switch (size) {
        case HV.DialogueSize.Large: return Qt.size(60, 40)
        case HV.DialogueSize.Small: return Qt.size(30, 16)
        case HV.DialogueSize.XSmall: return Qt.size(25, 13.5)
        default: return Qt.size(30, 30)
        }
    }

    signal confirmed

    // Hooks of the concrete dialogue.
    function initialise() {}
    function cleanup() {}

    function start() {
        initialise()
        activeIndex = 0
        visible = true
    }
    function close() {
        visible = false
        activeIndex = 0
        cleanup()
    }
    function back() {
        if (activeIndex <= 0)
            close()
        else
            --activeIndex
    }
    function next() {
        if (!activeStep || !activeStep.canProceed)
            return
        if (lastStep) {
            confirmed()
            close()
        } else {
            ++activeIndex
        }
    }
    function setActiveStep(id) {
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i].stepId === id) {
                activeIndex = i
                return
            }
        }
    }

    visible: false
    anchors.fill: parent

    onActiveStepChanged: placeContent()
    onStepsChanged: placeContent()
    onVisibleChanged: placeContent()

    function placeContent() {
        for (var i = 0; i < steps.length; ++i) {
            var content = steps[i].content
            if (!content)
                continue
            content.parent = body
            content.anchors.fill = body
            if (content.dialogue !== undefined)
                content.dialogue = dialogue
            content.visible = dialogue.visible && steps[i] === activeStep
        }
        var custom = activeStep ? activeStep.buttons : []
        // Buttons declared beside the steps may not exist yet while the dialogue is made.
        for (var b = 0; b < custom.length; ++b)
            if (custom[b])
                custom[b].parent = customButtons
    }

    Rectangle {
        anchors.fill: parent
        visible: dialogue.useOverlay
        color: Theme.components.overlay.bg
        opacity: 0.6
    }

    // Blocks the mouse for what lies below and still moves the window.
    WindowMover {
        anchors.fill: parent
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: frame
        objectName: "overlayFrame"
        anchors.centerIn: parent
        width: Math.max(dialogue.frameSize.width * Designsystem.rem, buttonBar.implicitWidth + 3 * Designsystem.rem)
        height: dialogue.frameSize.height * Designsystem.rem
        radius: Designsystem.rem
        color: Theme.views.homeview.snackbar.bg

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: titleRow
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: closeButtonItem.left
            anchors.margins: 1.5 * Designsystem.rem
            spacing: 0.25 * Designsystem.rem

            Text {
                objectName: "stepCount"
                visible: dialogue.steps.length > 1
                text: qsTr("Step %1 of %2").arg(dialogue.activeIndex + 1).arg(dialogue.steps.length)
                font.pixelSize: 0.875 * Designsystem.rem
                color: Theme.views.homeview.snackbar.text
                opacity: 0.7
            }
            Text {
                objectName: "title"
                width: parent.width
                text: dialogue.title
                // Titles may carry room and soundscape names from the account files.
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: 1.5 * Designsystem.rem
                font.bold: true
                color: Theme.views.homeview.snackbar.text
            }
        }

        Text {
            id: closeButtonItem
            objectName: "closeButton"
            visible: dialogue.dismissable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Designsystem.rem
            text: "\u2715"
            font.pixelSize: 1.25 * Designsystem.rem
            color: Theme.views.homeview.snackbar.text
            MouseArea {
                anchors.fill: parent
                onClicked: dialogue.close()
            }
        }

        Item {
            id: body
            anchors.top: titleRow.bottom
            anchors.bottom: buttonBar.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 1.5 * Designsystem.rem
        }

        Text {
            id: infoButton
            objectName: "infoButton"
            visible: dialogue.activeStep !== null && dialogue.activeStep.infoText !== ""
            anchors.left: parent.left
            anchors.verticalCenter: buttonBar.verticalCenter
            anchors.leftMargin: 1.5 * Designsystem.rem
            text: "\u24d8"
            font.pixelSize: 1.5 * Designsystem.rem
            color: Theme.views.homeview.snackbar.text
            ToolTip.delay: 1000
            ToolTip.timeout: 5000
            ToolTip.visible: infoMouse.containsMouse
            ToolTip.text: dialogue.activeStep ? dialogue.activeStep.infoText : ""
            MouseArea {
                id: infoMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (dialogue.activeStep) dialogue.activeStep.infoButtonClicked(infoButton)
            }
        }

        Row {
            id: buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 1.5 * Designsystem.rem
            height: 2.5 * Designsystem.rem
            spacing: Designsystem.rem

            Row {
                id: customButtons
                height: parent.height
                spacing: Designsystem.rem
                visible: dialogue.activeStep !== null && dialogue.activeStep.buttons.length > 0
            }
            HomeviewButton {
                objectName: "backButton"
                visible: !customButtons.visible
                style: HV.ButtonStyle.Secondary
                size: HV.ButtonSize.Small
                text: dialogue.activeIndex === 0 ? qsTr("Cancel") : qsTr("Back")
                onClicked: dialogue.back()
            }
            HomeviewButton {
                objectName: "nextButton"
                visible: !customButtons.visible
                style: HV.ButtonStyle.Primary
                size: HV.ButtonSize.Small
                enabled: dialogue.activeStep !== null && dialogue.activeStep.canProceed
                text: dialogue.lastStep ? dialogue.confirmText : qsTr("Next")
                onClicked: dialogue.next()
            }
        }
    }
}
