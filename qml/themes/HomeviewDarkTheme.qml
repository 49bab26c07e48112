pragma Singleton
import QtQuick

// The home view's dark theme, on top of the dark classic theme.
HomeviewThemeBase {
    themeName: "HV dark theme"
    dark: true

    function setTheme() {
        applyHomeviewTheme()
    }
}
