import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import Session 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import "qrc:/qml/components"

// The toast and the step-by-step dialogue frame on their own.
Item {
    id: root

    TestMainWindow {
        id: testWindow

        property var dialogues: []

        function addDialogue(forceClassic, identifier, errorCode) {
            var dialogue = dialogueComponent.createObject(dialogueArea, { identifier: identifier, errorCode: errorCode })
            dialogues.push(dialogue)
            return dialogue
        }

        Column {
            id: column
            x: 1200
            y: 50
            width: 380
            spacing: 10
        }

        Item {
            id: dialogueArea
            anchors.fill: parent
        }

        OverlayDialogue {
            id: steps
            title: "Create a room"
            property int cleanups: 0
            property int confirmations: 0
            function cleanup() { ++cleanups }
            onConfirmed: ++confirmations
            steps: [
                Step { stepId: "name"; content: StepContentItem { Text { color: "white"; text: "Name the room" } } },
                Step { id: deviceStep; stepId: "device"; canProceed: false; infoText: "Pick the processor of the room."
                       content: StepContentItem { Text { color: "white"; text: "Choose its device" } } },
                Step { stepId: "done"; content: StepContentItem { Text { color: "white"; text: "Ready" } } }
            ]
        }
    }

    Component {
        id: toastComponent
        Toast {}
    }

    Component {
        id: dialogueComponent
        NotificationDialogue {}
    }

    TestCase {
        id: test
        name: "MessageComponents"
        when: windowShown

        property var opened: []

        function initTestCase() {
            App.openExternally = function (url) { test.opened.push(url) }
        }

        function cleanupTestCase() {
            App.openExternally = function (url) { return Qt.openUrlExternally(url) }
        }

        function init() {
            opened = []
        }

        function toast(properties) {
            return createTemporaryObject(toastComponent, column, properties || {})
        }

        function test_durations_data() {
            return [
                { tag: "info", style: NotificationStyle.Info, duration: 15000 },
                { tag: "success", style: NotificationStyle.Success, duration: 15000 },
                { tag: "warning", style: NotificationStyle.Warning, duration: 15000 },
                { tag: "debug", style: NotificationStyle.Debug, duration: 30000 },
                { tag: "important", style: NotificationStyle.Important, duration: 0 },
                { tag: "error", style: NotificationStyle.Error, duration: 0 },
                { tag: "help", style: NotificationStyle.Help, duration: 0 },
                { tag: "pinned", style: NotificationStyle.Info, pinned: true, duration: 0 },
                { tag: "not dismissable", style: NotificationStyle.Success, dismissable: false, duration: 0 },
                { tag: "own duration", style: NotificationStyle.Error, own: 4000, duration: 4000 },
                { tag: "own duration of a pinned one", style: NotificationStyle.Info, own: 4000, pinned: true, duration: 0 }
            ]
        }

        function test_durations(data) {
            var item = toast({ style: data.style, pinned: data.pinned === true,
                               dismissable: data.dismissable !== false })
            if (data.own !== undefined)
                item.duration = data.own
            compare(item.effectiveDuration, data.duration)
            item.startTimer()
            compare(item.timer.running, data.duration > 0)
        }

        function test_timer_removes_it() {
            var item = toast({ text: "short" })
            var gone = false
            item.Component.destruction.connect(function () { gone = true })
            item.duration = 50
            item.startTimer()
            tryVerify(function () { return gone }, 1000)
        }

        function test_session_signals_remove_it() {
            var item = toast({ text: "goes with the connection", pinned: true })
            AppTestHooks.announceConnectionChange()
            verify(item.removing)
        }

        function test_links() {
            var item = toast({ textFormat: Text.RichText,
                               text: "<a href=\"https://tamsel.invalid/help\">help</a> <a href=\"retry\">retry</a>" })
            var chosen = 0
            item.linkActivated.connect(function () { ++chosen })
            item.followLink("https://tamsel.invalid/help")
            compare(opened, ["https://tamsel.invalid/help"])
            compare(chosen, 0)
            item.followLink("retry")
            compare(chosen, 1)
            compare(opened.length, 1)
        }

        function test_click_dismisses_or_minimises() {
            var dismissable = toast({ text: "click me" })
            waitForRendering(dismissable)
            mouseClick(dismissable)
            verify(dismissable.removing)

            var sticky = toast({ text: "stays", dismissable: false, minimisable: true })
            waitForRendering(sticky)
            mouseClick(sticky)
            verify(sticky.minimised && !sticky.removing)
            var card = findChild(sticky, "card")
            tryCompare(card, "x", sticky.width - 5.5 * sticky.unit)
            mouseClick(sticky, sticky.width - 10, 10)
            verify(!sticky.minimised)
        }

        function test_dont_show_again() {
            var item = toast({ identifier: MessageId.Upnp_error, enableHide: true, text: "searching failed" })
            var box = findChild(item, "hideCheckBox")
            verify(box.visible)
            waitForRendering(item)
            mouseClick(box)
            compare(Session.getSetting("hide_message_" + MessageId.Upnp_error), true)
            mouseClick(box)
            compare(Session.getSetting("hide_message_" + MessageId.Upnp_error), false)
        }

        // A found device's names, in the toast's line below its text, as typed.
        function test_more_info_line_is_plain_text() {
            var item = toast({ identifier: MessageId.New_found_device, text: "New device found.",
                               moreInfo: "Acme <b>Audio</b> &amp; Lab <img src=\"image://none/x\">." })
            compare(TestSupport.shownText(findChild(item, "moreInfoText")),
                    "Acme <b>Audio</b> &amp; Lab <img src=\"image://none/x\">.")
        }

        function test_more_info_opens_a_dialogue() {
            var item = toast({ identifier: MessageId.Upnp_error, text: "searching failed",
                               extraInfo: "The network refused the search.", extraInfoHeader: "Search" })
            waitForRendering(item)
            mouseClick(findChild(item, "moreInfo"))
            verify(item.removing)
            var dialogue = testWindow.dialogues[testWindow.dialogues.length - 1]
            compare(dialogue.header, "Search")
            compare(dialogue.text, "The network refused the search.")
            compare(dialogue.buttons.length, 1)
            verify(dialogue.buttons[0].emphasised)
            dialogue.remove()
        }

        function test_focus_priority_follows_style() {
            var item = toast({ style: NotificationStyle.Warning, text: "focus" })
            var receiver = null
            for (var i = 0; i < item.children.length && receiver === null; ++i) {
                if (item.children[i].priority !== undefined)
                    receiver = item.children[i]
            }
            compare(receiver.priority, NotificationStyle.Warning)
        }

        function test_copyable_text_and_wrong_types() {
            var dialogue = dialogueComponent.createObject(dialogueArea, {})
            dialogue.setCopyableText("Session uuid", "1234-abcd")
            compare(findChild(dialogue, "copyableText").text, "1234-abcd")
            dialogue.setCopyableText(undefined, null)
            compare(dialogue.copyableText, "")
            var button = dialogue.addButton(7, undefined)
            compare(button.caption, "7")
            compare(button.key, "")
            dialogue.remove()
        }

        function test_scroll_bar_only_for_a_text_longer_than_the_frame_data() {
            return [
                {tag: "fits", text: "One short line.", shown: false},
                {tag: "longer", text: new Array(80).fill("A line of the dialogue's long text.").join("\n"), shown: true}
            ]
        }

        function test_scroll_bar_only_for_a_text_longer_than_the_frame(data) {
            var dialogue = dialogueComponent.createObject(dialogueArea, {})
            dialogue.header = "Header"
            dialogue.text = data.text
            dialogue.addButton("Ok", "ok")
            waitForRendering(dialogue)
            var bar = findChild(dialogue, "textScrollBar")
            verify(bar)
            tryCompare(bar, "visible", data.shown)
            dialogue.remove()
        }

        // ---- The step-by-step frame ----

        function test_overlay_sizes_data() {
            return [
                { tag: "large", size: HV.DialogueSize.Large, width: 60, height: 40 },
                { tag: "medium", size: HV.DialogueSize.Medium, width: 30, height: 30 },
                { tag: "small", size: HV.DialogueSize.Small, width: 30, height: 16 },
                { tag: "xsmall", size: HV.DialogueSize.XSmall, width: 25, height: 13.5 }
            ]
        }

        function test_overlay_sizes(data) {
            steps.size = data.size
            var frame = findChild(steps, "overlayFrame")
            compare(frame.height, data.height * Designsystem.rem)
            verify(frame.width >= data.width * Designsystem.rem)
            steps.size = HV.DialogueSize.Medium
        }

        function test_overlay_steps() {
            var cleanups = steps.cleanups
            steps.start()
            verify(steps.visible)
            compare(findChild(steps, "stepCount").text, "Step 1 of 3")
            compare(findChild(steps, "backButton").text, "Cancel")
            compare(findChild(steps, "nextButton").text, "Next")
            steps.next()
            compare(steps.activeStep.stepId, "device")
            compare(findChild(steps, "backButton").text, "Back")
            verify(!findChild(steps, "nextButton").enabled)
            verify(findChild(steps, "infoButton").visible)
            steps.next()
            compare(steps.activeStep.stepId, "device", "cannot proceed yet")
            deviceStep.canProceed = true
            steps.next()
            compare(findChild(steps, "nextButton").text, "Confirm")
            waitForRendering(steps)
            verify(TestSupport.grabToArtefact(testWindow, "OverlayDialogue-last-step") !== "")
            steps.next()
            compare(steps.confirmations, 1)
            verify(!steps.visible)
            compare(steps.activeIndex, 0)
            compare(steps.cleanups, cleanups + 1)

            steps.start()
            steps.setActiveStep("done")
            compare(steps.activeIndex, 2)
            steps.back()
            steps.back()
            steps.back()
            verify(!steps.visible, "back on the first step closes")
            compare(steps.cleanups, cleanups + 2)
            deviceStep.canProceed = false
        }

        function test_overlay_keys() {
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            steps.start()
            tryVerify(function () { return steps.steps[0].content.activeFocus })
            keyClick(Qt.Key_Return)
            compare(steps.activeIndex, 1)
            keyClick(Qt.Key_Escape)
            verify(!steps.visible)
            steps.dismissable = false
            steps.start()
            tryVerify(function () { return steps.steps[0].content.activeFocus })
            keyClick(Qt.Key_Escape)
            verify(steps.visible)
            steps.dismissable = true
            steps.close()
        }
    }
}
