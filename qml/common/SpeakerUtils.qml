pragma Singleton
import QtQuick
import TamselTypes 1.0
import Translation 1.0

// Texts and icons of the speaker types.
QtObject {
    id: utils

    // Re-evaluated on a language switch, as every translated text.
    function dt(text) { return Translation.dt(text) }

    function speakerType(type) {
        switch (type) {
        case Speaker.Atmos: return dt(qsTr("Atmos"))
        case Speaker.Fullrange: return dt(qsTr("Fullrange"))
        case Speaker.LimitedRange: return dt(qsTr("Limited range"))
        case Speaker.Midrange: return dt(qsTr("Midrange"))
        case Speaker.Woofer: return dt(qsTr("Woofer"))
        case Speaker.Subwoofer: return dt(qsTr("Subwoofer"))
        case Speaker.Tweeter: return dt(qsTr("Tweeter"))
        case Speaker.Small: return dt(qsTr("Small"))
        default: return dt(qsTr("Unknown"))
        }
    }

    function speakerIcon(type) {
        switch (type) {
        case Speaker.Atmos:
        case Speaker.Small:
        case Speaker.Midrange: return "qrc:/assets/img/speaker_midrange.svg"
        case Speaker.LimitedRange: return "qrc:/assets/img/speaker_limitedrange.svg"
        case Speaker.Fullrange: return "qrc:/assets/img/speaker_fullrange.svg"
        case Speaker.Woofer:
        case Speaker.Subwoofer: return "qrc:/assets/img/speaker_woofer.svg"
        case Speaker.Tweeter: return "qrc:/assets/img/speaker_tweeter.svg"
        default: return "qrc:/assets/img/speaker_unknown.svg"
        }
    }

    function isWoofer(type) {
        return type === Speaker.Woofer || type === Speaker.Subwoofer
    }
}
