pragma Singleton
import QtQuick

// The home view's dark theme.
QtObject {
}
