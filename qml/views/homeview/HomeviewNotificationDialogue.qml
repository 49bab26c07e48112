import QtQuick
import QtQuick.Controls
import App 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0
import TamselTypes 1.0
import "qrc:/common"
import "qrc:/qml/components"
import "components"

// A message dialogue of the home view: the classic dialogue's members in the
// frame of the home view's dialogues. It starts small and grows once when its
// text does not fit; its buttons stand in ascending weight, the heaviest on
// the right.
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
    // The buttons as shown, left to right.
    readonly property var orderedButtons: messageStep.buttons
    property alias enableButtons: messageButtons.enabled
    property bool removing: false
    property string copyableHeader
    property string copyableText
    // A text taller than the small frame's room for it.
    readonly property bool textOverflowsSmall: textColumn.implicitHeight > textArea.height - heightGainedOverSmall
    readonly property real heightGainedOverSmall: (frameSize.height - smallFrameHeight) * Designsystem.rem
    readonly property real smallFrameHeight: 16

    signal buttonPressed(string key)

    title: header
    size: HV.DialogueSize.Small
    // Without an action there is nothing to lose by closing it.
    dismissable: noActionAdded

    // Later, once the frame and the text have settled on their new sizes.
    onTextOverflowsSmallChanged: Qt.callLater(fitText)
    Component.onCompleted: fitText()

    function fitText() {
        size = textOverflowsSmall ? HV.DialogueSize.Medium : HV.DialogueSize.Small
    }

    function defaultWeight(style) {
        switch (style) {
        case HV.ButtonStyle.Primary: return 100
        case HV.ButtonStyle.Danger: return 20
        case HV.ButtonStyle.Secondary: return 10
        default: return 0
        }
    }

    function addButton(caption, key, weight) {
        return createButton(caption, key, HV.ButtonStyle.Secondary, weight, false)
    }
    function addEmphaticButton(caption, key, weight) {
        return createButton(caption, key, HV.ButtonStyle.Primary, weight, false)
    }
    function addDangerButton(caption, key, weight) {
        return createButton(caption, key, HV.ButtonStyle.Danger, weight, false)
    }
    function addCancelButton(caption, key, weight) {
        return createButton(caption === undefined ? qsTr("Cancel") : caption,
                            key === undefined ? "cancel" : key, HV.ButtonStyle.Tertiary, weight, true)
    }
    function addCategoryButton(caption, key, weight) {
        return createButton(caption, key, HV.ButtonStyle.Secondary, weight, false)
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
    // The close button: only offered while no action was added.
    function close() {
        if (dismissable)
            remove()
    }
    function createButton(caption, key, style, weight, cancel) {
        var properties = {
            text: messageButtons.text(caption),
            key: messageButtons.text(key),
            style: style,
            cancel: cancel === true
        }
        if (typeof weight === "number" && isFinite(weight))
            properties.explicitWeight = weight
        var button = messageButtons.add(buttonComponent.createObject(textArea, properties))
        orderButtons()
        return button
    }
    // Ascending weight; equal weights keep the order they were added in.
    function orderButtons() {
        var ordered = buttons.slice()
        ordered.sort(function (a, b) {
            return a.weight !== b.weight ? a.weight - b.weight : buttons.indexOf(a) - buttons.indexOf(b)
        })
        // Moved out first so that the row takes them again in the new order.
        for (var i = 0; i < ordered.length; ++i)
            ordered[i].parent = null
        messageStep.buttons = ordered
        placeContent()
    }

    MessageButtons {
        id: messageButtons
        owner: dialogue
    }

    steps: [
        Step {
            id: messageStep
            stepId: "message"
            // No key handling of its own: Return and Escape reach the main
            // window's dialogue keys.
            content: FocusScope {
                FocusReceiver {
                    target: textArea
                    priority: 11
                    focusRequested: dialogue.visible && !dialogue.removing
                }
                Flickable {
                    id: textArea
                    objectName: "textArea"
                    anchors.fill: parent
                    clip: true
                    contentHeight: textColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: HomeviewScrollBar {
                        objectName: "textScrollBar"
                        policy: textArea.contentHeight > textArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    Column {
                        id: textColumn
                        width: textArea.width - Designsystem.rem
                        spacing: Designsystem.rem
                        Text {
                            objectName: "text"
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: dialogue.textFormat
                            font.pixelSize: Designsystem.rem
                            color: Theme.views.homeview.snackbar.text
                            linkColor: Theme.views.homeview.snackbar.text
                            text: dialogue.text
                            onLinkActivated: (link) => App.openExternally(link)
                        }
                        TextEdit {
                            objectName: "copyableText"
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
        HomeviewButton {
            id: button
            property string key
            property bool cancel: false
            // Set by the main window on the button it adds to a bare dialogue.
            property bool emphasised: false
            property var explicitWeight: undefined
            readonly property real weight: explicitWeight !== undefined ? explicitWeight : dialogue.defaultWeight(style)
            function press() { dialogue.buttonClicked(button) }
            objectName: "button_" + key
            size: HV.ButtonSize.Small
            onEmphasisedChanged: if (emphasised) style = HV.ButtonStyle.Primary
            onWeightChanged: if (dialogue.buttons.indexOf(button) >= 0) dialogue.orderButtons()
            onClicked: press()
        }
    }
}
