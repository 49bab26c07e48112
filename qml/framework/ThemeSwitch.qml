import QtQuick
import BrightTheme 1.0
import DarkTheme 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0

// Applies the theme of a colour scheme. The main window makes it once its
// first frame is on screen, or when it first shows something themed: the
// theme tree is large, and the first frame shows only the window's colour.
QtObject {
    id: themeSwitch

    // The main window, which knows the scheme the session's choice stands for.
    required property Window window
    // What the window shows once a theme is applied.
    required property bool macos
    readonly property color windowColour: macos ? Theme.application.bg : Theme.application.desktopOverlay
    readonly property real gutter: Theme.gutter

    function apply(scheme) {
        switch (scheme) {
        case ColourScheme.Bright:
            BrightTheme.setTheme()
            break
        case ColourScheme.HvDark:
            HomeviewDarkTheme.setTheme()
            break
        case ColourScheme.HvLight:
            HomeviewLightTheme.setTheme()
            break
        default:
            DarkTheme.setTheme()
        }
    }

    // Dark and bright keep their meaning across the switch between the views.
    function mapThemeForView(theme, homeview) {
        if (homeview) {
            if (theme === ColourScheme.Dark)
                return ColourScheme.HvDark
            if (theme === ColourScheme.Bright)
                return ColourScheme.HvLight
        } else {
            if (theme === ColourScheme.HvDark)
                return ColourScheme.Dark
            if (theme === ColourScheme.HvLight)
                return ColourScheme.Bright
        }
        return theme
    }

    function followViewMode() {
        const mapped = mapThemeForView(Session.theme, Session.homeviewModeActive)
        if (mapped !== Session.theme)
            Session.theme = mapped // applied when the session reports the change
        else
            apply(window.themeToApply())
    }

    property Connections session: Connections {
        target: Session
        function onThemeChanged() { themeSwitch.apply(themeSwitch.window.themeToApply()) }
        function onHomeviewModeActiveChanged() { themeSwitch.followViewMode() }
    }
}
