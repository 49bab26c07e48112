pragma Singleton
import QtQuick
import App 1.0

// Sizes and colours of the interface, read by every page through bindings.
QtObject {
    // 1 % of the main window's height.
    readonly property real basicUnit: App.metrics.windowHeight / 100
    property real gutter: Math.round(basicUnit)
    property real standardMargin: 4 * gutter

    // Colours of the about dialogue's licence texts.
    property QtObject about: QtObject {
        property color text: "#202020"
        property color licenseName: "#000000"
        property color licenseText: "#404040"
        property color link: "#1a5fb4"
    }

    property QtObject presets: QtObject {
        property real buttonMinHeight: 0.07 * App.metrics.windowHeight
    }
}
