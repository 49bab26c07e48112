import QtQuick
import QtTest
import App 1.0
import BrightTheme 1.0
import Designsystem 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Homeview 1.0 as HV
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views/homeview"

// The home view's message dialogue and snackbar on their own: button order by
// weight, what pressing and dismissing do, the growth of the frame with its
// text, snackbar lifetimes and links, and pictures of both in both themes.
Item {
    TestMainWindow {
        id: testWindow

        // Above the snackbars, as the main window's dialogue container.
        Item {
            id: dialogueArea
            z: 1
            anchors.fill: parent
        }

        Column {
            id: snackbars
            x: 800
            y: 16
            width: 780
            spacing: 8
        }
    }

    Component {
        id: dialogueComponent
        HomeviewNotificationDialogue {}
    }

    Component {
        id: snackbarComponent
        HomeviewSnackbar {}
    }

    SignalSpy { id: pressed; signalName: "buttonPressed" }

    TestCase {
        id: test
        name: "HomeviewMessages"
        when: windowShown

        property var opened: []
        readonly property string longText: new Array(40).join(
            "The room's processor did not answer while its filters were written; nothing was changed. ")

        function initTestCase() {
            App.openExternally = function (url) { test.opened.push(url) }
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
        function cleanupTestCase() {
            App.openExternally = function (url) { return Qt.openUrlExternally(url) }
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            opened = []
            pressed.clear()
        }

        function dialogue(header, text) {
            var item = createTemporaryObject(dialogueComponent, dialogueArea, { header: header || "Delete room?",
                                                                               text: text || "Its soundscapes go too." })
            item.start()
            pressed.target = item
            return item
        }
        function snackbar(properties) {
            return createTemporaryObject(snackbarComponent, snackbars, properties)
        }
        function keys(buttons) {
            return buttons.map(function (button) { return button.key })
        }

        // Each row adds [method, key, weight or undefined] in turn.
        function test_buttons_stand_in_ascending_weight_data() {
            return [
                { tag: "by style", adds: [["addEmphaticButton", "save"], ["addDangerButton", "discard"],
                                          ["addCancelButton", "cancel"], ["addButton", "later"]],
                  order: ["cancel", "later", "discard", "save"],
                  styles: [HV.ButtonStyle.Tertiary, HV.ButtonStyle.Secondary, HV.ButtonStyle.Danger,
                           HV.ButtonStyle.Primary] },
                { tag: "explicit weights", adds: [["addEmphaticButton", "ok", 5], ["addButton", "more", 50],
                                                  ["addCancelButton", "cancel", 200], ["addDangerButton", "drop"]],
                  order: ["ok", "drop", "more", "cancel"] },
                { tag: "equal weights keep their order", adds: [["addButton", "a"], ["addCategoryButton", "b"],
                                                                ["addButton", "c", 10]],
                  order: ["a", "b", "c"] },
                { tag: "below zero", adds: [["addCancelButton", "cancel"], ["addButton", "first", -1]],
                  order: ["first", "cancel"] }
            ]
        }
        function test_buttons_stand_in_ascending_weight(data) {
            var item = dialogue()
            for (var i = 0; i < data.adds.length; ++i) {
                var add = data.adds[i]
                item[add[0]]("Caption " + add[1], add[1], add[2])
            }
            compare(keys(item.orderedButtons), data.order)
            // Added order stays for the main window's keys.
            compare(keys(item.buttons), data.adds.map(function (add) { return add[1] }))
            waitForRendering(testWindow.contentItem)
            var previous = -1
            for (var b = 0; b < item.orderedButtons.length; ++b) {
                var x = item.orderedButtons[b].mapToItem(null, 0, 0).x
                verify(x > previous, "button " + b + " left of the one before")
                previous = x
                if (data.styles)
                    compare(item.orderedButtons[b].style, data.styles[b])
            }
        }

        function test_cancel_defaults_and_dismiss_button() {
            var item = dialogue()
            var cancel = item.addCancelButton()
            compare(cancel.text, "Cancel")
            compare(cancel.key, "cancel")
            compare(item.cancelButton(), cancel)
            // The main window marks the button it adds to a bare dialogue.
            cancel.emphasised = true
            compare(cancel.style, HV.ButtonStyle.Primary)
            compare(cancel.weight, 100)
        }

        function test_press_tells_the_key_and_removes_it() {
            var item = dialogue()
            item.addDangerButton("Delete", "delete")
            item.addCancelButton()
            // The first half second ignores clicks meant for what was there before.
            item.pressButton(0)
            compare(pressed.count, 0)
            tryVerify(function () { return item.enableButtons }, 2000)
            waitForRendering(testWindow.contentItem)
            mouseClick(findChild(item, "button_delete"))
            compare(pressed.count, 1)
            compare(pressed.signalArguments[0][0], "delete")
            verify(item.removing && !item.visible)
            // A second press of a leaving dialogue tells nothing.
            item.pressButton(1)
            compare(pressed.count, 1)
        }

        function test_dismiss_only_without_actions_data() {
            return [{ tag: "no action added", noActionAdded: true }, { tag: "with actions", noActionAdded: false }]
        }
        function test_dismiss_only_without_actions(data) {
            var item = dialogue()
            item.addCancelButton("Dismiss", "cancel")
            item.noActionAdded = data.noActionAdded
            var close = findChild(item, "closeButton")
            compare(close.visible, data.noActionAdded)
            item.close()
            compare(item.removing, data.noActionAdded)
            compare(pressed.count, 0)
        }

        function test_grows_once_its_text_does_not_fit_data() {
            return [
                { tag: "short", text: "Its soundscapes go too.", size: HV.DialogueSize.Small, scrolls: false },
                { tag: "long", text: new Array(12).join("The processor did not answer in time. "),
                  size: HV.DialogueSize.Medium, scrolls: false },
                { tag: "longer than medium", text: test.longText, size: HV.DialogueSize.Medium, scrolls: true }
            ]
        }
        function test_grows_once_its_text_does_not_fit(data) {
            var item = dialogue("Writing failed", data.text)
            item.addEmphaticButton("OK", "ok")
            tryCompare(item, "size", data.size)
            waitForRendering(testWindow.contentItem)
            compare(findChild(item, "overlayFrame").height, (data.size === HV.DialogueSize.Small ? 16 : 30) * Designsystem.rem)
            var area = findChild(item, "textArea")
            compare(area.contentHeight > area.height, data.scrolls)
            // Shorter again: back to small.
            item.text = "Done."
            tryCompare(item, "size", HV.DialogueSize.Small)
        }

        // Durations shortened: info-like 60 ms, debug 400 ms.
        function test_snackbar_lifetimes_data() {
            return [
                { tag: "info", style: NotificationStyle.Info, life: 60 },
                { tag: "success", style: NotificationStyle.Success, life: 60 },
                { tag: "warning", style: NotificationStyle.Warning, life: 60 },
                { tag: "debug", style: NotificationStyle.Debug, life: 400 },
                { tag: "error", style: NotificationStyle.Error, life: 0 },
                { tag: "important", style: NotificationStyle.Important, life: 0 },
                { tag: "pinned info", style: NotificationStyle.Info, pinned: true, life: 0 }
            ]
        }
        function test_snackbar_lifetimes(data) {
            var item = snackbar({ style: data.style, text: data.tag, pinned: data.pinned === true,
                                  defaultDuration: 60, debugDuration: 400, fadeDuration: 20 })
            var gone = false
            item.Component.destruction.connect(function () { gone = true })
            var defaults = snackbar({ style: data.style, pinned: data.pinned === true })
            compare(defaults.effectiveDuration, data.life === 0 ? 0 : data.life === 60 ? 15000 : 30000)
            item.startTimer()
            compare(item.effectiveDuration, data.life)
            wait(data.life > 0 ? data.life / 2 : 300)
            verify(!item.removing, "still shown")
            compare(findChild(item, "closeButton").visible, true)
            if (data.life > 0)
                tryVerify(function () { return gone }, 3000)
            else
                verify(!item.timer.running)
        }

        function test_snackbar_fades_before_it_goes() {
            var item = snackbar({ text: "fading", defaultDuration: 20, fadeDuration: 600 })
            item.startTimer()
            tryVerify(function () { return item.opacity < 1 }, 2000)
            verify(!item.removing)
            // Shown again while fading: whole again, for a full time.
            item.defaultDuration = 5000
            item.startTimer()
            compare(item.opacity, 1)
            wait(700)
            verify(!item.removing && item.opacity === 1)
        }

        function test_snackbar_links_data() {
            return [
                { tag: "https", link: "https://tamsel.invalid/help", web: true },
                { tag: "http upper case", link: "HTTP://tamsel.invalid/guide", web: true },
                { tag: "own action", link: "createRoom", web: false },
                { tag: "scheme only begins alike", link: "httpx://tamsel.invalid", web: false },
                { tag: "file", link: "file:///etc/passwd", web: false },
                { tag: "script", link: "javascript:alert(1)", web: false }
            ]
        }
        function test_snackbar_links(data) {
            var item = snackbar({ style: NotificationStyle.Info, text: "New device found.",
                                  actionText: "Add it", actionLink: data.link })
            var activated = 0
            item.linkActivated.connect(function () { ++activated })
            waitForRendering(item)
            var action = findChild(item, "action")
            verify(action.visible)
            mouseClick(action, 4, action.height / 2)
            compare(opened, data.web ? [data.link] : [])
            compare(activated, data.web ? 0 : 1)
        }

        function test_pictures_data() {
            return [{ tag: "dark", light: false }, { tag: "light", light: true }]
        }
        function test_pictures(data) {
            if (data.light)
                HomeviewLightTheme.setTheme()
            else
                HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            var styles = [["Info", NotificationStyle.Info], ["Success", NotificationStyle.Success],
                          ["Warning", NotificationStyle.Warning], ["Debug", NotificationStyle.Debug],
                          ["Important", NotificationStyle.Important], ["Error", NotificationStyle.Error]]
            for (var i = 0; i < styles.length; ++i)
                snackbar({ style: styles[i][1], text: styles[i][0] + ": Zazadived to Lab Processor.",
                           actionText: i % 2 === 0 ? "Show room" : "", actionLink: "room" })
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "home-snackbars-" + data.tag) !== "")

            var brief = dialogue("Delete room?", "The room \"Den\" and its soundscapes will be deleted.")
            brief.addCancelButton()
            brief.addDangerButton("Delete", "delete")
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "home-messages-short-" + data.tag) !== "")
            brief.remove()

            var grown = dialogue("Writing filters failed", test.longText)
            grown.addButton("Try again", "retry")
            grown.addEmphaticButton("Return to Home", "home")
            grown.addCancelButton()
            tryCompare(grown, "size", HV.DialogueSize.Medium)
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "home-messages-grown-" + data.tag) !== "")
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
    }
}
