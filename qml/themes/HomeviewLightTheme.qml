pragma Singleton
import QtQuick

// The home view's light theme.
QtObject {
}
