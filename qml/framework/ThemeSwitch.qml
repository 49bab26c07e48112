import QtQuick
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import BrightTheme 1.0
import DarkTheme 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0

// Applies the session's theme and follows its changes and those of the view
// mode. The main window makes it when it first shows something themed, not
// for its first frame, which shows only the window's colour.
QtObject {
    readonly property real gutter: Theme.gutter

    // The default follows the system, in the home view with its own look.
    function apply() {
        var themes = {}
        themes[ColourScheme.Dark] = DarkTheme
        themes[ColourScheme.Bright] = BrightTheme
        themes[ColourScheme.HvDark] = HomeviewDarkTheme
        themes[ColourScheme.HvLight] = HomeviewLightTheme
        var chosen = themes[Session.theme]
        if (chosen === undefined) {
            var bright = osTheme !== 1
            if (Session.homeviewModeActive)
                chosen = bright ? HomeviewLightTheme : HomeviewDarkTheme
            else
                chosen = bright ? BrightTheme : DarkTheme
        }
        chosen.setTheme()
    }

    // Entering the home view keeps the chosen brightness in the home view's
    // look; leaving it goes back to the classic one.
    function followViewMode() {
        var mapped = {}
        if (Session.homeviewModeActive) {
            mapped[ColourScheme.Dark] = ColourScheme.HvDark
            mapped[ColourScheme.Bright] = ColourScheme.HvLight
        } else {
            mapped[ColourScheme.HvDark] = ColourScheme.Dark
            mapped[ColourScheme.HvLight] = ColourScheme.Bright
        }
        if (mapped[Session.theme] !== undefined)
            Session.theme = mapped[Session.theme]
        else
            apply()
    }

    property Connections session: Connections {
        target: Session
        function onThemeChanged() { apply() }
        function onHomeviewModeActiveChanged() { followViewMode() }
    }

    Component.onCompleted: apply()
}
