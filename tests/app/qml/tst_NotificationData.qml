import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import Session 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Translation 1.0
import "qrc:/qml/framework" as Framework

// The catalogue filling bare notification and dialogue items by id, with the
// real Session, Device and Account behind it.
Item {
    id: root

    TestMainWindow {
        id: testWindow

        property var dialoguesShown: []

        // The opt-out guides open a dialogue through the main window.
        function showDialogue(identifier, parameters) {
            var dialogue = dialogueComponent.createObject(testWindow, { objectName: "dialogue" + identifier })
            dialoguesShown.push(dialogue)
            return dialogue
        }

        Column {
            id: shownItems
            anchors.fill: parent
            anchors.margins: 20
            spacing: 8
        }
    }

    Framework.NotificationData {
        id: catalogue
    }

    Component {
        id: notificationComponent
        TestNotification {}
    }

    Component {
        id: dialogueComponent
        TestDialogue {}
    }

    // The page that raised a message: its layout, level texts and overlay.
    Item {
        id: measurementPage
        objectName: "Measurement"
        property bool overlayVisible: false
        property bool calculating: false
        property var retried: []
        property QtObject layout: QtObject {
            property int numPositions: 3
            function positionName(position) { return ["Main", "Left", "Right"][position] }
        }
        function masterLevelText(gain) { return Math.round(gain * 100) + " %" }
        function micLevelText(gain) { return gain + " dB" }
        function clickedGainErrorToast(code) { retried.push(code) }
    }

    Item {
        id: filterDesignPage
        objectName: "FilterDesign"
        property bool calculating: false
        property bool overlayVisible: false
    }

    TestCase {
        name: "NotificationData"
        when: windowShown

        function initTestCase() {
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
        }

        function cleanupTestCase() {
            AppTestHooks.disconnectDevice()
            AppTestHooks.setRecordingDevice("", false)
            testWindow.currentPage = null
        }

        function notification(id, parameters) {
            var item = createTemporaryObject(notificationComponent, shownItems, { identifier: id })
            catalogue.styleNotification(item, parameters)
            return item
        }

        function dialogue(id, parameters) {
            var item = createTemporaryObject(dialogueComponent, root)
            parameters.id = id
            catalogue.styleDialogue(item, parameters)
            return item
        }

        function test_notification_data() {
            return [
                { tag: "Server_region_error", id: MessageId.Server_region_error, parameters: { errorcode: 100004 },
                  style: NotificationStyle.Warning, text: "Changing server region failed with error TamselZazadiv TimeOut (100004)." },
                { tag: "Calibration_fnf", id: MessageId.Calibration_fnf, parameters: { path: "/home/ann/mics/umik.txt" },
                  style: NotificationStyle.Warning, text: "Can't find calibration file: umik.txt<br>in /home/ann/mics" },
                { tag: "Calibration_fnf without path", id: MessageId.Calibration_fnf, parameters: {},
                  style: NotificationStyle.Warning, text: "Can't find calibration file: <br>in " },
                { tag: "Failed_check_update without errorstr", id: MessageId.Failed_check_update, parameters: {},
                  style: NotificationStyle.Warning, text: "Checking for updates failed with message \"\"." },
                { tag: "Zazadived", id: MessageId.Zazadived, parameters: {},
                  style: NotificationStyle.Success, text: "Zazadived to Lab Processor." },
                { tag: "Zazadivion_error time-out", id: MessageId.Zazadivion_error, parameters: { errorcode: 4, deviceName: "Den" },
                  style: NotificationStyle.Warning,
                  text: "Time-out when trying to contact Den. Check your network settings and that the device is connected to the network and try again." },
                { tag: "Zazadivion_error unreachable", id: MessageId.Zazadivion_error, parameters: { errorcode: 1001, deviceName: "Den" },
                  style: NotificationStyle.Warning, text: "The Den is unreachable." },
                { tag: "Zazadivion_error other", id: MessageId.Zazadivion_error, parameters: { errorcode: 2, deviceName: "Den" },
                  style: NotificationStyle.Warning, text: "Invalid argument (2)" },
                { tag: "Zazadivion_error not a number", id: MessageId.Zazadivion_error, parameters: { errorcode: "lost" },
                  style: NotificationStyle.Warning, text: "Unknown error lost (lost)" },
                { tag: "Login success", id: MessageId.Login, parameters: { errorcode: 0 },
                  style: NotificationStyle.Success, text: "Successfully logged in to account." },
                { tag: "Login cloud time-out", id: MessageId.Login, parameters: { errorcode: 100004 },
                  style: NotificationStyle.Warning,
                  text: "Time-out when logging in to user account.\nYou are not logged into the Tamsel server. Please try again." },
                { tag: "Login engine time-out", id: MessageId.Login, parameters: { errorcode: 4 },
                  style: NotificationStyle.Warning,
                  text: "Time-out when logging in to user account.\nYou are not logged into the Tamsel server. Please try again." },
                { tag: "Login network", id: MessageId.Login, parameters: { errorcode: 101001 },
                  style: NotificationStyle.Warning,
                  text: "Network error when attempting to log in.\nYou are not logged into the Tamsel server. Please check your network connections or firewall settings and try again." },
                { tag: "Login other", id: MessageId.Login, parameters: { errorcode: 100009 },
                  style: NotificationStyle.Warning, text: "TamselZazadiv AuthError (100009)" },
                { tag: "Proceed_anon", id: MessageId.Proceed_anon, parameters: { errorcode: 0 },
                  style: NotificationStyle.Info, text: "Using an anonymous session. Certain features may not be available." },
                { tag: "Proceed_anon time-out", id: MessageId.Proceed_anon, parameters: { errorcode: 4 },
                  style: NotificationStyle.Warning,
                  text: "Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account." },
                { tag: "Master_gain_changed at the limit", id: MessageId.Master_gain_changed,
                  parameters: { gain: 0.75, component: measurementPage },
                  style: NotificationStyle.Info, text: "Speaker gain changed to 75 %.", duration: 15000 },
                { tag: "Master_gain_changed above it", id: MessageId.Master_gain_changed,
                  parameters: { gain: 0.76, component: measurementPage },
                  style: NotificationStyle.Warning, text: "High volume warning\nSpeaker gain changed to 76 %.", duration: 0 },
                { tag: "Mic_gain_changed", id: MessageId.Mic_gain_changed, parameters: { gain: 12, component: measurementPage },
                  style: NotificationStyle.Info, text: "Microphone gain changed to 12 dB." },
                { tag: "Measurement_success precise", id: MessageId.Measurement_success,
                  parameters: { position: 1, isPrecise: true, discontinuities: 0, component: measurementPage },
                  style: NotificationStyle.Success, text: "Position \"Left\" successfully measured.", pinned: true },
                { tag: "Measurement_success extra position", id: MessageId.Measurement_success,
                  parameters: { position: 3, isPrecise: true, discontinuities: 0, component: measurementPage },
                  style: NotificationStyle.Success, text: "Position \"Extra position 1\" successfully measured.", pinned: true },
                { tag: "Measurement_success lost samples", id: MessageId.Measurement_success,
                  parameters: { position: 0, isPrecise: true, discontinuities: 1, component: measurementPage },
                  style: NotificationStyle.Success, pinned: true,
                  text: "Position \"Main\" successfully measured.\nHowever, 1 instances of lost samples were detected, which may affect correction quality." },
                { tag: "Measurement_success imprecise", id: MessageId.Measurement_success,
                  parameters: { position: 2, isPrecise: false, discontinuities: 3, component: measurementPage },
                  style: NotificationStyle.Success, pinned: true,
                  text: "Position \"Right\" measured but is imprecise.\nAn imprecise measurement is usable but cannot contribute to phase correction.\nFurther, 3 instances of lost samples were detected, which may affect correction quality." },
                { tag: "Measurement_error processing", id: MessageId.Measurement_error,
                  parameters: { errorcode: 102, context: "spectrum_process" },
                  style: NotificationStyle.Warning, text: "Failure processing measurement (Clipping error)" },
                { tag: "Measurement_cancelled", id: MessageId.Measurement_cancelled, parameters: {},
                  style: NotificationStyle.Info, text: "Measurement cancelled." },
                { tag: "Retrying_login", id: MessageId.Retrying_login, parameters: { count: 2 },
                  style: NotificationStyle.Info, text: "Login attempt 2 failed.", duration: 5000 },
                { tag: "Transfer_success", id: MessageId.Transfer_success, parameters: { slot: 0 },
                  style: NotificationStyle.Success, pinned: true,
                  text: "Filter transferred to slot 1.\n\nYou have completed the process and the filter is ready to be used on your Lab Processor." },
                { tag: "Active_filter_changed on", id: MessageId.Active_filter_changed, parameters: { active: true, name: "Evening" },
                  style: NotificationStyle.Info, text: "Filter Evening active." },
                { tag: "Active_filter_changed off", id: MessageId.Active_filter_changed, parameters: { active: false, name: "Evening" },
                  style: NotificationStyle.Info, text: "Filtering deactivated." },
                { tag: "Room_connection_failed", id: MessageId.Room_connection_failed, parameters: { name: "Studio" },
                  style: NotificationStyle.Error, text: "Could not connect to \"Studio\".", actionText: "Try again", actionLink: "zazadiv" },
                { tag: "Too_many_cross_terms", id: MessageId.Too_many_cross_terms, parameters: {},
                  style: NotificationStyle.Important, dismissable: false, minimisable: true,
                  text: "There is too much support enabled. Disable support speakers until you are inside the device resource limit." },
                { tag: "Support_frequency_change_blocked", id: MessageId.Support_frequency_change_blocked,
                  parameters: { loweringBlocked: true }, style: NotificationStyle.Info, enableHide: true,
                  text: "A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group." },
                { tag: "Warn_different_device_uuid", id: MessageId.Warn_different_device_uuid, parameters: {},
                  style: NotificationStyle.Info, duration: 0,
                  text: "<b>The device has changed.</b><br/>This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device." }
            ]
        }

        function test_notification(row) {
            // Notices bound to a page stay while that page is shown.
            testWindow.currentPage = filterDesignPage
            var item = notification(row.id, row.parameters)
            compare(item.style, row.style)
            compare(item.text, row.text)
            compare(item.duration, row.duration === undefined ? -1 : row.duration)
            compare(item.pinned, row.pinned === true)
            compare(item.dismissable, row.dismissable !== false)
            compare(item.minimisable, row.minimisable === true)
            compare(item.enableHide, row.enableHide === true)
            compare(item.actionText, row.actionText === undefined ? "" : row.actionText)
            compare(item.actionLink, row.actionLink === undefined ? "" : row.actionLink)
            compare(item.removed, false)
            testWindow.currentPage = null
        }

        function test_idsWithoutAnEntryLeaveTheItemUntouched() {
            for (var id of [MessageId.No_message, MessageId.Generic_error, MessageId.Load_plot_data]) {
                var item = notification(id, { errorcode: 4 })
                compare(item.text, "")
                compare(item.style, NotificationStyle.Info)
                compare(item.duration, -1)
            }
            var d = dialogue(MessageId.Server_region_error, { errorcode: 4 })
            compare(d.header, "")
            compare(d.text, "")
            compare(d.buttonList(), [])
        }

        function test_autosaveNoticeGoesWhenTheAutosaveEnds() {
            var saving = notification(MessageId.Autosave_start, {})
            compare(saving.text, "Saving project...")
            verify(catalogue.saving)
            var failed = notification(MessageId.Autosave_failed, { errorcode: 500001 })
            verify(!catalogue.saving)
            verify(saving.removed)
            compare(failed.style, NotificationStyle.Warning)
            compare(failed.text, "Failed to auto-save project (Could not write data to file).")
            verify(!failed.removed)

            saving = notification(MessageId.Autosave_start, {})
            notification(MessageId.Autosave_success, {})
            verify(saving.removed)
        }

        function test_boundConditions() {
            AppTestHooks.setRecordingDevice("USB Mic", false)
            var mic = notification(MessageId.Selected_mic_disconnect, {})
            verify(!mic.removed)
            AppTestHooks.setRecordingDevice("USB Mic", true)
            verify(mic.removed)
            compare(notification(MessageId.Recdev_success, {}).text, "Zazadived to USB Mic.")

            testWindow.currentPage = filterDesignPage
            var transfer = notification(MessageId.Transfer_success, { slot: 2 })
            verify(!transfer.removed)
            filterDesignPage.calculating = true
            verify(transfer.removed)
            filterDesignPage.calculating = false

            testWindow.currentPage = measurementPage
            var success = notification(MessageId.Measurement_success,
                                       { position: 0, isPrecise: true, discontinuities: 0, component: measurementPage })
            var discard = notification(MessageId.Measurement_discard, {})
            var gainError = notification(MessageId.Check_master_gain_error, {})
            verify(gainError.visible)
            measurementPage.overlayVisible = true
            verify(success.removed)
            measurementPage.overlayVisible = false
            verify(!discard.removed)
            testWindow.currentPage = filterDesignPage
            verify(discard.removed)
            verify(!gainError.visible)
            testWindow.currentPage = null
        }

        function test_updateNoticeFollowsALanguageSwitch() {
            var update = notification(MessageId.Update_ready, { major: 2, minor: 5, patch: 1 })
            compare(update.duration, 0)
            compare(update.textFormat, Text.RichText)
            compare(update.text, "<p>Update to version 2.5.1 available.\n<a href='install'>Click here</a> to exit Kestro and install it.")
            // A language switch re-evaluates the text: with no text from the
            // translation layer, the notice is empty until the switch is over.
            var flag = Translation.languageRefreshWorkaround
            Translation.languageRefreshWorkaround = 0
            compare(update.text, "")
            Translation.languageRefreshWorkaround = flag
            verify(update.text.indexOf("2.5.1") > 0)
        }

        function test_clicksAndLinks() {
            var gain = notification(MessageId.Dismissed_gain_error, { errorcode: 1003, component: measurementPage })
            compare(gain.dismissable, false)
            gain.clicked()
            compare(measurementPage.retried, [1003])
            verify(gain.removed)

            var found = notification(MessageId.New_found_device, { manufacturer: "Acme Audio", name: "Hall" })
            compare(found.moreInfo, "Acme Audio Hall.")
            compare(found.actionLink, "addRoom")
            verify(found.pinned)
            found.linkActivated("addRoom")
            verify(found.removed)
        }

        function test_optOutGuides_data() {
            return [
                { tag: "exclusive mode", id: MessageId.Exclusive_mode_opt_out, header: "Exclusive mode",
                  variable: "KAUDIO_WASAPI_NON_EXCLUSIVE", duration: 0 },
                { tag: "PortAudio", id: MessageId.Portaudio_opt_out, header: "PortAudio",
                  variable: "KAUDIO_USE_PORTAUDIO", duration: -1 }
            ]
        }

        function test_optOutGuides(row) {
            var item = notification(row.id, {})
            compare(item.style, NotificationStyle.Info)
            compare(item.duration, row.duration)
            testWindow.dialoguesShown = []
            item.clicked()
            verify(item.removed)
            compare(testWindow.dialoguesShown.length, 1)
            var guide = testWindow.dialoguesShown[0]
            compare(guide.header, row.header)
            verify(guide.text.indexOf(row.variable) >= 0, guide.text)
            verify(guide.text.indexOf("environment.d") >= 0, guide.text)
            verify(guide.text.indexOf("customer support") >= 0, guide.text)
            compare(guide.buttonList(), [])
            guide.destroy()
        }

        function test_dialogue_data() {
            var fileAccess = "<p>The file /tmp/a.kestroproject could not be accessed. This is usually caused by lacking write privileges or by file system errors.</p><p>Try again with another filename or in another save location.</p>"
            var restore = "<p>Could not restore a project from the file /tmp/a.kestroproject. "
            var exportButtons = ["emphatic:Retry/retry", "plain:Select another slot/otherSlot", "plain:Return to filter design/goToFilterDesign"]
            return [
                { tag: "Unsaved_work_warning", id: MessageId.Unsaved_work_warning, parameters: {},
                  header: "There are unsaved changes",
                  text: "The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.",
                  buttons: ["emphatic:Save project/save", "danger:Discard changes and proceed/discardAndProceed", "cancel:Cancel/cancel"] },
                { tag: "Tamsel_not_available local", id: MessageId.Tamsel_not_available, parameters: { using_global_server: false },
                  header: "Could not reach or connect to the Tamsel services",
                  text: "You may retry using the global servers, instead of your local ones. If the problem persists, check your network and firewall settings.",
                  buttons: ["emphatic:Quit/quit", "emphatic:Retry using global servers/globalServer"] },
                { tag: "Tamsel_not_available global", id: MessageId.Tamsel_not_available, parameters: { using_global_server: true },
                  header: "Could not reach or connect to the Tamsel services",
                  text: "If the problem persists, check your network and firewall settings.", buttons: ["emphatic:Quit/quit"] },
                { tag: "Internet_not_available", id: MessageId.Internet_not_available, parameters: {},
                  header: "Could not access the Internet",
                  text: "You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.",
                  buttons: ["emphatic:Quit/quit"] },
                { tag: "Fail_init_tq", id: MessageId.Fail_init_tq, parameters: { errorcode: 100008 },
                  header: "Failed to initialise Tamsel Zazadiv",
                  text: "When initialising connections to our servers, an error with description TamselZazadiv VersionError (code: 100008) occurred.\nIf you are not using the latest version of Tamsel Kestro, update to it.",
                  buttons: ["emphatic:Quit/quit"] },
                { tag: "Resume_session unreadable", id: MessageId.Resume_session, parameters: { errorcode: 500002 },
                  header: "Could not restore session",
                  text: "<p>The local session cache could not be read and is likely corrupt.</p><p>You will need to log in or reset your session.</p>", buttons: [] },
                { tag: "Filter_data time-out", id: MessageId.Filter_data, parameters: { errorcode: 4 },
                  header: "Timed out when waiting for filter information from Lab Processor.",
                  text: "<p>No response came from the Lab Processor when requested to provide the filters already stored on the device.</p><p>Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.</p>",
                  buttons: [] },
                { tag: "Filter_data bad state", id: MessageId.Filter_data, parameters: { errorcode: 1003 },
                  header: "Cannot control the Lab Processor",
                  text: "<p>The Lab Processor is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.</p><p>Save your work, then restart the Lab Processor and try again. If this persists, try checking if there is a firmware update for your device or contact the Acme Audio customer service.</p>",
                  buttons: [] },
                { tag: "Filter_data other code", id: MessageId.Filter_data, parameters: { errorcode: 2 },
                  header: "", text: "", buttons: [] },
                { tag: "Zazadiv_recdev", id: MessageId.Zazadiv_recdev, parameters: { device: "USB Mic", errorcode: 600003 },
                  header: "Failed to connect to the microphone USB Mic.",
                  text: "<p>Zazadiving to the selected microphone failed with error code \"Recording device not found\".</p><p>If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.</p>",
                  buttons: [] },
                { tag: "Recdev_access_denied", id: MessageId.Recdev_access_denied, parameters: { device: "USB Mic", errorcode: 600008 },
                  header: "Failed to access recording device",
                  text: "<p>An error occurred when accessing the recording device USB Mic. The error message was \"Recording device access denied\".</p>\n",
                  buttons: [] },
                { tag: "Save_project_error write", id: MessageId.Save_project_error,
                  parameters: { errorcode: 500001, path: "/tmp/a.kestroproject" },
                  header: "Requested file could not be accessed.", text: fileAccess, buttons: [] },
                { tag: "Save_project_error other", id: MessageId.Save_project_error, parameters: { errorcode: 800000 },
                  header: "Failed to save project",
                  text: "<p>Saving the project failed with error code \"Out of memory during allocation\" (800000).</p>", buttons: [] },
                { tag: "Load_project configuration count", id: MessageId.Load_project,
                  parameters: { errorcode: 500005, path: "/tmp/a.kestroproject", arguments: [6] },
                  header: "Failure reading project file",
                  text: restore + "The project was created for a different device configuration (6 channels).</p>", buttons: [] },
                { tag: "Load_project configuration text", id: MessageId.Load_project,
                  parameters: { errorcode: 500005, path: "/tmp/a.kestroproject", arguments: ["7.1.4"] },
                  header: "Failure reading project file",
                  text: restore + "The project was created for a different device configuration (7.1.4).</p>", buttons: [] },
                { tag: "Load_project unknown session", id: MessageId.Load_project,
                  parameters: { errorcode: 500003, path: "/tmp/a.kestroproject" },
                  header: "Failure reading project file",
                  text: restore + "The project belongs to an unknown session. If you have an account, try logging in.</p>", buttons: [] },
                { tag: "Load_project corrupted", id: MessageId.Load_project,
                  parameters: { errorcode: 500007, path: "/tmp/a.kestroproject" },
                  header: "Failure reading project file",
                  text: restore + "Session data is corrupted (500007). The file might be corrupted.</p>", buttons: [] },
                { tag: "Load_project other code", id: MessageId.Load_project,
                  parameters: { errorcode: 4, path: "/tmp/a.kestroproject" },
                  header: "Failure reading project file", text: restore + "Time out (4).</p>", buttons: [] },
                { tag: "Load_project unreadable", id: MessageId.Load_project,
                  parameters: { errorcode: 500002, path: "/tmp/a.kestroproject" },
                  header: "Failure loading project file",
                  text: "<p>The file /tmp/a.kestroproject could not be opened. This is usually caused by lacking read privileges or by file system errors.</p><p>Try copying the project file to another location and opening it from there.</p>",
                  buttons: [] },
                { tag: "Model_mismatch", id: MessageId.Model_mismatch,
                  parameters: { device: "AVR-2", originaldevice: "AVR-1" },
                  header: "Different device model",
                  text: "The project was made for the device model AVR-1, but the connected device is AVR-2. A project made for another device model cannot be loaded on this one.",
                  buttons: [] },
                { tag: "Fail_rollback", id: MessageId.Fail_rollback,
                  parameters: { errorcode: 500008, rollbackres: 3, path: "/tmp/a.kestroproject" },
                  header: "Unrecoverable error loading project",
                  text: "<p>Loading a project from the file /tmp/a.kestroproject failed with the error \"Session data is invalid\" (500008). Restoring the program state to before loading started also failed, with the error \"Bad state error\" (3).</p><p>The program may be in an invalid state, and needs to be restarted.</p>",
                  buttons: ["emphatic:Quit/quit"] },
                { tag: "Device_changed unsaved", id: MessageId.Device_changed, parameters: { path: "" },
                  header: "Device info changed",
                  text: "The configuration or other settings of the connected Lab Processor changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.",
                  buttons: ["emphatic:OK/goToEntryPage"] },
                { tag: "Device_changed saved", id: MessageId.Device_changed, parameters: { path: "/tmp/b.kestroproject" },
                  header: "Device info changed",
                  text: "The configuration or other settings of the connected Lab Processor changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.\n\nThe program state was saved as /tmp/b.kestroproject.",
                  buttons: ["emphatic:OK/goToEntryPage"] },
                { tag: "Fd_init_error", id: MessageId.Fd_init_error, parameters: { errorcode: 400003 },
                  header: "Initialisation failed",
                  text: "Initialising filter design failed with the error code Filter design not initialised (400003).",
                  buttons: ["emphatic:Dismiss/"] },
                { tag: "Preprocess_error_dialogue", id: MessageId.Preprocess_error_dialogue, parameters: { errorcode: 400001 },
                  header: "Preprocessing error",
                  text: "An error with code 400001 (Measurements not found) occurred during the preprocessing stage",
                  buttons: ["plain:Return to measurement/back"] },
                { tag: "Failed_initialise", id: MessageId.Failed_initialise, parameters: { errorcode: 1002 },
                  header: "Failed to initialise filter export",
                  text: "An error with code 1002 (Device busy) occurred when initialising the filter export.", buttons: exportButtons },
                { tag: "Filter_transmission", id: MessageId.Filter_transmission, parameters: { errorcode: 1001 },
                  header: "Filter transmission error",
                  text: "An error with code 1001 (Network error) occurred when transferring the filter to Lab Processor.",
                  buttons: exportButtons },
                { tag: "Erase_filter", id: MessageId.Erase_filter, parameters: { name: "Evening" },
                  header: "Erase filter?", text: "Erase the filter named Evening?",
                  buttons: ["danger:Confirm/erase", "plain:Cancel/"] },
                { tag: "Num_measurement_warning count only", id: MessageId.Num_measurement_warning,
                  parameters: { recommendPos: false, veltraCheck: false },
                  header: "Additional measurements are recommended", text: "<p>Currently 0 position(s) measured.",
                  buttons: ["plain:Return to Measure/backToMeasurementPage", "emphatic:Proceed to Filter Design/proceed"] },
                { tag: "Num_measurement_warning both", id: MessageId.Num_measurement_warning,
                  parameters: { recommendPos: true, veltraCheck: true },
                  header: "Additional measurements are recommended",
                  text: "<p>Currently 0 position(s) measured. As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.</p><br><p>You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.</p><br><br> If you plan to enable <b>Sorvel</b>, measure at least " + Session.minVmxMeasurements + " positions. Tamsel recommends at least 9 positions to be measured.</p><br>",
                  buttons: ["plain:Return to Measure/backToMeasurementPage", "emphatic:Proceed to Filter Design/proceed"] },
                { tag: "Login_dialogue authentication", id: MessageId.Login_dialogue, parameters: { errorcode: 100009 },
                  header: "Error when signing in",
                  text: "The account authentication failed and you are not signed in.\n\nCheck your user name and password and try again.",
                  buttons: [] },
                { tag: "Login_dialogue other", id: MessageId.Login_dialogue, parameters: { errorcode: 100004 },
                  header: "", text: "TamselZazadiv TimeOut (100004)", buttons: [] },
                { tag: "Reset_gain_error", id: MessageId.Reset_gain_error, parameters: { errorcode: 1003 },
                  header: "Failed to reset master output",
                  text: "The application tried to lower the volume setting to a safely low level, but this failed with code 1003 (Device internal error).\n\nFor safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.",
                  buttons: ["plain:Retry resetting gain/retryResetGain", "cancel:Dismiss/dismiss"] },
                { tag: "Confirm_high_gain", id: MessageId.Confirm_high_gain, parameters: {},
                  header: "Master gain is high",
                  text: "The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.\n\nOnly proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.",
                  buttons: ["plain:Proceed, and risk damage/confirmHighGain", "cancel:Cancel/dismiss"] },
                { tag: "Check_master_gain_error_dialogue", id: MessageId.Check_master_gain_error_dialogue, parameters: {},
                  header: "Device lacks volume controls",
                  text: "<b>Warning!</b><br>The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.<br><br>Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.",
                  buttons: ["plain:Proceed, and risk damage/measure", "plain:Choose other device/selectDevice", "plain:Close program/quit"] }
            ]
        }

        function test_dialogue(row) {
            var item = dialogue(row.id, row.parameters)
            compare(item.header, row.header)
            compare(item.text, row.text)
            compare(item.buttonList(), row.buttons)
            compare(item.categoryButtonList(), [])
        }

        function test_changeArrangementHasCategoryButtons() {
            var item = dialogue(MessageId.Change_arrangement, { count: 4 })
            compare(item.header, "Arrangement changed")
            verify(item.text.startsWith("<p>A different arrangement was selected after 4 measurements"))
            compare(item.buttonList(), ["cancel:Cancel/dismiss"])
            compare(item.categoryHeader, "Confirm new arrangement")
            compare(item.categoryButtonList(), ["category:Discard non-main position measurements/clearNonMainMeasurements",
                                                "dangerous category:Keep measurements (not recommended)/keepAllMeasurements"])
        }

        function test_roomAndSoundscapeNames() {
            var uuid = AppTestHooks.createRoom("Living room")
            verify(uuid !== "")
            var room = dialogue(MessageId.Delete_room, { uuid: uuid })
            compare(room.header, "Delete the room named \"Living room\"?")
            compare(room.text, "All the soundscapes in this room will also be deleted, but the filters will stay on the device \"Lab Processor\".\nIndividual soundscapes can be exported as kestro projects via the help menu.")
            compare(room.buttonList(), ["danger:Confirm/delete", "plain:Cancel/dismiss"])

            var unknown = dialogue(MessageId.Delete_soundscape, { uuid: "no-such-soundscape" })
            compare(unknown.header, "Delete the soundscape named \"\"?")
            compare(unknown.text, "This will also delete the associated filter on the device \"Lab Processor\".")
        }

        // Slot names come from the device: shown as they are, never as markup.
        function test_filterNamesArePlainText() {
            var erase = dialogue(MessageId.Erase_filter, { name: "<b>Den</b>" })
            compare(erase.text, "Erase the filter named <b>Den</b>?")
            compare(erase.textFormat, Text.PlainText)
            var active = notification(MessageId.Active_filter_changed, { active: true, name: "<i>Den</i>" })
            compare(active.text, "Filter <i>Den</i> active.")
            compare(active.textFormat, Text.PlainText)
        }

        // Names from the LAN, the device and the file system show as typed in
        // every message that carries them: as plain text, or escaped in the
        // messages with markup of their own.
        function test_outsideNamesShowAsTyped_data() {
            const name = "Den <b>bold</b> &amp; <img src=\"image://none/x\"> Zq"
            return [
                { tag: "connection lost", kind: "notification", id: MessageId.Zazadivion_lost, parameters: {}, name: name },
                { tag: "connected", kind: "notification", id: MessageId.Zazadived, parameters: {}, name: name },
                { tag: "connection error", kind: "notification", id: MessageId.Zazadivion_error,
                  parameters: { errorcode: 4, deviceName: name }, name: name },
                { tag: "calibration file missing", kind: "notification", id: MessageId.Calibration_fnf,
                  parameters: { path: "/tmp/" + name + "/mic.txt" }, name: name },
                { tag: "target file unreadable", kind: "dialogue", id: MessageId.Read_target_failed,
                  parameters: { path: "/tmp/" + name + ".targetcurve" }, name: name },
                { tag: "target file not written", kind: "dialogue", id: MessageId.Save_target_failed,
                  parameters: { path: "/tmp/" + name + ".targetcurve" }, name: name },
                { tag: "project unreadable", kind: "dialogue", id: MessageId.Load_project,
                  parameters: { errorcode: 500002, path: "/tmp/" + name + ".kestroproject" }, name: name },
                { tag: "filter data refused", kind: "dialogue", id: MessageId.Filter_data,
                  parameters: { errorcode: 1003 }, name: name }
            ]
        }
        function test_outsideNamesShowAsTyped(row) {
            AppTestHooks.connectDevice(row.name, "Acme Audio")
            const item = row.kind === "notification" ? notification(row.id, row.parameters)
                                                     : dialogue(row.id, row.parameters)
            const shown = createTemporaryObject(textComponent, shownItems, { text: item.text, textFormat: item.textFormat })
            verify(TestSupport.shownText(shown).indexOf(row.name) >= 0, TestSupport.shownText(shown))
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
        }

        function test_missingParametersNeverThrow() {
            var ids = AppTestHooks.messageIds()
            for (var id of ids) {
                notification(id, undefined)
                dialogue(id, {})
            }
            compare(ids.length, 137)
        }

        function test_picture() {
            testWindow.currentPage = measurementPage
            var examples = [
                notification(MessageId.Zazadivion_error, { errorcode: 4, deviceName: "Lab Processor" }),
                notification(MessageId.Measurement_success,
                             { position: 3, isPrecise: false, discontinuities: 2, component: measurementPage }),
                notification(MessageId.Master_gain_changed, { gain: 0.9, component: measurementPage })
            ]
            var styles = ["Info", "Success", "Warning", "Debug", "Important", "Error", "Failure", "Help"]
            for (var item of examples)
                textComponent.createObject(shownItems, { text: styles[item.style] + ": " + item.text })
            waitForRendering(shownItems)
            verify(TestSupport.grabToArtefact(testWindow, "NotificationData") !== "")
            testWindow.currentPage = null
        }
    }

    Component {
        id: textComponent
        Text { width: 1500; wrapMode: Text.Wrap; font.pixelSize: 20 }
    }
}
