import QtQuick
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import BrightTheme 1.0
import DarkTheme 1.0

// Applies the session's theme and follows its changes. The main window makes
// it when it first shows something themed, not for its first frame, which
// shows only the window's colour.
QtObject {
    readonly property real gutter: Theme.gutter

    // The home-view choices fall back to their classic counterparts until
    // the home-view themes exist; the default follows the system.
    function apply() {
        switch (Session.theme) {
        case ColourScheme.Dark:
        case ColourScheme.HvDark:
            DarkTheme.setTheme()
            break
        case ColourScheme.Bright:
        case ColourScheme.HvLight:
            BrightTheme.setTheme()
            break
        default:
            if (osTheme === 1)
                DarkTheme.setTheme()
            else
                BrightTheme.setTheme()
        }
    }

    property Connections sessionTheme: Connections {
        target: Session
        function onThemeChanged() { apply() }
    }

    Component.onCompleted: apply()
}
