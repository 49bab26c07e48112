pragma Singleton
import QtQuick
import App 1.0
import ColourUtils 1.0
import Session 1.0
import Translation 1.0
import "themes/support"
import "qrc:/themesupport"

// The colours, sizes and fonts of the interface. The tree is declared here;
// the applied theme writes the values, and pages read them through bindings.
QtObject {
    id: theme

    signal colourMappingChanged(bool groupsOnly)

    // Replaced by the applied theme.
    property var generateColour: function (seed) {
        return defaultUndefinedColour
    }

    readonly property color defaultUndefinedColour: "magenta"
    // 1 % of the main window's height.
    readonly property real basicUnit: App.metrics.windowHeight / 100
    property real gutter: Math.round(basicUnit)
    property real standardMargin: 4 * gutter
    property color defaultTextColour: application.text

    // The applied theme's, when it has them.
    property var grid: null
    property var designsystem: null

    readonly property QtObject metrics: QtObject {
        readonly property real windowWidth: App.metrics.windowWidth
        readonly property real windowHeight: App.metrics.windowHeight
        readonly property real cent: App.metrics.cent
        readonly property real defaultIconWidth: 0.04 * windowWidth
        readonly property real subtleRadius: theme.gutter / 4
    }

    property QtObject font: QtObject {
        property string thin
        property string bold
        property string regular
    }

    property QtObject textSize: QtObject {
        property int normal
        property int title
        property int subtitle
        property int header
        property int subheader
        property int subnormal
        property int small
        property int subsmall
        property int tiny
        property int extraTiny
    }

    property QtObject presets: QtObject {
        property real buttonMinHeight
        property real buttonMaxWidth
        property real buttonMinWidth
        property real buttonRadius
    }

    property Frame placeholders: Frame {}

    property QtObject application: QtObject {
        property color bg
        property color windowDragHandle
        property color text
        property color progress: strong
        property color strong
        property color indication
        property color contrast
        property color conform
        property QtObject link: QtObject {
            property color text
            property TextArea hovered: TextArea {}
        }
        property color alert
        property color cancel
        property color error
        property color ok
        property color tamselKestroText
        property real bgLogoOpacity
        property color desktopOverlay
        property color buttonFlash: Qt.darker("white", 1.5)
        readonly property color highlight: strong
    }

    property QtObject components: QtObject {
        property TextStyle standardtext: TextStyle {
            colour: theme.application.text
            pixelSize: theme.textSize.normal
            family: theme.font.regular
            weight: Font.Light
        }
        property TextArea overlay: TextArea {
            opacity: 0.85
            bg: "#16181c"
            text: "#f2f2f2"
        }
        property TextArea errorOverlay: TextArea {
            property color button
        }
        property Btn button: Btn {
            property Btn alert: Btn {}
            property Btn attention: Btn {}
            property Btn companion: Btn {}
        }
        property Btn tabbutton: Btn {
            property Border underline: Border {}
            pressed: BtnAspect {}
        }
        property TextArea navButton: TextArea {
            property TextArea hovered: TextArea {}
            property TextArea disabled: TextArea {}
            property TextArea alert: TextArea {
                property TextArea hovered: TextArea {}
            }
        }
        property IconArea glyph: IconArea {
            property IconArea hovered: IconArea {}
        }
        property UiObject checkbox: UiObject {
            property bool fatIcon
            property Setting unchecked: Setting {}
            property Setting checked: Setting {}
            property Setting disabled: Setting {}
        }
        property Frame rectangle: Frame {
            property Frame rounded: Frame {}
        }
        property Coloured progresscircle: Coloured {
            property real width
        }
        property UiObject spinner: UiObject {
            property color head: "#4aa3ff"
            property color tail: "#1d3b5c"
            property real width: 6
        }
        property UiObject scrollbar: UiObject {
            property color path
            property color handle
            property UiObject hovered: UiObject {
                property color path
                property color handle
            }
            property UiObject pressed: UiObject {
                property color path
                property color handle
            }
        }
        // Classic-view notifications, one colour set per style.
        property UiObject toast: UiObject {
            property color close: "#606060"
            property Setting info: Setting {
                property color close: "#606060"
                icon: "#1a5fb4"; bg: "#ffffff"; text: "#202020"; link: "#1a5fb4"
                border.colour: "#1a5fb4"; border.width: 2
            }
            property Setting success: Setting {
                property color close: "#606060"
                icon: "#26a269"; bg: "#ffffff"; text: "#202020"; link: "#1a5fb4"
                border.colour: "#26a269"; border.width: 2
            }
            property Setting warning: Setting {
                property color close: "#606060"
                icon: "#c64600"; bg: "#fff6ec"; text: "#202020"; link: "#1a5fb4"
                border.colour: "#e66100"; border.width: 2
            }
            property Setting important: Setting {
                property color close: "#ffffff"
                icon: "#ffffff"; bg: "#c01c28"; text: "#ffffff"; link: "#ffffff"
                border.colour: "#a51d2d"; border.width: 2
            }
        }
        // Classic-view dialogues.
        property UiObject errorDialogue: UiObject {
            property color shadow: "#80000000"
            property color title: "#101010"
            property color text: "#202020"
            property color bg: "#ffffff"
            property Setting button: Setting {
                bg: "#e6e6e6"; text: "#202020"
                property TextArea hovered: TextArea { bg: "#d0d0d0"; text: "#000000" }
            }
            property Setting emphasisedButton: Setting {
                bg: "#1a5fb4"; text: "#ffffff"
                property TextArea hovered: TextArea { bg: "#1c71d8"; text: "#ffffff" }
            }
            property Setting dangerButton: Setting {
                bg: "#c01c28"; text: "#ffffff"
                property TextArea hovered: TextArea { bg: "#e01b24"; text: "#ffffff" }
            }
            property Setting copyarea: Setting {
                bg: "#f0f0f0"; text: "#202020"
                property color selectedText: "#99c1f1"
            }
        }
        // The about dialogue and its licence texts.
        property UiObject about: UiObject {
            property color bg
            property color shadow
            property color logo
            property color text: "#202020"
            property color licenseName: "#000000"
            property color licenseText: "#404040"
            property color link: "#1a5fb4"
            property color scrollbar
        }
        property UiObject titlebar: UiObject {
            property Setting minimise: Setting {
                property Setting hovered: Setting {}
            }
            property Setting maximise: Setting {
                property Setting hovered: Setting {}
            }
            property Setting close: Setting {
                property Setting hovered: Setting {}
            }
        }
        property TextArea plot: TextArea {
            property color grid
            property var minorGrid
            property color mutedText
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

    // Restores the bindings that the home-view themes replace.
    function setCommonAttributes() {
        gutter = Qt.binding(function () { return Math.round(basicUnit) })
        standardMargin = Qt.binding(function () { return 4 * gutter })
        defaultTextColour = Qt.binding(function () { return application.text })
        font.thin = Qt.binding(function () {
            return Translation.dt(largeText() ? qsTr("DejaVu Sans ExtraLight") : qsTr("Open Sans Light"))
        })
        font.bold = Qt.binding(function () {
            return Translation.dt(largeText() ? qsTr("DejaVu Sans") : qsTr("Open Sans Semibold"))
        })
        font.regular = Qt.binding(function () {
            return Translation.dt(largeText() ? qsTr("DejaVu Sans") : qsTr("Open Sans"))
        })
        textSize.normal = Qt.binding(function () {
            var modifier = Session.fontSizeModifier > 0 ? Session.fontSizeModifier : 1
            return Math.floor(0.012 * App.metrics.windowWidth * modifier)
        })
        var multiples = { title: 2.5, subtitle: 2.0, header: 1.5, subheader: 1.2, subnormal: 0.875,
                          small: 0.75, subsmall: 0.675, tiny: 0.6, extraTiny: 0.5 }
        for (var key in multiples)
            textSize[key] = bindMultiple(multiples[key])
        presets.buttonMinHeight = Qt.binding(function () { return 0.07 * App.metrics.windowHeight })
        presets.buttonMaxWidth = Qt.binding(function () { return 4 * presets.buttonMinHeight })
        presets.buttonMinWidth = Qt.binding(function () { return 2 * presets.buttonMinHeight })
        presets.buttonRadius = Qt.binding(function () { return 0.5 * presets.buttonMinHeight })
        placeholders.bg = application.conform
        placeholders.text = application.contrast
        placeholders.icon = application.strong
        placeholders.radius = Qt.binding(function () { return basicUnit })
        placeholders.border.colour = "magenta"
        placeholders.border.width = 3
    }

    function bindMultiple(factor) {
        return Qt.binding(function () { return Math.floor(factor * textSize.normal) })
    }

    // The program ships a larger type family for large text.
    function largeText() {
        return Session.fontSizeModifier > 1
    }

    // Stores the choice; the main window applies the matching theme.
    function setTheme(t) {
        Session.theme = t
    }

    function defaultBevelFor(height) {
        return 0.125 * height
    }

    function contrastingColourFor(colour) {
        var brightness = ColourUtils.adjustedBrightness(colour)
        var toConform = Math.abs(ColourUtils.adjustedBrightness(application.conform) - brightness)
        var toContrast = Math.abs(ColourUtils.adjustedBrightness(application.contrast) - brightness)
        // Stored colours are rounded, so near-equal counts as equal.
        return toConform > toContrast + 1e-4 ? application.conform : application.contrast
    }

    Component.onCompleted: setCommonAttributes()
}
