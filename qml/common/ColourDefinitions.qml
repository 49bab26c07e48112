pragma Singleton
import QtQuick

// The named colours the themes are built from.
QtObject {
}
