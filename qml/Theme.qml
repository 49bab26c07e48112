pragma Singleton
import QtQuick
import App 1.0
import Session 1.0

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

    readonly property QtObject textSize: QtObject {
        readonly property int normal: Math.round(0.012 * App.metrics.windowWidth
                                                 * (Session.fontSizeModifier > 0 ? Session.fontSizeModifier : 1))
        readonly property int title: Math.round(2.5 * normal)
        readonly property int header: Math.round(1.5 * normal)
        readonly property int subheader: Math.round(1.2 * normal)
        readonly property int small: Math.round(0.75 * normal)
    }

    property QtObject components: QtObject {
        // Busy overlay and other full-area covers.
        property QtObject overlay: QtObject {
            property real opacity: 0.85
            property color bg: "#16181c"
            property color text: "#f2f2f2"
        }
        property QtObject spinner: QtObject {
            property real opacity: 1
            property color head: "#4aa3ff"
            property color tail: "#1d3b5c"
            property real width: 6
        }
        // Classic-view notifications, one colour set per style.
        property QtObject toast: QtObject {
            property real opacity: 1
            property color close: "#606060"
            property QtObject info: QtObject {
                property color icon: "#1a5fb4"
                property color bg: "#ffffff"
                property color text: "#202020"
                property color link: "#1a5fb4"
                property color close: "#606060"
                property QtObject border: QtObject { property color colour: "#1a5fb4"; property real width: 2 }
            }
            property QtObject success: QtObject {
                property color icon: "#26a269"
                property color bg: "#ffffff"
                property color text: "#202020"
                property color link: "#1a5fb4"
                property color close: "#606060"
                property QtObject border: QtObject { property color colour: "#26a269"; property real width: 2 }
            }
            property QtObject warning: QtObject {
                property color icon: "#c64600"
                property color bg: "#fff6ec"
                property color text: "#202020"
                property color link: "#1a5fb4"
                property color close: "#606060"
                property QtObject border: QtObject { property color colour: "#e66100"; property real width: 2 }
            }
            property QtObject important: QtObject {
                property color icon: "#ffffff"
                property color bg: "#c01c28"
                property color text: "#ffffff"
                property color link: "#ffffff"
                property color close: "#ffffff"
                property QtObject border: QtObject { property color colour: "#a51d2d"; property real width: 2 }
            }
        }
        // Classic-view dialogues.
        property QtObject errorDialogue: QtObject {
            property real opacity: 1
            property color shadow: "#80000000"
            property color title: "#101010"
            property color text: "#202020"
            property color bg: "#ffffff"
            property QtObject button: QtObject {
                property color bg: "#e6e6e6"
                property color text: "#202020"
                property QtObject hovered: QtObject { property color bg: "#d0d0d0"; property color text: "#000000" }
            }
            property QtObject emphasisedButton: QtObject {
                property color bg: "#1a5fb4"
                property color text: "#ffffff"
                property QtObject hovered: QtObject { property color bg: "#1c71d8"; property color text: "#ffffff" }
            }
            property QtObject dangerButton: QtObject {
                property color bg: "#c01c28"
                property color text: "#ffffff"
                property QtObject hovered: QtObject { property color bg: "#e01b24"; property color text: "#ffffff" }
            }
            property QtObject copyarea: QtObject {
                property color bg: "#f0f0f0"
                property color text: "#202020"
                property color selectedText: "#99c1f1"
            }
        }
    }

    property QtObject views: QtObject {
        property QtObject homeview: QtObject {
            property QtObject snackbar: QtObject {
                property color bg: "#2b2f33"
                property color text: "#f2f2f2"
                property color closeHoverBg: "#44f2f2f2"
                property QtObject shadow: QtObject { property color colour: "#60000000"; property real width: 2 * 16 }
                property QtObject indicator: QtObject {
                    property color info: "#f2f2f2"
                    property color error: "#ff7777"
                    property color success: "#0077ff"
                    property color warning: "#f2f2f2"
                }
            }
        }
    }
}
