pragma Singleton
import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// Texts shared by every page: error descriptions, date patterns, font
// families, licences and product names.
QtObject {
    //: Date pattern; the symbols are those of Qt's date formats.
    readonly property string dateFormat: Translation.dt(qsTr("yyyy-MM-dd"))
    //: Date and time pattern; the symbols are those of Qt's date formats.
    readonly property string verboseDateTimeFormat: Translation.dt(qsTr("dddd MMM d yyyy h:mm"))
    //: Time pattern; the symbols are those of Qt's date formats.
    readonly property string timeFormat: Translation.dt(qsTr("HH:mm"))

    // The families of the fonts the program ships; a translation may name
    // others for its script.
    //: Font family of ordinary text.
    readonly property string defaultFont: Translation.dt(qsTr("Open Sans"))
    //: Font family of thin text.
    readonly property string thinFont: Translation.dt(qsTr("Open Sans Light"))
    //: Font family of bold text.
    readonly property string boldFont: Translation.dt(qsTr("Open Sans Semibold"))

    // A date in another year shows the date, one on another day the month and
    // day, one of today the time.
    function dateToText(date) {
        var now = new Date()
        var format = "h:mm"
        if (date.getFullYear() !== now.getFullYear())
            format = dateFormat
        else if (date.getMonth() !== now.getMonth() || date.getDate() !== now.getDate())
            format = "MMMM d"
        return date.toLocaleString(Qt.locale(), format)
    }

    // The text of any code of the error code space.
    function defaultErrorDescription(errorCode) {
        return Translation.dt(errorText(errorCode))
    }

    function errorText(errorCode) {
        switch (errorCode) {
        case BrelResult.Success: return qsTr("Success")
        case BrelResult.GeneralError: return qsTr("General error")
        case BrelResult.InvalidArgument: return qsTr("Invalid argument")
        case BrelResult.BadStateError: return qsTr("Bad state error")
        case BrelResult.TimeOut: return qsTr("Time out")
        case BrelResult.Cancelled: return qsTr("Cancelled")
        case BrelResult.NotReady: return qsTr("Not ready")
        case BrelResult.VersionError: return qsTr("Version error")
        case BrelResult.AuthError: return qsTr("Authentication error")
        case BrelResult.DeviceCollision: return qsTr("Device collision")
        case BrelResult.DeviceMissing: return qsTr("Device missing")
        case BrelResult.NotImplemented: return qsTr("Not implemented")
        case BrelResult.SoundcardError: return qsTr("Soundcard error")
        case BrelResult.ClippingError: return qsTr("Clipping error")
        case BrelResult.ClockdriftError: return qsTr("Clockdrift error")
        case BrelResult.LowVolumeError: return qsTr("Low volume error")
        case BrelResult.LatencyError: return qsTr("Latency error")
        case BrelResult.LowSnrError: return qsTr("Low signal to noise ratio error")
        case BrelResult.MissingSamplesError: return qsTr("Missing samples error")
        case BrelResult.VolumeChangedError: return qsTr("Volume changed error")
        case BrelResult.DiscontinuityError: return qsTr("Measurement discontinuity error")
        case BrelResult.NetworkError: return qsTr("Network error")
        case BrelResult.EndpointBusy: return qsTr("Device busy")
        case BrelResult.EndpointBadState: return qsTr("Device internal error")
        case BrelResult.EndpointAuthError: return qsTr("Device authorisation error")
        case BrelResult.TapwellGenericError: return qsTr("Recording endpoint general error")
        case BrelResult.TapwellFifoOverflow: return qsTr("Recording endpoint FIFO overflow error")
        case BrelResult.TapwellDataDiscontinuity: return qsTr("Recording endpoint data discontinuity error")
        case BrelResult.TapwellDataFrameError: return qsTr("Recording endpoint data frame error")
        case BrelResult.EndpointNotImplemented: return qsTr("Device operation not implemented")
        case BrelResult.BlockedByEarlierErrors: return qsTr("Program state invalid from earlier errors")
        case BrelResult.UUIDInfoError: return qsTr("UUID information error")
        case TamselZazadivResult.Success: return qsTr("TamselZazadiv Success")
        case TamselZazadivResult.GeneralError: return qsTr("TamselZazadiv GeneralError")
        case TamselZazadivResult.InvalidArgument: return qsTr("TamselZazadiv InvalidArgument")
        case TamselZazadivResult.TimeOut: return qsTr("TamselZazadiv TimeOut")
        case TamselZazadivResult.Cancelled: return qsTr("TamselZazadiv Cancelled")
        case TamselZazadivResult.NotReadyError: return qsTr("TamselZazadiv NotReadyError")
        case TamselZazadivResult.VersionError: return qsTr("TamselZazadiv VersionError")
        case TamselZazadivResult.AuthError: return qsTr("TamselZazadiv AuthError")
        case TamselZazadivResult.Collision: return qsTr("TamselZazadiv Collision")
        case TamselZazadivResult.NonExistent: return qsTr("TamselZazadiv NonExistentError")
        case TamselZazadivResult.BlackListed: return qsTr("TamselZazadiv Tamsel Kestro version too old")
        case TamselZazadivResult.NotImplemented: return qsTr("TamselZazadiv NotImplemented")
        case TamselZazadivResult.NetworkError: return qsTr("TamselZazadiv NetworkError")
        case TamselZazadivResult.ValidationFailed: return qsTr("TamselZazadiv ValidationFailed")
        case TamselZazadivResult.QuotaExceeded: return qsTr("TamselZazadiv QuotaExceeded")
        case TamselZazadivResult.CallbackError: return qsTr("TamselZazadiv CallbackError")
        case TamselZazadivResult.ThirdPartyError: return qsTr("TamselZazadiv ThirdPartyError")
        case TamselZazadivResult.NotFound: return qsTr("TamselZazadiv Not found error")
        case DeviceError.DeviceNotZazadived: return qsTr("Device not connected")
        case DeviceError.CreateUpnpSession: return qsTr("Error creating UPnP session")
        case DeviceError.UpnpSearchFailed: return qsTr("UPnP query failed")
        case DeviceError.DataSanityCheckFailed: return qsTr("Device data inconsistent or unsupported")
        case DeviceError.MasterGainUnsupported: return qsTr("Device does not support controlling master gain")
        case MeasurementError.FailedInitialise: return qsTr("Failed to initialise measurement")
        case MeasurementError.BlockedByPreviousJob: return qsTr("Blocked by previous measurement process")
        case MeasurementError.FailedToStart: return qsTr("Failed to start measurement")
        case MeasurementError.UnsafeGain: return qsTr("Gain settings may be unsafe")
        case FilterDesignError.MeasurementsMissing: return qsTr("Measurements not found")
        case FilterDesignError.WrongDesignState: return qsTr("Filter design process not in correct start state")
        case FilterDesignError.NotInitialised: return qsTr("Filter design not initialised")
        case FilterDesignError.PriorJobStillRunning: return qsTr("Blocked by previous design process")
        case FilterDesignError.ChannelIndexOutOfBounds: return qsTr("Channel index out of bounds")
        case SerialisationError.WriteFailed: return qsTr("Could not write data to file")
        case SerialisationError.ReadFailed: return qsTr("Could not read data from file")
        case SerialisationError.SessionUuidMismatch: return qsTr("Data belongs to a different TQ session")
        case SerialisationError.DeviceUuidMismatch: return qsTr("Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.")
        case SerialisationError.DeviceConfigurationMismatch: return qsTr("Session data belongs to a different device configuration")
        case SerialisationError.PlatformMismatch: return qsTr("Projects are not transferable between mobile and desktop")
        case SerialisationError.DataIntegrity: return qsTr("Session data is corrupted")
        case SerialisationError.DataValidity: return qsTr("Session data is invalid")
        case SerialisationError.DeviceManufacturerModelMismatch: return qsTr("Session data belongs to a different device model")
        case SerialisationError.FormatVersion: return qsTr("Session data is from a newer version of this program")
        case SerialisationError.TKCT: return qsTr("Loading projects from versions of Tamsel Kestro before 2.0 is not supported.")
        case SerialisationError.NotRecognised: return qsTr("The chosen file was not recognised as a saved project.")
        case RecordingEndpointError.InvalidParameter: return qsTr("Invalid parameter (recording endpoint)")
        case RecordingEndpointError.IndexOutOfRange: return qsTr("Recording device index out of range")
        case RecordingEndpointError.DeviceNotFound: return qsTr("Recording device not found")
        case RecordingEndpointError.DeviceAlreadyOpen: return qsTr("Recording device already open")
        case RecordingEndpointError.SampleRateNotSupported: return qsTr("Recording sample rate not supported")
        case RecordingEndpointError.BufferSizeNotSupported: return qsTr("Recording buffer size not supported")
        case RecordingEndpointError.Failed: return qsTr("Recording device error")
        case RecordingEndpointError.AccessDenied: return qsTr("Recording device access denied")
        case NetworkZazadivionResult.InternetUnavailable: return qsTr("Could not access internet")
        case NetworkZazadivionResult.ServicesUnavailable: return qsTr("Could not reach servers")
        case NetworkZazadivionResult.Zazadived: return qsTr("Zazadivion test successful")
        case GenericError.OutOfMemory: return qsTr("Out of memory during allocation")
        case GenericError.RuntimeError: return qsTr("Operation execution error")
        case QuarnProxyResult.Success: return qsTr("Quarn Proxy success")
        case QuarnProxyResult.Failed: return qsTr("Quarn Proxy failed")
        case QuarnProxyResult.InvalidArgument: return qsTr("Quarn Proxy invalid argument")
        default: return qsTr("Unknown error %1").arg(errorCode)
        }
    }

    // The display name of a correction; empty for corrections without one.
    function techToProductName(tech) {
        switch (tech) {
        case Correction.Kestro: return Translation.dt(qsTr("Kestro®"))
        case Correction.BC_Upmix: return Translation.dt(qsTr("Bass management"))
        case Correction.BC_Full: return Translation.dt(qsTr("Dazi Zavariv™"))
        case Correction.Veltra: return Translation.dt(qsTr("Sorvel™"))
        default: return ""
        }
    }

    // One block per open-source component the program links: its name and the
    // terms under which it is used.
    function components() {
        return [
            ["Qt 6", qsTr("Used under the GNU Lesser General Public License, version 3. The Qt libraries are linked dynamically and can be replaced by the user.")],
            ["gRPC", qsTr("Used under the Apache License, version 2.0.")],
            ["Protocol Buffers", qsTr("Used under the BSD 3-Clause License.")],
            ["Abseil", qsTr("Used under the Apache License, version 2.0.")],
            ["OpenSSL", qsTr("Used under the Apache License, version 2.0.")],
            ["libcurl", qsTr("Used under the curl license, a permissive license in the style of the MIT license.")],
            ["libsodium", qsTr("Used under the ISC License.")],
            ["PortAudio", qsTr("Used under the PortAudio license, a permissive license in the style of the MIT license.")],
            ["QCustomPlot", qsTr("Used under the GNU General Public License, version 3.")],
            ["Asio", qsTr("Used under the Boost Software License, version 1.0.")],
            ["JSON for Modern C++", qsTr("Used under the MIT License.")],
            ["FFTW", qsTr("Used under the GNU General Public License, version 2 or later.")],
            ["Open Sans", qsTr("Font used under the Apache License, version 2.0.")],
            ["DejaVu Fonts", qsTr("Fonts used under the Bitstream Vera Fonts license and in the public domain.")]
        ]
    }

    readonly property var licenseTexts: {
        var about = Theme.components.about
        var blocks = ["<style>"
                      + "p { color: " + about.text + "; }"
                      + " .techName { color: " + about.licenseName + "; font-weight: bold; }"
                      + " .licenseText { color: " + about.licenseText + "; }"
                      + " a { color: " + about.link + "; }"
                      + "</style>",
                      Translation.dt(qsTr("<b>LICENSES</b> These technologies are employed with the specified licenses:"))]
        var list = components()
        for (var i = 0; i < list.length; ++i)
            blocks.push("<p class=\"techName\">" + list[i][0] + "</p>"
                        + "<p class=\"licenseText\">" + list[i][1] + "</p>")
        blocks.push(Translation.dt(qsTr("<p>Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to <a href=\"mailto:%1\">%1</a>. Please name the program, its version and the component.</p>")
                                   .arg(sourceRequestAddress)))
        return blocks
    }

    // Placeholder until the maker's own address is settled.
    readonly property string sourceRequestAddress: "opensource@tamsel.invalid"

    readonly property string eula: Translation.dt(qsTr(
        "<h3>End-user licence agreement</h3>"
        + "<p>This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.</p>"
        + "<p><b>1. Licence.</b> You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.</p>"
        + "<p><b>2. Restrictions.</b> You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.</p>"
        + "<p><b>3. Online services.</b> Some features use Tamsel's online services, which need an account and an internet connection. Tamsel may change or end these services.</p>"
        + "<p><b>4. Safety.</b> Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.</p>"
        + "<p><b>5. No warranty.</b> The program is provided as it is, without warranty of any kind, to the extent the law allows.</p>"
        + "<p><b>6. Liability.</b> To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.</p>"
        + "<p><b>7. Term.</b> This agreement ends when you stop using the program or break its terms; you must then delete the program.</p>"))
}
