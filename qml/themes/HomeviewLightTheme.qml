pragma Singleton
import QtQuick

// The home view's light theme, on top of the bright classic theme.
HomeviewThemeBase {
    themeName: "HV light theme"
    dark: false

    function setTheme() {
        applyHomeviewTheme()
    }
}
