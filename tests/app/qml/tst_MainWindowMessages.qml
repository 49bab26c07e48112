import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import CommonTexts 1.0
import Session 1.0
import TamselTypes 1.0
import TestSupport 1.0

// The main window's message functions, its busy overlay and the generic
// error table, in the real main window.
Item {
    id: root

    TestCase {
        id: test
        name: "MainWindowMessages"
        when: windowShown

        property var window: null
        property var opened: []

        function initTestCase() {
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            var component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            tryVerify(function () { return window.width === 1600 && window.height === 900 })
            App.openExternally = function (url) { test.opened.push(url) }
        }

        function cleanupTestCase() {
            App.openExternally = function (url) { return Qt.openUrlExternally(url) }
            window.destroy()
            AppTestHooks.disconnectDevice()
        }

        function init() {
            opened = []
            Session.setSetting("hide_message_" + MessageId.Zazadived, false)
        }

        function cleanup() {
            AppTestHooks.setHomeviewMode(false)
            window.overlayType = OverlayType.None
            window.lightboxMode = false
            clearColumn(findChild(window, "toastColumn"))
            clearColumn(findChild(window, "snackbarColumn"))
            clearColumn(findChild(window, "dialogueContainer"))
            wait(0)
        }

        function clearColumn(column) {
            for (var i = column.children.length - 1; i >= 0; --i)
                column.children[i].remove()
        }

        function shown(columnName) {
            var column = findChild(window, columnName)
            var items = []
            for (var i = 0; i < column.children.length; ++i) {
                if (!column.children[i].removing)
                    items.push(column.children[i])
            }
            return items
        }

        // Waits out the half second in which dialogue buttons ignore clicks.
        function waitForButtons(dialogue) {
            tryVerify(function () { return dialogue.enableButtons }, 2000)
        }

        function test_notification_policies() {
            var first = window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.UpdateElseAdd)
            verify(first)
            compare(first.text, "Zazadived to Lab Processor.")
            compare(window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.UpdateElseAdd), first)
            verify(window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.Add) !== first)
            compare(shown("toastColumn").length, 2)

            verify(window.showNotification(MessageId.Upnp_error, {}, NotificationPolicy.AddIfNew))
            compare(window.showNotification(MessageId.Upnp_error, {}, NotificationPolicy.AddIfNew), null)
            window.removeNotification(MessageId.Upnp_error)
            // Once per run, even after the first one went.
            compare(window.showNotification(MessageId.Upnp_error, {}, NotificationPolicy.AddIfNew), null)

            compare(window.getNotification(MessageId.Zazadived), first)
            window.removeNotification(MessageId.Zazadived)
            verify(window.getNotification(MessageId.Zazadived) !== first)
        }

        function test_hidden_and_unknown_notifications() {
            Session.setSetting("hide_message_" + MessageId.Zazadived, true)
            compare(window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.Add), undefined)
            compare(shown("toastColumn").length, 0)

            var bare = window.showNotification(MessageId.No_recdev, "not a map", NotificationPolicy.Add)
            compare(bare.text, "<pre>&lt;No text associated with message 110&gt;</pre>")
            // Started with the style's duration.
            verify(bare.timer.running)
            compare(bare.timer.interval, 15000)
        }

        function test_home_view_uses_snackbars_and_its_own_dialogues() {
            AppTestHooks.setHomeviewMode(true)
            var snackbar = window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.UpdateElseAdd)
            compare(snackbar.parent.objectName, "snackbarColumn")
            compare(window.getNotification(MessageId.Zazadived), snackbar)

            var homeDialogue = window.showDialogue(MessageId.Erase_filter, { name: "Night" }, false, -1)
            compare(homeDialogue.title, "Erase filter?")
            verify(homeDialogue.visible)
            verify(homeDialogue.addButton !== undefined && homeDialogue.remove !== undefined)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-home-view-messages") !== "")
            // Its category buttons exist only in the classic form.
            var classic = window.showDialogue(MessageId.Change_arrangement, { count: 3 }, false, -1)
            compare(classic.categoryHeader, "Confirm new arrangement")
            verify(classic.setCopyableText !== undefined && classic.title === undefined)
        }

        function test_clear_identical_notifications() {
            var a = window.addNotification(undefined, NotificationPolicy.Add)
            var b = window.addNotification(undefined, NotificationPolicy.Add)
            var c = window.addNotification(undefined, NotificationPolicy.Add)
            a.text = "same"
            b.text = "other"
            c.text = "same"
            window.clearIdenticalNotificationsTo(c)
            compare(shown("toastColumn"), [b, c])
            // An item in neither column changes nothing.
            window.clearIdenticalNotificationsTo(window)
            compare(shown("toastColumn"), [b, c])
        }

        function test_dialogue_without_buttons_gets_dismiss() {
            var dialogue = window.showDialogue(MessageId.Filter_data, { errorcode: 1 }, true, 1)
            compare(dialogue.header, "95")
            compare(dialogue.text, "<pre>No text associated with message 95.</pre>")
            compare(findChild(dialogue, "tag").text, "Msg 95, error code 1")
            compare(dialogue.buttonCount, 1)
            verify(dialogue.autoAddedButton && dialogue.noActionAdded)
            var dismiss = findChild(dialogue, "button_cancel")
            verify(dismiss.emphasised && dismiss.cancel)

            var pressed = []
            dialogue.buttonPressed.connect(function (key) { pressed.push(key) })
            waitForRendering(window.contentItem)
            mouseClick(dismiss)
            compare(pressed, [], "too early")
            waitForButtons(dialogue)
            mouseClick(dismiss)
            compare(pressed, ["cancel"])
            verify(dialogue.removing)
            TestSupport.grabToArtefact(window, "MainWindow-after-dialogue")
        }

        function test_automatic_button_of_a_dialogue_with_actions_only_closes() {
            var dialogue = window.showDialogue(MessageId.No_message, undefined, false, undefined)
            compare(findChild(dialogue, "tag").text, "Msg 0")
            var pressed = []
            dialogue.buttonPressed.connect(function (key) { pressed.push(key) })
            waitForButtons(dialogue)
            dialogue.pressButton(0)
            compare(pressed, [])
            verify(dialogue.removing)
        }

        function test_dialogue_keys() {
            window.requestActivate()
            tryVerify(function () { return window.active })
            var single = window.showDialogue(MessageId.Measurement_error_dialogue, {}, true, -1)
            var keys = []
            single.buttonPressed.connect(function (key) { keys.push(key) })
            waitForButtons(single)
            keyClick(Qt.Key_Return)
            compare(keys, ["cancel"])

            var several = window.showDialogue(MessageId.Confirm_high_gain, {}, false, -1)
            var chosen = []
            several.buttonPressed.connect(function (key) { chosen.push(key) })
            waitForButtons(several)
            keyClick(Qt.Key_Return)
            compare(chosen, [])
            keyClick(Qt.Key_Escape)
            compare(chosen, ["dismiss"])
        }

        // The catalogue's buttons in the home view: ordered by weight, the
        // keys answered as in the classic dialogue, no close button once an
        // action was added.
        function test_home_view_dialogue_order_and_keys() {
            window.requestActivate()
            tryVerify(function () { return window.active })
            AppTestHooks.setHomeviewMode(true)
            var unsaved = window.showDialogue(MessageId.Unsaved_work_warning, {}, false, -1)
            compare(unsaved.orderedButtons.map(function (b) { return b.key }), ["cancel", "discardAndProceed", "save"])
            verify(!findChild(unsaved, "closeButton").visible)
            var chosen = []
            unsaved.buttonPressed.connect(function (key) { chosen.push(key) })
            waitForButtons(unsaved)
            keyClick(Qt.Key_Return)
            compare(chosen, [])
            verify(!unsaved.removing)
            keyClick(Qt.Key_Escape)
            compare(chosen, ["cancel"])
            compare(shown("dialogueContainer").indexOf(unsaved), -1)

            var bare = window.showDialogue(MessageId.Filter_data, { errorcode: 1 }, true, 1)
            compare(shown("dialogueContainer"), [bare])
            verify(bare.autoAddedButton && findChild(bare, "button_cancel").emphasised)
            verify(findChild(bare, "closeButton").visible)
            var keys = []
            bare.buttonPressed.connect(function (key) { keys.push(key) })
            waitForButtons(bare)
            keyClick(Qt.Key_Return)
            compare(keys, ["cancel"])
            compare(shown("dialogueContainer").length, 0)

            var snackbar = window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.Add)
            compare(snackbar.style, NotificationStyle.Success)
            verify(snackbar.timer.running)
            compare(snackbar.timer.interval, 15000)
        }

        function test_picture_dialogue() {
            var dialogue = window.showDialogue(MessageId.Confirm_high_gain, {}, false, 150)
            waitForButtons(dialogue)
            waitForRendering(window.contentItem)
            var frame = findChild(dialogue, "dialogueFrame")
            compare(frame.width, 800)
            compare(frame.height, 450)
            var tag = findChild(dialogue, "tag")
            var corner = tag.mapToItem(frame, tag.width, 0)
            verify(frame.width - corner.x < 30 && corner.y < 30, "tag in the top-right corner")
            verify(TestSupport.grabToArtefact(window, "MainWindow-dialogue") !== "")
        }

        function test_picture_toasts() {
            window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.Add)
            window.showNotification(MessageId.Upnp_error, {}, NotificationPolicy.Add)
            window.showNotification(MessageId.Selected_mic_disconnect, {}, NotificationPolicy.Add)
            var toast = window.addNotification(MessageId.No_message, NotificationPolicy.Add)
            toast.style = NotificationStyle.Error
            toast.text = "A failure with a longer explanation that needs more than one line to be read in full."
            toast.extraInfo = "details"
            toast.enableHide = true
            var column = findChild(window, "toastColumn")
            compare(column.width, 400)
            compare(column.x + column.width, 1600 - column.anchors.rightMargin)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-toasts") !== "")
        }

        function test_busy_overlay_data() {
            return [
                { tag: "none", type: OverlayType.None, visible: false, text: "" },
                { tag: "generic", type: OverlayType.GenericBusy, visible: true, text: "" },
                { tag: "loading", type: OverlayType.Loading, visible: true, text: "Loading" },
                { tag: "recalculating", type: OverlayType.Loading, recalculating: true, visible: true,
                  text: "Updating filter calculations" },
                { tag: "checking", type: OverlayType.CheckingZazadivion, visible: true,
                  text: "Testing connection to servers" },
                { tag: "room", type: OverlayType.ZazadivingToRoom, room: "Living room", visible: true,
                  text: "Zazadiving to \"Living room\"" }
            ]
        }

        function test_busy_overlay(data) {
            AppTestHooks.setRecalculatingForLoad(data.recalculating === true)
            if (data.room)
                AppTestHooks.setConnectingRoom(AppTestHooks.createRoom(data.room))
            window.overlayType = data.type
            var overlay = findChild(window, "busyOverlay")
            compare(overlay.visible, data.visible)
            compare(findChild(overlay, "overlayText").text, data.text)
            compare(overlay.z, 10000)
            compare(findChild(overlay, "spinner").height, 300)
            compare(Qt.rect(overlay.x, overlay.y, overlay.width, overlay.height), Qt.rect(0, 0, 1600, 900))
            AppTestHooks.setRecalculatingForLoad(false)
        }

        function test_busy_overlay_in_lightbox_mode() {
            window.lightboxMode = true
            window.overlayType = OverlayType.CheckingZazadivion
            var overlay = findChild(window, "busyOverlay")
            compare(Qt.rect(overlay.x, overlay.y, overlay.width, overlay.height), Qt.rect(160, 90, 1280, 720))
        }

        function test_picture_busy_overlay() {
            window.overlayType = OverlayType.CheckingZazadivion
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-busy-overlay") !== "")
        }

        function test_destroy_later_takes_one_a_second() {
            var first = Qt.createQmlObject("import QtQuick; Item {}", root)
            var second = Qt.createQmlObject("import QtQuick; Item {}", root)
            var gone = []
            first.Component.destruction.connect(function () { gone.push("first") })
            second.Component.destruction.connect(function () { gone.push("second") })
            window.destroyLater(first)
            window.destroyLater(second)
            wait(600)
            compare(gone, [])
            tryCompare(gone, "length", 1, 1000)
            compare(gone, ["first"])
            tryCompare(gone, "length", 2, 1500)
        }

        // ---- The generic error table ----

        function test_generic_error_rows_data() {
            var d = function (code) { return CommonTexts.defaultErrorDescription(code) }
            return [
                { tag: "cloud success", code: 100000, notification: true, style: NotificationStyle.Success,
                  text: "Save successful." },
                { tag: "engine success", code: 0, notification: true, style: NotificationStyle.Success,
                  text: "Save successful." },
                { tag: "endpoint", code: 2000, header: "Recording endpoint error", session: true,
                  starts: "The measurement was interrupted by an unknown source.",
                  ends: "provide the code %1 (2000) and the following session id:".arg(d(2000)) },
                { tag: "buffer loss", code: 2002, header: "Buffer loss during recording",
                  text: "Missing samples detected during the Save request. The specific error reported was %1 (2002).".arg(d(2002)) },
                { tag: "general", code: 1, header: "System error", session: true,
                  ends: "provide the code %1 (1) and the following session id:".arg(d(1)) },
                { tag: "cloud general", code: 100001, header: "System error", session: true },
                { tag: "malformed", code: 100002, header: "Malformed request", session: true,
                  starts: "The data provided with the Save request was malformed",
                  ends: "provide the code %1 (100002) and the following session id:".arg(d(100002)) },
                { tag: "time-out", code: 4, notification: true, style: NotificationStyle.Warning,
                  text: "Save request timed out. Check your device and network and try again." },
                { tag: "cancelled", code: 100005, notification: true, style: NotificationStyle.Success,
                  text: "Save cancelled." },
                { tag: "not ready", code: 6, header: "Unexpected program state for operation",
                  starts: "The program is in the wrong state to perform Save," },
                { tag: "outdated", code: 100008, header: "The application is outdated" },
                { tag: "refused", code: 100009, header: "The Save request was refused",
                  text: "The user could not be authenticated.\n\nYou can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.",
                  buttons: ["dismiss", "login"] },
                { tag: "collision", code: 100010, header: "Account already existing" },
                { tag: "not found", code: 100017, header: "Resource not found",
                  text: "Information needed for Save was not found." },
                { tag: "not implemented", code: 99, header: "Unsupported operation" },
                { tag: "cloud network", code: 101001, notification: true, style: NotificationStyle.Warning,
                  text: "Network failure during Save. Check that your network is operational and accessible, and that your Lab Processor is connected to the same network, then try again." },
                { tag: "services", code: 700001, notification: true, style: NotificationStyle.Warning,
                  text: "Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings." },
                { tag: "internet", code: 700000, notification: true, style: NotificationStyle.Warning,
                  text: "Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again." },
                { tag: "blocked", code: 10001, header: "A previous error prevented the requested operation." },
                { tag: "bad state", code: 3, header: "A previous error prevented the requested operation." },
                { tag: "engine auth", code: 9, header: "Save not authorised",
                  starts: "The Save request was not processed because it was rejected as not authorised.\n\n" },
                { tag: "device missing", code: 11, header: "Could not connect to device",
                  starts: "The Lab Processor did not respond" },
                { tag: "soundcard", code: 101, header: "Soundcard error", starts: "The soundcard resulted in an error during Save." },
                { tag: "clipping", code: 102, header: "Clipping detected" },
                { tag: "clock drift", code: 103, header: "Recording and playback unaligned",
                  ends: "an issue with the Lab Processor, in which case you should contact Acme Audio customer support." },
                { tag: "low volume", code: 104, header: "Recording signal too low" },
                { tag: "latency", code: 105, header: "Excessive delay between speakers",
                  ends: "contact Acme Audio’s customer support." },
                { tag: "noise", code: 106, header: "Low signal-to-noise level" },
                { tag: "missing samples", code: 107, header: "Samples lost during recording" },
                { tag: "discontinuity", code: 111, header: "Data discontinuity" },
                { tag: "engine network", code: 1001, notification: true, style: NotificationStyle.Warning,
                  text: "Network unavailable. Make certain your network is operational and accessible and try again." },
                { tag: "busy", code: 1002, header: "Lab Processor busy",
                  text: "The Lab Processor refused the Save request and reported that it is busy.\n\nTry again. If this persists you may have to restart the Lab Processor." },
                { tag: "endpoint state", code: 1003, header: "Cannot control the Lab Processor" },
                { tag: "endpoint auth", code: 1004, header: "Request rejected by Lab Processor",
                  starts: "The Lab Processor received but denied the Save request." },
                { tag: "endpoint unsupported", code: 9999, header: "Operation not supported by Lab Processor",
                  text: "The Save request was not recognised by the Lab Processor.\nIf the device should support this operation, check for firmware updates or contact Acme Audio customer support." },
                { tag: "filter design", code: 400003, header: "Save failed",
                  text: "Filter calculation process failed. Error: %1 (400003)".arg(d(400003)) },
                { tag: "other", code: 300002, header: "Unexpected error", text: "%1 (300002)".arg(d(300002)) }
            ]
        }

        function test_generic_error_rows(data) {
            var result = window.genericError(data.code, "Save", 100000, [], true)
            if (data.notification) {
                compare(result, null)
                var notifications = shown("toastColumn")
                compare(notifications.length, 1)
                compare(notifications[0].style, data.style)
                compare(notifications[0].text, data.text)
                compare(notifications[0].effectiveDuration, 0, "stays until dismissed")
                return
            }
            verify(result)
            compare(result.identifier, MessageId.Generic_error)
            compare(result.errorCode, data.code)
            compare(result.header, data.header)
            if (data.text !== undefined)
                compare(result.text, data.text)
            if (data.starts !== undefined)
                verify(result.text.indexOf(data.starts) === 0, result.text)
            if (data.ends !== undefined)
                verify(result.text.endsWith(data.ends), result.text)
            compare(result.copyableHeader, data.session ? "Session uuid" : "")
            var keys = []
            for (var i = 0; i < result.buttons.length; ++i)
                keys.push(result.buttons[i].key)
            compare(keys, data.buttons !== undefined ? data.buttons : ["cancel"])
            compare(result.autoAddedButton, data.buttons === undefined)
        }

        function test_generic_error_logging_failure_and_repeats() {
            var first = window.genericError(1, "Save", 100001, [], true)
            first.setCopyableText("Session uuid", "5f0c2d8e-1b7a-4c39-9e51-0d2f8a6b4c11")
            waitForButtons(first)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-generic-error") !== "")
            verify(first.text.endsWith("\n\nLogging the error failed with code %1 (100001)"
                                       .arg(CommonTexts.defaultErrorDescription(100001))))
            compare(window.genericError(1, "Save", 100001, [], true), null, "the same text again")
            verify(window.genericError(1, "Load", 100005, [], true) !== null)
            compare(shown("dialogueContainer").length, 2)

            window.genericError(4, "Save", 100000, [], true)
            window.genericError(4, "Save", 100000, [], true)
            compare(shown("toastColumn").length, 1)
        }
    }
}
