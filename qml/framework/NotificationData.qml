import QtQuick
import Account 1.0
import App 1.0
import CommonTexts 1.0
import Device 1.0
import JS 1.0
import Session 1.0
import TamselTypes 1.0
import Translation 1.0

// The words, styles, buttons and behaviour of every message, by id. Callers
// name a message and pass parameters; the main window hands an empty
// notification or dialogue item here to be filled in. An id without an entry
// leaves the item untouched.
QtObject {
    id: catalogue

    // The operating system's help page on microphone privacy settings.
    readonly property string microphonePrivacyHelpAddress: "https://support.tamsel.invalid/microphone-privacy"

    // Set while an autosave runs; its "Saving project..." notice goes when it clears.
    property bool saving: false

    // A parameter, or "" when the caller left it out.
    function value(parameters, key) {
        var v = parameters[key]
        return v === undefined || v === null ? "" : v
    }

    // A parameter from outside (a name, a path) for a text with markup.
    function escaped(parameters, key) {
        return JS.escapeHtml(value(parameters, key))
    }

    // Messages that carry names and paths from outside and no markup of
    // their own: shown as plain text, so those characters show as typed.
    // Messages with markup escape what they insert instead.
    readonly property var plainTextNotifications: [
        MessageId.Calibration_parse_error, MessageId.Recdev_success, MessageId.Failed_check_update,
        MessageId.Failed_download_update, MessageId.Failed_save_update, MessageId.Failed_run_update,
        MessageId.Save_project, MessageId.Zazadivion_lost, MessageId.Zazadived,
        MessageId.Room_connection_failed, MessageId.Multiple_rooms_same_device,
        MessageId.Zazadivion_error, MessageId.Invalid_target, MessageId.Bm_unsupported,
        MessageId.Transfer_success, MessageId.New_found_device, MessageId.Active_filter_changed
    ]
    readonly property var plainTextDialogues: [
        MessageId.Older_current_version, MessageId.Model_mismatch, MessageId.Device_changed,
        MessageId.Filter_transmission, MessageId.Erase_filter, MessageId.Delete_room,
        MessageId.Delete_soundscape
    ]

    // The description of the errorcode parameter; "" when there is none.
    function description(parameters) {
        return parameters.errorcode === undefined || parameters.errorcode === null
                ? "" : CommonTexts.defaultErrorDescription(parameters.errorcode)
    }

    function errorCode(parameters) {
        return value(parameters, "errorcode")
    }

    function isTimeOut(code) {
        return code === BrelResult.TimeOut || code === TamselZazadivResult.TimeOut
    }

    function isNetworkError(code) {
        return code === BrelResult.NetworkError || code === TamselZazadivResult.NetworkError
    }

    // "description (code)", the usual form of an error the user may quote.
    function describedCode(parameters) {
        return "%1 (%2)".arg(description(parameters)).arg(errorCode(parameters))
    }

    // How to set a user environment variable, for the opt-out guides.
    function environmentVariableGuide(variable, meanings) {
        var steps
        if (Qt.platform.os === "windows") {
            steps = "1. Open the Start menu, search for \"environment variables\" and choose "
                    + "\"Edit environment variables for your account\".<br/>"
                    + "2. Under the user variables, choose New (or Edit, if it exists) and enter the "
                    + "name <b>" + variable + "</b>.<br/>"
                    + "3. Enter one of the values below as its value and confirm with OK.<br/>"
        } else {
            steps = "1. Open the file <b>~/.config/environment.d/kestro.conf</b> in a text editor, "
                    + "creating the file and its folder if they do not exist.<br/>"
                    + "2. Add the line <b>" + variable + "=ON</b> or <b>" + variable + "=OFF</b>, "
                    + "as described below, and save the file.<br/>"
                    + "3. Log out of your desktop session and log in again so that the setting takes "
                    + "effect.<br/>"
        }
        return steps + "<br/>Values:<br/>" + meanings + "<br/>"
                + "Then restart the Tamsel Kestro application and verify that a calibration "
                + "completes.<br/>If you need further help, contact Tamsel customer support."
    }

    function showOptOutGuide(identifier) {
        var dialogue = App.mainWindow.showDialogue(identifier, {})
        if (!dialogue)
            return
        if (identifier === MessageId.Exclusive_mode_opt_out) {
            dialogue.header = "Exclusive mode"
            dialogue.text = environmentVariableGuide(
                        "KAUDIO_WASAPI_NON_EXCLUSIVE",
                        "<b>OFF</b>: the microphone is opened in exclusive mode (the default).<br/>"
                        + "<b>ON</b>: exclusive mode is not used.<br/>")
        } else {
            dialogue.header = "PortAudio"
            dialogue.text = environmentVariableGuide(
                        "KAUDIO_USE_PORTAUDIO",
                        "<b>ON</b>: the microphone is opened through PortAudio.<br/>"
                        + "<b>OFF</b>: PortAudio is not used.<br/>")
        }
    }

    // The page's name of a measured position, or the extra position's number.
    function positionName(component, position) {
        if (position === "")
            return ""
        position = Number(position)
        var layout = component ? component.layout : null
        var count = layout ? layout.numPositions : 0
        if (layout && position < count)
            return layout.positionName(position)
        return qsTr("Extra position %1").arg(position - count + 1)
    }

    function styleNotification(notification, parameters) {
        var p = parameters || {}
        var page = p.component
        if (plainTextNotifications.indexOf(notification.identifier) >= 0)
            notification.textFormat = Text.PlainText
        switch (notification.identifier) {
        case MessageId.Server_region_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Changing server region failed with error %1 (%2).").arg(description(p)).arg(errorCode(p))
            break
        case MessageId.Initialisation_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Error initialising measurement (%1)").arg(description(p))
            break
        case MessageId.Calibration_fnf: {
            var path = String(value(p, "path"))
            var slash = path.lastIndexOf("/")
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Can't find calibration file: %1<br>in %2")
                    .arg(JS.escapeHtml(path.substring(slash + 1))).arg(JS.escapeHtml(slash >= 0 ? path.substring(0, slash) : ""))
            break
        }
        case MessageId.Calibration_parse_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("File %1 does not contain recognisable calibration data.").arg(value(p, "path"))
            break
        case MessageId.Update_calibration:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to update microphone calibration (%1).").arg(description(p))
            break
        case MessageId.Recdev_success:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("Zazadived to %1.").arg(Session.recordingDevice)
            break
        case MessageId.Volume_calibration_system_mismatch:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Did not load volume settings; speaker configuration did not match saved settings.")
            break
        case MessageId.Update_ready: {
            var major = value(p, "major"), minor = value(p, "minor"), patch = value(p, "patch")
            notification.style = NotificationStyle.Info
            notification.duration = 0
            if (Session.homeviewModeActive) {
                notification.text = Qt.binding(function () {
                    return Translation.dt(qsTr("Update to version %1.%2.%3 available.").arg(major).arg(minor).arg(patch))
                })
                notification.actionText = Qt.binding(function () {
                    return Translation.dt(qsTr("Exit Kestro and install it"))
                })
                notification.actionLink = "install"
            } else {
                notification.textFormat = Text.RichText
                notification.text = Qt.binding(function () {
                    return Translation.dt(qsTr("<p>Update to version %1.%2.%3 available.\n<a href='install'>Click here</a> to exit Kestro and install it.")
                                          .arg(major).arg(minor).arg(patch))
                })
            }
            break
        }
        case MessageId.Failed_check_update:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Checking for updates failed with message \"%1\".").arg(value(p, "errorstr"))
            break
        case MessageId.Failed_download_update:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Downloading update failed with message \"%1\".").arg(value(p, "errorstr"))
            break
        case MessageId.Failed_save_update:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to write installer to disk at %1.").arg(value(p, "path"))
            break
        case MessageId.Failed_run_update:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to start installer %1.").arg(value(p, "path"))
            break
        case MessageId.Save_project:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("%1 has been saved.").arg(value(p, "path"))
            break
        case MessageId.Fail_restore_recdev:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to load recording device data.")
            break
        case MessageId.Fail_restore_measurement:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to resume measurement.")
            break
        case MessageId.Selected_mic_disconnect:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("The selected microphone is disconnected")
            notification.removeWhen = Qt.binding(function () { return Session.recordingDeviceZazadived })
            break
        case MessageId.Autosave_start:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("Saving project...")
            saving = true
            notification.removeWhen = Qt.binding(function () { return !catalogue.saving })
            break
        case MessageId.Autosave_success:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("Automatically saved project.")
            saving = false
            break
        case MessageId.Autosave_failed:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to auto-save project (%1).").arg(description(p))
            saving = false
            break
        case MessageId.Warn_different_device_uuid:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("<b>The device has changed.</b><br/>This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.")
            notification.duration = 0
            break
        case MessageId.Zazadivion_lost:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Zazadivion to %1 was lost.").arg(Session.deviceName)
            break
        case MessageId.Tamsel_on_off:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)").arg(description(p))
            break
        case MessageId.Zazadived:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("Zazadived to %1.").arg(Session.deviceName)
            break
        case MessageId.Upnp_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failure searching for devices")
            break
        case MessageId.Network_missing:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failure accessing network")
            break
        case MessageId.Activate_soundscape:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to activate soundscape.")
            break
        case MessageId.Room_connection_failed:
            notification.style = NotificationStyle.Error
            notification.text = qsTr("Could not connect to \"%1\".").arg(value(p, "name"))
            notification.actionText = qsTr("Try again")
            notification.actionLink = "zazadiv"
            break
        case MessageId.Multiple_rooms_same_device:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to create room \"%1\". The same device cannot be assigned to multiple rooms.").arg(value(p, "name"))
            break
        case MessageId.Clear_measurements:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to clear measurements.")
            break
        case MessageId.Zazadived_to_room_with_no_soundscapes:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("This room has no soundscapes.")
            notification.actionText = qsTr("Create soundscape")
            notification.pinned = true
            notification.linkActivated.connect(function () { notification.remove() })
            break
        case MessageId.Failed_to_rename_filter:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to rename filter.")
            break
        case MessageId.Failed_to_delete_filter:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to delete filter.")
            break
        case MessageId.Real_time_target_tuning:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Real time target tuning failed (%1).").arg(description(p))
            break
        case MessageId.Exclusive_mode_opt_out:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("This application uses exclusive mode for microphone access. To find out how to opt out, click here.")
            notification.duration = 0
            notification.clicked.connect(function () {
                showOptOutGuide(MessageId.Exclusive_mode_opt_out)
                notification.remove()
            })
            break
        case MessageId.Portaudio_opt_out:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("This application uses PortAudio for microphone access. To find out how to opt out, click here.")
            notification.clicked.connect(function () {
                showOptOutGuide(MessageId.Portaudio_opt_out)
                notification.remove()
            })
            break
        case MessageId.Zazadivion_error: {
            var device = value(p, "deviceName")
            notification.style = NotificationStyle.Warning
            switch (p.errorcode) {
            case BrelResult.TimeOut:
                notification.text = qsTr("Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.").arg(device)
                break
            case BrelResult.EndpointAuthError:
                notification.text = qsTr("You are not authorised to connect to the %1.").arg(device)
                break
            case BrelResult.EndpointNotImplemented:
                notification.text = qsTr("The %1 does not support being connected to.").arg(device)
                break
            case BrelResult.NetworkError:
                notification.text = qsTr("The %1 is unreachable.").arg(device)
                break
            default:
                notification.text = describedCode(p)
            }
            break
        }
        case MessageId.Restore_calculation:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Error restoring previous filter calculation (%1)").arg(description(p))
            break
        case MessageId.Preprocess_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Error during preprocessing (%1)").arg(description(p))
            break
        case MessageId.Fatal_error:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Unexpected filter design error (%1)").arg(description(p))
            break
        case MessageId.Invalid_target:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("File %1 does not contain recognisable target curve data.").arg(value(p, "path"))
            break
        case MessageId.Save_target_success:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("Target curve saved to file.")
            break
        case MessageId.Bm_unsupported:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.").arg(Session.deviceName)
            break
        case MessageId.Autosave_bm_result:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("Dazi Zavariv calculation has been saved as a snapshot.")
            break
        case MessageId.Too_many_cross_terms:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("There is too much support enabled. Disable support speakers until you are inside the device resource limit.")
            notification.dismissable = false
            notification.minimisable = true
            notification.visible = Qt.binding(function () {
                return Session.veltraSelected && App.currentPageId === "FilterDesign"
                        && !(page && page.overlayVisible)
            })
            break
        case MessageId.Transfer_success: {
            var slot = value(p, "slot")
            notification.style = NotificationStyle.Success
            notification.text = qsTr("Filter transferred to slot %1.").arg(slot === "" ? "" : Number(slot) + 1) + "\n\n"
                    + qsTr("You have completed the process and the filter is ready to be used on your %1.").arg(Session.deviceName)
            notification.pinned = true
            notification.removeWhen = Qt.binding(function () {
                return App.currentPageId !== "FilterDesign"
                        || (App.currentPage !== null && App.currentPage.calculating === true)
            })
            break
        }
        case MessageId.New_found_device:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("New device found.")
            notification.moreInfo = qsTr("%1 %2.").arg(value(p, "manufacturer")).arg(value(p, "name"))
            notification.actionText = qsTr("Setup now")
            notification.actionLink = "addRoom"
            notification.pinned = true
            notification.linkActivated.connect(function () { notification.remove() })
            break
        case MessageId.Active_filter_changed:
            notification.style = NotificationStyle.Info
            // The name comes from the device: shown as it is, never as markup.
            notification.textFormat = Text.PlainText
            notification.text = p.active === true ? qsTr("Filter %1 active.").arg(value(p, "name"))
                                                  : qsTr("Filtering deactivated.")
            break

        case MessageId.Discontinuity_counter_increased:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("%1 instances of lost samples detected").arg(value(p, "count"))
            break
        case MessageId.Measurement_success: {
            var name = positionName(page, value(p, "position"))
            var lost = Number(value(p, "discontinuities"))
            var text = p.isPrecise === true
                    ? qsTr("Position \"%1\" successfully measured.").arg(name)
                    : qsTr("Position \"%1\" measured but is imprecise.\nAn imprecise measurement is usable but cannot contribute to phase correction.").arg(name)
            if (lost > 0) {
                var more = p.isPrecise === true
                        ? qsTr("However, %n instances of lost samples were detected, which may affect correction quality.", "", lost)
                        : qsTr("Further, %n instances of lost samples were detected, which may affect correction quality.", "", lost)
                text += qsTr("\n%1").arg(more)
            }
            notification.style = NotificationStyle.Success
            notification.text = text
            notification.pinned = true
            notification.removeWhen = Qt.binding(function () {
                return page ? (page.overlayVisible === true || !page.visible) : false
            })
            break
        }
        case MessageId.Measurement_error:
            notification.style = NotificationStyle.Warning
            notification.text = (p.context === "spectrum_process" ? qsTr("Failure processing measurement (%1)")
                                                                   : qsTr("Failure during measurement (%1)")).arg(description(p))
            break
        case MessageId.Measurement_cancelled:
            notification.text = qsTr("Measurement cancelled.")
            break
        case MessageId.Measurement_discard:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("Note that the measurement was done using a different recording device.<br> You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.")
            notification.removeWhen = Qt.binding(function () { return App.currentPageId !== "Measurement" })
            break
        case MessageId.Sorvel_requires_precise_sweetspot:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("To use Sorvel, the main position must be validly measured.")
            notification.removeWhen = Qt.binding(function () { return Session.hasValidSweetspot })
            notification.dismissable = false
            notification.minimisable = true
            break
        case MessageId.Recommend_sorvel_measurement_points: {
            var recommended = value(p, "recommendNumPts")
            notification.style = NotificationStyle.Info
            notification.text = qsTr("To use Sorvel, it is recommended to have at least %1 valid positions measured.").arg(recommended)
            notification.removeWhen = Qt.binding(function () {
                return Session.numOfMeasuredPositions - Session.numOfBadMeasurements >= Number(recommended)
            })
            notification.dismissable = false
            notification.minimisable = true
            notification.visible = Qt.binding(function () { return !(page && page.overlayVisible) })
            break
        }
        case MessageId.Invalid_calibration:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("File does not contain a valid calibration.")
            break
        case MessageId.Measurement_discard_recdev:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("Note that you have existing measurements.<br>If you select a new recording device these will be discarded.")
            notification.removeWhen = Qt.binding(function () { return App.currentPageId !== "RecordingDevice" })
            break
        case MessageId.No_mic_connected:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("There is no recording device. To perform measurements a recording device must be selected.")
            notification.removeWhen = Qt.binding(function () { return App.currentPageId !== "RecordingDevice" })
            break
        case MessageId.Retrying_login:
            notification.style = NotificationStyle.Info
            notification.text = qsTr("Login attempt %1 failed.").arg(value(p, "count"))
            notification.duration = 5000
            break
        case MessageId.Logged_out:
            notification.style = NotificationStyle.Success
            notification.text = qsTr("You are now logged out.\nLog in again or proceed with an anynomous session.")
            break
        case MessageId.Login:
            if (p.errorcode === 0) {
                notification.style = NotificationStyle.Success
                notification.text = qsTr("Successfully logged in to account.")
            } else if (isTimeOut(p.errorcode)) {
                notification.style = NotificationStyle.Warning
                notification.text = qsTr("Time-out when logging in to user account.\nYou are not logged into the Tamsel server. Please try again.")
            } else if (isNetworkError(p.errorcode)) {
                notification.style = NotificationStyle.Warning
                notification.text = qsTr("Network error when attempting to log in.\nYou are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.")
            } else {
                notification.style = NotificationStyle.Warning
                notification.text = describedCode(p)
            }
            break
        case MessageId.Proceed_anon:
            if (p.errorcode === 0) {
                notification.style = NotificationStyle.Info
                notification.text = qsTr("Using an anonymous session. Certain features may not be available.")
            } else if (isTimeOut(p.errorcode)) {
                notification.style = NotificationStyle.Warning
                notification.text = qsTr("Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.")
            } else {
                notification.style = NotificationStyle.Warning
                notification.text = describedCode(p)
            }
            break
        case MessageId.Zazadivion_error_login_probably_obsolete:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Error during connection (%1)").arg(description(p))
            break
        case MessageId.Get_gain:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to get information about gain from device (%1)").arg(description(p))
            break
        case MessageId.Measurement_error_volume:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Error during measurement (%1)").arg(description(p))
            break
        case MessageId.Set_gain:
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Failed to set gain on device (%1)").arg(description(p))
            break
        case MessageId.Master_gain_changed: {
            var gain = Number(value(p, "gain"))
            var level = page && page.masterLevelText ? page.masterLevelText(gain) : ""
            if (gain > 0.75) {
                notification.style = NotificationStyle.Warning
                notification.text = qsTr("High volume warning\nSpeaker gain changed to %1.").arg(level)
                notification.duration = 0
            } else {
                notification.style = NotificationStyle.Info
                notification.text = qsTr("Speaker gain changed to %1.").arg(level)
                notification.duration = notification.defaultDuration
            }
            break
        }
        case MessageId.Mic_gain_changed: {
            var micLevel = page && page.micLevelText ? page.micLevelText(Number(value(p, "gain"))) : ""
            notification.style = NotificationStyle.Info
            notification.text = qsTr("Microphone gain changed to %1.").arg(micLevel)
            break
        }
        case MessageId.Dismissed_gain_error: {
            var failedCode = p.errorcode
            notification.style = NotificationStyle.Warning
            notification.text = qsTr("Resetting gain failed.\nClick here to retry.")
            notification.dismissable = false
            notification.clicked.connect(function () {
                if (page && page.clickedGainErrorToast)
                    page.clickedGainErrorToast(failedCode)
                notification.remove()
            })
            break
        }
        case MessageId.Check_master_gain_error:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("<b>Warning!</b><br>The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.")
            notification.dismissable = false
            notification.visible = Qt.binding(function () {
                return App.currentPageId === "VolumeCalibration" || App.currentPageId === "Measurement"
            })
            break
        case MessageId.Missing_subwoofer:
            notification.style = NotificationStyle.Important
            notification.text = qsTr("No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.")
            break
        case MessageId.Support_frequency_change_blocked:
            notification.style = NotificationStyle.Info
            notification.text = p.loweringBlocked === true
                    ? qsTr("A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.")
                    : qsTr("A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.")
            notification.enableHide = true
            break
        default:
            return
        }
    }

    // The buttons shared by the failures of the filter export.
    function addExportFailureButtons(dialogue) {
        dialogue.addEmphaticButton(qsTr("Retry"), "retry")
        dialogue.addButton(qsTr("Select another slot"), "otherSlot")
        dialogue.addButton(qsTr("Return to filter design"), "goToFilterDesign")
    }

    // The explanation of a failed project load, by its code.
    function loadProjectExplanation(parameters) {
        var path = value(parameters, "path")
        switch (parameters.errorcode) {
        case SerialisationError.DeviceManufacturerModelMismatch:
            return qsTr("The file %1 was created for a different device").arg(path)
        case SerialisationError.DeviceConfigurationMismatch: {
            var args = parameters.arguments
            var configuration = args && args.length > 0 ? args[0] : ""
            if (typeof configuration === "number")
                configuration = qsTr("%1 channels").arg(configuration)
            return qsTr("The project was created for a different device configuration (%1).").arg(configuration)
        }
        case SerialisationError.PlatformMismatch:
            return qsTr("The project is from the mobile version of Tamsel Kestro and is not compatible with this version.")
        case SerialisationError.SessionUuidMismatch:
            return qsTr("The project belongs to an unknown session.")
                    + (Session.loggedIn ? "" : " " + qsTr("If you have an account, try logging in."))
        case SerialisationError.FormatVersion:
            return qsTr("The project is from a newer version of this program.")
        case SerialisationError.TKCT:
            return qsTr("Loading projects from versions of Tamsel Kestro before 2.0 is not supported.")
        case SerialisationError.NotRecognised:
            return qsTr("The chosen file was not recognised as a saved project.")
        case SerialisationError.DataIntegrity:
        case SerialisationError.DataValidity:
            return qsTr("%1 (%2). The file might be corrupted.").arg(description(parameters)).arg(errorCode(parameters))
        default:
            return "%1 (%2).".arg(description(parameters)).arg(errorCode(parameters))
        }
    }

    function styleDialogue(dialogue, parameters) {
        var p = parameters || {}
        var code = p.errorcode
        if (plainTextDialogues.indexOf(p.id) >= 0)
            dialogue.textFormat = Text.PlainText
        switch (p.id) {
        case MessageId.Unsaved_work_warning:
            dialogue.header = qsTr("There are unsaved changes")
            dialogue.text = qsTr("The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.")
            dialogue.addEmphaticButton(qsTr("Save project"), "save")
            dialogue.addDangerButton(qsTr("Discard changes and proceed"), "discardAndProceed")
            dialogue.addCancelButton(qsTr("Cancel"), "cancel")
            break
        case MessageId.Tamsel_not_available: {
            var global = p.using_global_server === true
            dialogue.header = qsTr("Could not reach or connect to the Tamsel services")
            dialogue.text = (global ? "" : qsTr("You may retry using the global servers, instead of your local ones. "))
                    + qsTr("If the problem persists, check your network and firewall settings.")
            dialogue.addEmphaticButton(qsTr("Quit"), "quit")
            if (!global)
                dialogue.addEmphaticButton(qsTr("Retry using global servers"), "globalServer")
            break
        }
        case MessageId.Internet_not_available:
            dialogue.header = qsTr("Could not access the Internet")
            dialogue.text = qsTr("You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.")
            // Without a page behind it, the dialogue's way on is to quit.
            dialogue.addEmphaticButton(qsTr("Quit"), "quit")
            break
        case MessageId.Fail_init_tq:
            dialogue.header = qsTr("Failed to initialise Tamsel Zazadiv")
            dialogue.text = qsTr("When initialising connections to our servers, an error with description %1 (code: %2) occurred.\nIf you are not using the latest version of Tamsel Kestro, update to it.")
                    .arg(description(p)).arg(errorCode(p))
            dialogue.addEmphaticButton(qsTr("Quit"), "quit")
            break
        case MessageId.Resume_session:
            dialogue.header = qsTr("Could not restore session")
            dialogue.text = "<p>%1</p><p>%2</p>"
                    .arg(code === SerialisationError.ReadFailed
                         ? qsTr("The local session cache could not be read and is likely corrupt.")
                         : qsTr("The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt."))
                    .arg(Session.loggedIn ? qsTr("Log out and then log back in again.")
                                          : qsTr("You will need to log in or reset your session."))
            break
        case MessageId.New_session_expired:
            dialogue.header = qsTr("Session expired after renewal")
            dialogue.text = qsTr("The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.\n\nCorrect the computer's time and date settings before proceeding.")
            break
        case MessageId.Session_refresh_error:
            dialogue.header = qsTr("Error while refreshing the session")
            dialogue.text = qsTr("Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.\n\nCheck your internet connection and network settings.")
                    .arg(description(p)).arg(errorCode(p))
            break
        case MessageId.Filter_data:
            switch (code) {
            case BrelResult.TimeOut:
                dialogue.header = qsTr("Timed out when waiting for filter information from %1.").arg(Session.deviceName)
                dialogue.text = qsTr("<p>No response came from the %1 when requested to provide the filters already stored on the device.</p><p>Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.</p>").arg(JS.escapeHtml(Session.deviceName))
                break
            case BrelResult.EndpointBusy:
                dialogue.header = qsTr("%1 busy").arg(Session.deviceName)
                dialogue.text = qsTr("<p>When queried for existing filters the %1 instead returned that it was busy.</p><p>Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.</p>").arg(JS.escapeHtml(Session.deviceName))
                break
            case BrelResult.EndpointBadState:
                dialogue.header = qsTr("Cannot control the %1").arg(Session.deviceName)
                dialogue.text = qsTr("<p>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.</p><p>Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.</p>")
                        .arg(JS.escapeHtml(Session.deviceName)).arg(JS.escapeHtml(Session.manufacturer))
                break
            case BrelResult.EndpointAuthError:
                dialogue.header = qsTr("Request rejected by %1").arg(Session.deviceName)
                dialogue.text = qsTr("<p>The %1 received the request for filter data but denied performing it.</p><p>Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.</p>")
                        .arg(JS.escapeHtml(Session.deviceName)).arg(JS.escapeHtml(Session.manufacturer))
                break
            }
            break
        case MessageId.Zazadiv_recdev:
            dialogue.header = qsTr("Failed to connect to the microphone %1.").arg(value(p, "device"))
            dialogue.text = qsTr("<p>Zazadiving to the selected microphone failed with error code \"%1\".</p><p>If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.</p>")
                    .arg(description(p))
            break
        case MessageId.No_recdev:
            dialogue.header = qsTr("The %1 cannot be used as a recording device.").arg(Session.deviceName)
            dialogue.text = qsTr("<p>%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.</p><p>Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.</p>")
                    .arg(JS.escapeHtml(Session.deviceName))
            break
        case MessageId.Recdev_access_denied: {
            var privacy = Qt.platform.os === "windows"
                    ? qsTr("<p>The recording device is not accessable. This may be caused by the <a href=\"%1\">Windows microphone privacy settings</a>.</p>").arg(microphonePrivacyHelpAddress)
                    : ""
            dialogue.header = qsTr("Failed to access recording device")
            dialogue.text = qsTr("<p>An error occurred when accessing the recording device %1. The error message was \"%2\".</p>\n%3")
                    .arg(escaped(p, "device")).arg(description(p)).arg(privacy)
            break
        }
        case MessageId.Load_plot_data:
            dialogue.header = qsTr("Failed to load plot data.")
            dialogue.text = qsTr("<p>Corrupt data could be a cause.</p>")
            break
        case MessageId.Load_group_data:
            dialogue.header = qsTr("Failed to load group data.")
            dialogue.text = qsTr("<p>Corrupt data could be a cause.</p>")
            break
        case MessageId.Save_project_error:
            if (code === SerialisationError.WriteFailed) {
                dialogue.header = qsTr("Requested file could not be accessed.")
                dialogue.text = qsTr("<p>The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.</p><p>Try again with another filename or in another save location.</p>")
                        .arg(escaped(p, "path"))
            } else {
                dialogue.header = qsTr("Failed to save project")
                dialogue.text = qsTr("<p>Saving the project failed with error code \"%1\" (%2).</p>")
                        .arg(description(p)).arg(errorCode(p))
            }
            break
        case MessageId.Load_project:
            if (code === SerialisationError.ReadFailed) {
                dialogue.header = qsTr("Failure loading project file")
                dialogue.text = qsTr("<p>The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.</p><p>Try copying the project file to another location and opening it from there.</p>")
                        .arg(escaped(p, "path"))
            } else {
                dialogue.header = qsTr("Failure reading project file")
                dialogue.text = qsTr("<p>Could not restore a project from the file %1. %2</p>")
                        .arg(escaped(p, "path")).arg(JS.escapeHtml(loadProjectExplanation(p)))
            }
            break
        case MessageId.Older_current_version:
            dialogue.header = qsTr("Version mismatch warning")
            dialogue.text = qsTr("The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.")
                    .arg(value(p, "name")).arg(value(p, "savedversion")).arg(value(p, "currentversion"))
            break
        case MessageId.Model_mismatch:
            dialogue.header = qsTr("Different device model")
            dialogue.text = qsTr("The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.")
                    .arg(value(p, "originaldevice")).arg(value(p, "device"))
            break
        case MessageId.Fail_rollback: {
            var rollback = p.rollbackres === undefined ? "" : CommonTexts.defaultErrorDescription(p.rollbackres)
            dialogue.header = qsTr("Unrecoverable error loading project")
            dialogue.text = qsTr("<p>Loading a project from the file %1 failed with the error \"%2\" (%3). Restoring the program state to before loading started also failed, with the error \"%4\" (%5).</p><p>The program may be in an invalid state, and needs to be restarted.</p>")
                    .arg(escaped(p, "path")).arg(description(p)).arg(errorCode(p))
                    .arg(rollback).arg(value(p, "rollbackres"))
            dialogue.addEmphaticButton(qsTr("Quit"), "quit")
            break
        }
        case MessageId.Device_changed: {
            var savedAs = String(value(p, "path"))
            dialogue.header = qsTr("Device info changed")
            dialogue.text = qsTr("The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.")
                    .arg(Session.deviceName)
                    + (savedAs === "" ? "" : qsTr("\n\nThe program state was saved as %1.").arg(savedAs))
            dialogue.addEmphaticButton(qsTr("OK"), "goToEntryPage")
            break
        }
        case MessageId.Calibration_invalidified_positions:
            dialogue.header = qsTr("Measurements invalidified by calibration change")
            dialogue.text = qsTr("The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.\n\nIf the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.")
            break
        case MessageId.Fd_init_error:
            dialogue.header = qsTr("Initialisation failed")
            dialogue.text = qsTr("Initialising filter design failed with the error code %1 (%2).").arg(description(p)).arg(errorCode(p))
            dialogue.addEmphaticButton(qsTr("Dismiss"), "")
            break
        case MessageId.Zazadivion_error_dialogue:
            dialogue.header = qsTr("Existing connection blocking device")
            dialogue.text = qsTr("The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.")
            break
        case MessageId.Device_data_sanity_check:
            dialogue.header = qsTr("Device data inconsistent or unsupported")
            dialogue.text = qsTr("The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.\n\nIf you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.")
            break
        case MessageId.Master_gain_unsupported:
            dialogue.header = qsTr("Master gain settings unsupported")
            dialogue.text = qsTr("The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.")
            break

        case MessageId.Preprocess_error_dialogue:
            dialogue.header = qsTr("Preprocessing error")
            dialogue.text = qsTr("An error with code %2 (%1) occurred during the preprocessing stage").arg(description(p)).arg(errorCode(p))
            dialogue.addButton(qsTr("Return to measurement"), "back")
            break
        case MessageId.Read_target_failed:
            dialogue.header = qsTr("Failure loading target curve file")
            dialogue.text = qsTr("<p>The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.</p><p>Try copying the target curve file to another location and opening it from there.</p>")
                    .arg(escaped(p, "path"))
            break
        case MessageId.Save_target_failed:
            dialogue.header = qsTr("Requested file could not be accessed.")
            dialogue.text = qsTr("<p>The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.</p><p>Try again with another filename or in another save location.</p>")
                    .arg(escaped(p, "path"))
            break
        case MessageId.Failed_initialise:
            if (Session.homeviewModeActive) {
                dialogue.header = qsTr("Failed to initialise filter transfer")
                dialogue.text = qsTr("An error with code %2 (%1) occurred when initialising the filter transfer.").arg(description(p)).arg(errorCode(p))
            } else {
                dialogue.header = qsTr("Failed to initialise filter export")
                dialogue.text = qsTr("An error with code %2 (%1) occurred when initialising the filter export.").arg(description(p)).arg(errorCode(p))
            }
            addExportFailureButtons(dialogue)
            break
        case MessageId.Postprocess:
            dialogue.header = qsTr("Filter conversion error")
            dialogue.text = qsTr("An error with code %2 (%1) occurred when converting the filter.").arg(description(p)).arg(errorCode(p))
            addExportFailureButtons(dialogue)
            break
        case MessageId.Filter_transmission:
            dialogue.header = qsTr("Filter transmission error")
            dialogue.text = qsTr("An error with code %3 (%1) occurred when transferring the filter to %2.")
                    .arg(description(p)).arg(Session.deviceName).arg(errorCode(p))
            addExportFailureButtons(dialogue)
            break
        case MessageId.Erase_filter:
            dialogue.header = qsTr("Erase filter?")
            dialogue.textFormat = Text.PlainText
            dialogue.text = qsTr("Erase the filter named %1?").arg(value(p, "name"))
            dialogue.addDangerButton(qsTr("Confirm"), "erase")
            dialogue.addButton(qsTr("Cancel"), "")
            break
        case MessageId.Soundscape_apply_changes_export:
            dialogue.header = qsTr("Failed to apply changes")
            dialogue.text = qsTr("An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem")
                    .arg(description(p)).arg(errorCode(p))
            dialogue.addEmphaticButton(qsTr("Try again"), "retry")
            dialogue.addButton(qsTr("Advanced editing"), "advancedEditing")
            break
        case MessageId.Num_measurement_warning: {
            var text = qsTr("<p>Currently %n position(s) measured.", "", Session.numOfMeasuredPositions)
            if (p.recommendPos === true)
                text += qsTr(" As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.</p><br><p>You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.</p><br>")
            if (p.recommendPos === true && p.veltraCheck === true)
                text += "<br>"
            if (p.veltraCheck === true)
                text += qsTr(" If you plan to enable <b>Sorvel</b>, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.</p><br>")
                        .arg(Session.minVmxMeasurements)
            dialogue.header = qsTr("Additional measurements are recommended")
            dialogue.text = text
            dialogue.addButton(qsTr("Return to Measure"), "backToMeasurementPage")
            dialogue.addEmphaticButton(qsTr("Proceed to Filter Design"), "proceed")
            break
        }
        case MessageId.Measurement_error_dialogue:
            dialogue.header = qsTr("Recording signal too low")
            dialogue.text = qsTr("<p>The signal of one or more channels were too low to be reliably extracted.</p><p>Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</p>")
            break
        case MessageId.Change_arrangement: {
            dialogue.header = qsTr("Arrangement changed")
            dialogue.text = qsTr("<p>A different arrangement was selected after %1 measurements had been completed. This may compromise the results.</p><p>Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.</p>")
                    .arg(value(p, "count"))
            dialogue.addCancelButton(qsTr("Cancel"), "dismiss")
            dialogue.categoryHeader = qsTr("Confirm new arrangement")
            dialogue.addCategoryButton(qsTr("Discard non-main position measurements"), "clearNonMainMeasurements")
            var keep = dialogue.addCategoryButton(qsTr("Keep measurements (not recommended)"), "keepAllMeasurements")
            if (keep)
                keep.dangerousOperation = true
            break
        }
        case MessageId.Login_dialogue:
            if (code === TamselZazadivResult.AuthError) {
                dialogue.header = qsTr("Error when signing in")
                dialogue.text = qsTr("The account authentication failed and you are not signed in.\n\nCheck your user name and password and try again.")
            } else {
                dialogue.text = describedCode(p)
            }
            break
        case MessageId.Reset_gain_error:
            dialogue.header = qsTr("Failed to reset master output")
            dialogue.text = qsTr("The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).\n\nFor safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.")
                    .arg(description(p)).arg(errorCode(p))
            dialogue.addButton(qsTr("Retry resetting gain"), "retryResetGain")
            dialogue.addCancelButton(qsTr("Dismiss"), "dismiss")
            break
        case MessageId.Delete_room: {
            var room = Account.getRoomData(String(value(p, "uuid")))
            dialogue.header = qsTr("Delete the room named \"%1\"?").arg(room && room.name !== undefined ? room.name : "")
            dialogue.text = qsTr("All the soundscapes in this room will also be deleted, but the filters will stay on the device \"%1\".\nIndividual soundscapes can be exported as kestro projects via the help menu.")
                    .arg(Device.name)
            dialogue.addDangerButton(qsTr("Confirm"), "delete")
            dialogue.addButton(qsTr("Cancel"), "dismiss")
            break
        }
        case MessageId.Delete_soundscape: {
            var soundscape = Account.soundscapeMap[value(p, "uuid")]
            dialogue.header = qsTr("Delete the soundscape named \"%1\"?").arg(soundscape && soundscape.name !== undefined ? soundscape.name : "")
            dialogue.text = qsTr("This will also delete the associated filter on the device \"%1\".").arg(Device.name)
            dialogue.addDangerButton(qsTr("Confirm"), "delete")
            dialogue.addButton(qsTr("Cancel"), "dismiss")
            break
        }
        case MessageId.Confirm_high_gain:
            dialogue.header = qsTr("Master gain is high")
            dialogue.text = qsTr("The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.\n\nOnly proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.")
            dialogue.addButton(qsTr("Proceed, and risk damage"), "confirmHighGain")
            dialogue.addCancelButton(qsTr("Cancel"), "dismiss")
            break
        case MessageId.Check_master_gain_error_dialogue:
            dialogue.header = qsTr("Device lacks volume controls")
            dialogue.text = qsTr("<b>Warning!</b><br>The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.<br><br>Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.")
            dialogue.addButton(qsTr("Proceed, and risk damage"), "measure")
            dialogue.addButton(qsTr("Choose other device"), "selectDevice")
            dialogue.addButton(qsTr("Close program"), "quit")
            break
        default:
            return
        }
    }
}
