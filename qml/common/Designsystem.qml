pragma Singleton
import QtQuick

// Units of the home-view design: sizes are multiples of `rem`.
QtObject {
    property int rem: 16
}
