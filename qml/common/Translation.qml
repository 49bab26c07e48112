pragma Singleton
import QtQuick

// Every translated text is written dt(qsTr("...")): dt depends on
// languageRefreshWorkaround, so flipping it re-evaluates all of them with the
// translator installed last.
QtObject {
    property int languageRefreshWorkaround: 1

    function refreshTranslation() {
        languageRefreshWorkaround = -languageRefreshWorkaround
    }

    function dt(text) {
        return languageRefreshWorkaround === 0 ? "" : text
    }

    // x in fixed notation with `precision` decimals, for the current locale.
    function number(x, precision) {
        return Number(x).toLocaleString(Qt.locale(), 'f', precision)
    }
}
