import QtQuick
import CommonTexts 1.0
import Session 1.0
import TamselTypes 1.0

// How a failed operation is shown, by its error code alone: as a dialogue
// (header, text, whether the session uuid goes with it) or as a notification
// of a style.
QtObject {
    function description(code) {
        return CommonTexts.defaultErrorDescription(code)
    }

    function notification(style, text) {
        return { notification: true, style: style, header: "", text: text, sessionBox: false, authButtons: false }
    }

    function dialogue(header, text, sessionBox) {
        return { notification: false, style: NotificationStyle.Error, header: header, text: text,
                 sessionBox: sessionBox === true, authButtons: false }
    }

    function row(code, operation) {
        var op = operation === undefined || operation === null ? "" : String(operation)
        var device = Session.deviceName
        var manufacturer = Session.manufacturer
        var desc = description(code)
        switch (code) {
        case TamselZazadivResult.Success:
        case BrelResult.Success:
            return notification(NotificationStyle.Success, qsTr("%1 successful.").arg(op))
        case BrelResult.TapwellGenericError:
            return dialogue(qsTr("Recording endpoint error"),
                            qsTr("The measurement was interrupted by an unknown source.\n\nThis situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:").arg(desc).arg(code),
                            true)
        case BrelResult.TapwellFifoOverflow:
        case BrelResult.TapwellDataDiscontinuity:
        case BrelResult.TapwellDataFrameError:
            return dialogue(qsTr("Buffer loss during recording"),
                            qsTr("Missing samples detected during the %1 request. The specific error reported was %2 (%3).").arg(op).arg(desc).arg(code))
        case BrelResult.GeneralError:
        case TamselZazadivResult.GeneralError:
            return dialogue(qsTr("System error"),
                            qsTr("An operation in a system on which the application depends resulted in an unspecified error.\n\nThis situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:").arg(desc).arg(code),
                            true)
        case BrelResult.InvalidArgument:
        case TamselZazadivResult.InvalidArgument:
            return dialogue(qsTr("Malformed request"),
                            qsTr("The data provided with the %1 request was malformed or invalid and could not be carried out.\n\nThis situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:").arg(op).arg(desc).arg(code),
                            true)
        case BrelResult.TimeOut:
        case TamselZazadivResult.TimeOut:
            return notification(NotificationStyle.Warning,
                                 qsTr("%1 request timed out. Check your device and network and try again.").arg(op))
        case BrelResult.Cancelled:
        case TamselZazadivResult.Cancelled:
            return notification(NotificationStyle.Success, qsTr("%1 cancelled.").arg(op))
        case BrelResult.NotReady:
        case TamselZazadivResult.NotReadyError:
            return dialogue(qsTr("Unexpected program state for operation"),
                            qsTr("The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.\nRestart the program and try again.").arg(op))
        case BrelResult.VersionError:
        case TamselZazadivResult.VersionError:
            return dialogue(qsTr("The application is outdated"),
                            qsTr("You are using software using communication protocols older than supported by the servers.\n\nUpdate your application to the newest version."))
        case TamselZazadivResult.AuthError: {
            var auth = dialogue(qsTr("The %1 request was refused").arg(op),
                                qsTr("The user could not be authenticated.") + "\n\n"
                                + (Session.loggedIn
                                   ? qsTr("The account cannot be authenticated. Resetting your session may help.")
                                   : qsTr("You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.")))
            auth.authButtons = true
            return auth
        }
        case TamselZazadivResult.Collision:
            return dialogue(qsTr("Account already existing"),
                            qsTr("An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address."))
        case TamselZazadivResult.NotFound:
            return dialogue(qsTr("Resource not found"), qsTr("Information needed for %1 was not found.").arg(op))
        case BrelResult.NotImplemented:
        case TamselZazadivResult.NotImplemented:
            return dialogue(qsTr("Unsupported operation"),
                            qsTr("A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application."))
        case TamselZazadivResult.NetworkError:
            return notification(NotificationStyle.Warning,
                                qsTr("Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.").arg(op).arg(device))
        case NetworkZazadivionResult.ServicesUnavailable:
            return notification(NotificationStyle.Warning,
                                qsTr("Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings."))
        case NetworkZazadivionResult.InternetUnavailable:
            return notification(NotificationStyle.Warning,
                                qsTr("Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again."))
        case BrelResult.BlockedByEarlierErrors:
        case BrelResult.BadStateError:
            return dialogue(qsTr("A previous error prevented the requested operation."),
                            qsTr("Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.\n\nStart a new or load a previously saved session. You may have to restart the application and/or the device."))
        case BrelResult.AuthError:
            return dialogue(qsTr("%1 not authorised").arg(op),
                            qsTr("The %1 request was not processed because it was rejected as not authorised.").arg(op) + "\n\n"
                            + (Session.loggedIn
                               ? qsTr("Try logging out and then signing back in again. You can also try restarting the application and resetting the device.")
                               : qsTr("Sign in to your Tamsel account and try again.")))
        case BrelResult.DeviceMissing:
            return dialogue(qsTr("Could not connect to device"),
                            qsTr("The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.").arg(device))
        case BrelResult.SoundcardError:
            return dialogue(qsTr("Soundcard error"),
                            qsTr("The soundcard resulted in an error during %1.\nYou can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.").arg(op))
        case BrelResult.ClippingError:
            return dialogue(qsTr("Clipping detected"),
                            qsTr("Data was lost during recording because the input signal was louder than what could be recorded.\nAdjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device."))
        case BrelResult.ClockdriftError:
            return dialogue(qsTr("Recording and playback unaligned"),
                            qsTr("The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.\nThis may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.").arg(device).arg(manufacturer))
        case BrelResult.LowVolumeError:
            return dialogue(qsTr("Recording signal too low"),
                            qsTr("The level of the recorded signal is insufficient to be meaningfully processed.\nAdjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device."))
        case BrelResult.LatencyError:
            return dialogue(qsTr("Excessive delay between speakers"),
                            qsTr("The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.\nCheck your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.").arg(device).arg(manufacturer))
        case BrelResult.LowSnrError:
            return dialogue(qsTr("Low signal-to-noise level"),
                            qsTr("The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.\nTry reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.\nIf that doesn't help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn't run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone."))
        case BrelResult.MissingSamplesError:
            return dialogue(qsTr("Samples lost during recording"),
                            qsTr("Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.\nCheck that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.").arg(device).arg(manufacturer))
        case BrelResult.DiscontinuityError:
            return dialogue(qsTr("Data discontinuity"),
                            qsTr("Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them."))
        case BrelResult.NetworkError:
            return notification(NotificationStyle.Warning,
                                qsTr("Network unavailable. Make certain your network is operational and accessible and try again."))
        case BrelResult.EndpointBusy:
            return dialogue(qsTr("%1 busy").arg(device),
                            qsTr("The %1 refused the %2 request and reported that it is busy.\n\nTry again. If this persists you may have to restart the %1.").arg(device).arg(op))
        case BrelResult.EndpointBadState:
            return dialogue(qsTr("Cannot control the %1").arg(device),
                            qsTr("The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.\n\nRestart the %1.").arg(device))
        case BrelResult.EndpointAuthError:
            return dialogue(qsTr("Request rejected by %1").arg(device),
                            qsTr("The %1 received but denied the %2 request.\n\nCheck your device documentation for supported operations and related restrictions. Contact your device's customer support if the issue cannot be resolved.").arg(device).arg(op))
        case BrelResult.EndpointNotImplemented:
            return dialogue(qsTr("Operation not supported by %1").arg(device),
                            qsTr("The %1 request was not recognised by the %2.\nIf the device should support this operation, check for firmware updates or contact %3 customer support.").arg(op).arg(device).arg(manufacturer))
        }
        if (code >= 400001 && code <= 400005)
            return dialogue(qsTr("%1 failed").arg(op), qsTr("Filter calculation process failed. Error: %1 (%2)").arg(desc).arg(code))
        return dialogue(qsTr("Unexpected error"), "%1 (%2)".arg(desc).arg(code))
    }
}
