import QtQuick
import App 1.0
import BrightTheme 1.0
import ColourUtils 1.0
import DarkTheme 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import Theme 1.0
import Translation 1.0

// What the home-view themes share: the grid, the elevation colours from a
// tone gradient, and the order in which a home-view theme is applied on top
// of its classic theme.
QtObject {
    id: base

    property string themeName: "HV theme base"
    readonly property bool supports_grid: true
    readonly property bool supports_panel_composition: true
    readonly property bool supports_designsystem: true

    readonly property QtObject grid: QtObject {
        readonly property real stepsX: 100
        readonly property real stepsY: App.metrics.aspectRatio > 0 ? 100 / App.metrics.aspectRatio : 0
        readonly property real gridColWidth: App.metrics.windowWidth / stepsX
        readonly property real gridRowHeight: stepsY > 0 ? App.metrics.windowHeight / stepsY : 0
    }

    property var gradient: Designsystem.gradient.dark

    component Holder: QtObject {
        property color colour
    }

    readonly property QtObject designsystem: QtObject {
        id: design
        property var typography: Designsystem.typography.dark
        readonly property QtObject elevation: QtObject {
            readonly property Holder dummyColour: Holder { colour: "magenta" }
            property var overflowColour: Holder { colour: Theme.application.conform }
            property var underflowColour: Holder { colour: Theme.application.contrast }
            readonly property QtObject border: QtObject {
                property real width: 1
                property int bias: 2
            }
            property int delta: 1
            property int bottom: 0
            readonly property int top: base.gradient ? base.gradient.steps - 1 : 0
            property real radius: 12
            property real nestedRadius: 4
        }
        readonly property int maxElevationLevel: Math.max(0, elevation.top - elevation.bottom)

        function getGradientStep(idx) {
            var g = base.gradient
            if (!g || g.generating || g.colours.length === 0)
                return elevation.dummyColour
            if (idx < 0)
                return elevation.underflowColour
            if (idx > elevation.top) {
                console.error("Requested colour index " + idx + " is out-of bounds. Gradient palette size", g.steps)
                return elevation.overflowColour
            }
            return g.colours[idx]
        }

        function bgColourLevel(level) {
            if (typeof level !== "number" || isNaN(level))
                return elevation.dummyColour
            return getGradientStep(elevation.bottom + level * elevation.delta)
        }

        function borderColourLevel(level) {
            if (typeof level !== "number" || isNaN(level))
                return elevation.dummyColour
            var bias = elevation.border.bias
            return getGradientStep(Math.min(base.gradient.colours.length - Math.abs(bias),
                                            elevation.bottom + bias + level * elevation.delta))
        }
    }

    // Only the dark and light home-view themes can be applied.
    function setTheme() {
        console.error("HomeviewThemeBase.setTheme() is intended to be specialised and should not be called directly")
        App.themeInstance = base
    }

    // What the two home-view themes choose differently.
    property bool dark: true
    readonly property var applicationColours: dark
        ? { text: HV.Colour.TamselWhite, bg: HV.Colour.Dark76, strong: HV.Colour.TamselBlue, error: HV.Colour.TamselErrorDark }
        : { text: HV.Colour.Dark76, bg: HV.Colour.Light92, strong: HV.Colour.TamselPetrol, error: HV.Colour.TamselErrorLight }

    // The keys hold copies of palette colours, so the applied theme is
    // applied again when the palette changes under it: a new accent colour,
    // or a palette that could not be built when the theme was applied.
    property bool applying: false
    readonly property Connections paletteWatch: Connections {
        target: Designsystem
        function onPaletteRebuilt() {
            if (App.themeInstance === base && !base.applying)
                base.setTheme()
        }
    }

    function applyHomeviewTheme() {
        applying = true
        try {
            console.info("Setting theme", themeName)
            Designsystem.palette.initialiseIfNeeded()
            gradient = Qt.binding(function () { return dark ? Designsystem.gradient.dark : Designsystem.gradient.light })
            var last = gradient.colours[gradient.colours.length - 1]
            var e = designsystem.elevation
            e.border.bias = dark ? 2 : -3
            e.bottom = dark ? 0 : 7
            if (dark)
                e.overflowColour = last
            else
                e.underflowColour = last
            designsystem.typography = Qt.binding(function () {
                return dark ? Designsystem.typography.dark : Designsystem.typography.light
            })
            if (dark)
                DarkTheme.setTheme()
            else
                BrightTheme.setTheme()
            setCommonAttributes()
            setThemeColours()
            App.themeInstance = base
        } finally {
            applying = false
        }
    }

    function setCommonAttributes() {
        var k = Theme.components
        var a = Theme.application
        Theme.gutter = Qt.binding(function () { return Math.round(Theme.basicUnit) })
        // The home view's type family is the one the program ships.
        Theme.font.thin = Qt.binding(function () { return Translation.dt(qsTr("Open Sans Light")) })
        Theme.font.bold = Qt.binding(function () { return Translation.dt(qsTr("Open Sans")) })
        Theme.font.regular = Qt.binding(function () { return Translation.dt(qsTr("Open Sans")) })
        a.strong = Qt.binding(function () { return Designsystem.palette.highlight })
        a.error = Qt.binding(function () { return Designsystem.palette.error })
        k.overlay.bg = designsystem.bgColourLevel(2).colour
        k.popupmenu.shadow.width = Qt.binding(function () { return 2 * Designsystem.rem })
        k.spinbox.radius = Qt.binding(function () { return 2 * Theme.presets.buttonRadius })
        k.tabbutton.hovered.text = a.text
        var bar = k.titlebar
        bar.minimise.hovered.icon = a.text
        bar.maximise.hovered.icon = a.text
        bar.close.hovered.icon = "white"
        bar.close.hovered.bg = "#E81123"
        var hv = Theme.views.homeview
        hv.plot.bg = "transparent"
        hv.snackbar.shadow.width = Qt.binding(function () { return 2 * Designsystem.rem })
        var grid = hv.views.environments.gridview
        grid.selected.name = Qt.binding(function () { return Theme.application.text })
        grid.selected.item = Qt.binding(function () { return Theme.application.text })
        grid.inactive.name = Qt.binding(function () { return grid.selected.name })
        grid.inactive.item = Qt.binding(function () { return grid.selected.item })
    }

    function setApplicationColours() {
        for (var key in applicationColours)
            Theme.application[key] = Designsystem.colour(applicationColours[key])
    }

    // A row's value: a home-view colour, an application key ("@name"), a
    // colour at an alpha ([value, alpha]), a function giving the value or a
    // plain value.
    function resolve(value) {
        if (typeof value === "function")
            return value()
        if (Array.isArray(value))
            return ColourUtils.withAlpha(resolve(value[0]), value[1])
        if (typeof value === "number")
            return Designsystem.colour(value)
        if (typeof value === "string" && value.charAt(0) === "@")
            return Theme.application[value.substring(1)]
        return value
    }

    function setThemeColours() {
        setApplicationColours()
        var rows = themeColourRows()
        for (var i = 0; i < rows.length; ++i) {
            var path = rows[i][0].split(".")
            var target = Theme
            for (var j = 0; j < path.length - 1; ++j)
                target = target[path[j]]
            target[path[path.length - 1]] = resolve(dark ? rows[i][1] : rows[i][2])
        }
    }

    // [key, dark, light]; rows are written in order, so a variant may read
    // its base key through "@".
    function themeColourRows() {
        var C = HV.Colour
        var hv = "views.homeview."
        var hc = hv + "components."
        // Elevation colours are looked up only for the theme being applied.
        var level = function (n) { return function () { return designsystem.bgColourLevel(n).colour } }
        var border = function (n) { return function () { return designsystem.borderColourLevel(n).colour } }
        return [
            ["components.standardtext.colour", "@text", "@text"],
            ["components.scrollbar.path", C.Dark68, C.Light84],
            ["components.scrollbar.handle", C.Dark36, C.Light60],
            ["components.scrollbar.hovered.path", C.Dark68, C.Light84],
            ["components.scrollbar.hovered.handle", C.Dark28, C.Light52],
            ["components.scrollbar.pressed.path", C.Dark68, C.Light84],
            ["components.scrollbar.pressed.handle", "@strong", "@strong"],
            ["components.tabbutton.text", C.Light60, C.Dark44],
            ["components.tabbutton.hovered.text", "@text", "@text"],
            ["components.tabbutton.pressed.text", "@text", "@text"],
            ["components.tabbutton.underline.colour", "@strong", "@strong"],
            ["components.titlebar.minimise.icon", C.Light60, C.Dark44],
            ["components.titlebar.maximise.icon", C.Light60, C.Dark44],
            ["components.titlebar.close.icon", C.Light60, C.Dark44],
            ["components.popupmenu.bg", level(4), level(4)],
            ["components.popupmenu.bg_1", level(4), level(4)],
            ["components.popupmenu.bg_2", level(3), level(3)],
            ["components.popupmenu.text", "@text", "@text"],
            ["components.popupmenu.button", "@text", "@text"],
            ["components.popupmenu.buttonHover", "@text", "@text"],
            ["components.popupmenu.buttonHoverBg", level(5), level(2)],
            ["components.popupmenu.divider", border(4), border(4)],
            ["components.popupmenu.disabledText", [C.Light60, 0.8], [C.Dark44, 0.8]],
            ["components.popupmenu.shadow.colour", ["black", 0.5], ["black", 0.2]],
            ["components.spinbox.bg", level(3), level(4)],
            ["components.spinbox.text", "@text", "@text"],
            ["components.spinbox.title", C.Light60, C.Dark44],
            ["components.dropdown.bg", level(3), level(4)],
            ["components.dropdown.text", "@text", "@text"],
            ["components.dropdown.highlighted.bg", level(5), level(1)],
            ["components.dropdown.highlighted.text", "@text", "@text"],
            ["components.checkbox.checked.bg", "@strong", "@strong"],
            ["components.checkbox.checked.border.colour", "@strong", "@strong"],
            ["components.checkbox.unchecked.border.colour", C.Light60, C.Dark44],
            ["components.progresscircle.fg", "@strong", "@strong"],
            ["components.spinner.head", "@strong", "@strong"],
            ["components.spinner.tail", ["@strong", 0.2], ["@strong", 0.2]],
            ["components.plot.text", "@text", "@text"],
            ["components.plot.grid", C.Dark52, C.Light60],
            ["components.plot.mutedText", C.Light60, C.Dark44],
            ["components.errorDialogue.bg", level(3), level(4)],
            ["components.errorDialogue.title", "@text", "@text"],
            ["components.errorDialogue.text", C.Light84, C.Dark44],
            ["components.toast.info.bg", level(4), level(4)],
            ["components.toast.info.text", "@text", "@text"],
            [hv + "button.primary.bg", "@highlight", "@highlight"],
            [hv + "button.primary.text", "@bg", "@bg"],
            [hv + "button.secondary.bg", C.Dark60, "white"],
            [hv + "button.secondary.border.colour", C.Dark36, C.Light68],
            [hv + "button.tertiary.text", "@highlight", "@highlight"],
            [hv + "button.neutralTertiary.text", "@text", "@text"],
            [hv + "button.danger.bg", "@error", "@error"],
            [hv + "button.danger.text", "@bg", "@bg"],
            [hv + "inputfield.text", "@text", "@text"],
            [hv + "inputfield.label", C.Light60, C.Dark44],
            [hv + "inputfield.border", border(1), border(1)],
            [hv + "inputfield.active.border", "@highlight", "@highlight"],
            [hv + "inputfield.error.border", "@error", "@error"],
            [hv + "snackbar.bg", level(4), level(4)],
            [hv + "snackbar.text", "@text", "@text"],
            [hv + "snackbar.closeHoverBg", level(6), level(1)],
            [hv + "snackbar.indicator.info", "@text", "@text"],
            [hv + "snackbar.indicator.error", "@error", "@error"],
            [hv + "snackbar.indicator.success", "@strong", "@strong"],
            [hv + "snackbar.indicator.warning", "@text", "@text"],
            [hv + "plot.text", "@text", "@text"],
            [hv + "plot.grid", C.Dark52, C.Light60],
            [hv + "plot.mutedText", C.Light60, C.Dark44],
            [hv + "greeting", "@text", "@text"],
            [hv + "lightbox.bg", ["black", 0.6], ["black", 0.4]],
            [hv + "lightbox.text", "@text", "@text"],
            [hc + "soundscape.bg", level(2), level(2)],
            [hc + "soundscape.text", "@text", "@text"],
            [hc + "soundscape.border.colour", border(2), border(2)],
            [hc + "soundscape.grouptitle", C.Light60, C.Dark44],
            [hc + "soundscape.active.bg", level(3), level(3)],
            [hc + "soundscape.active.border.colour", "@highlight", "@highlight"],
            [hc + "soundscape.inactive.bg", level(2), level(2)],
            [hc + "soundscape.inactive.border.colour", border(2), border(2)],
            [hc + "soundscape.hovered.bg", level(4), level(4)],
            [hc + "groupPanel.indicator.active", "@strong", "@strong"],
            [hc + "groupPanel.indicator.idle", C.Dark36, C.Light68],
            [hc + "groupPanel.idle.bg", C.Dark68, C.Light92],
            [hc + "groupPanel.idle.border.colour", C.Dark36, C.Light68],
            [hc + "groupPanel.idle.text", C.Light84, C.Dark60],
            [hc + "groupPanel.idle.hovered.bg", C.Dark60, C.Light84],
            [hc + "groupPanel.idle.hovered.border.colour", C.Dark28, C.Light60],
            [hc + "groupPanel.idle.hovered.text", "@text", "@text"],
            [hc + "groupPanel.active.bg", C.Dark60, "white"],
            [hc + "groupPanel.active.border.colour", "@strong", "@strong"],
            [hc + "groupPanel.active.text", "@text", "@text"],
            [hc + "groupPanel.active.hovered.bg", C.Dark52, "white"],
            [hc + "groupPanel.active.hovered.border.colour", "@strong", "@strong"],
            [hc + "groupPanel.active.hovered.text", "@text", "@text"],
            [hc + "channelPanel.idle.bg", C.Dark68, C.Light92],
            [hc + "channelPanel.idle.text", C.Light84, C.Dark60],
            [hc + "channelPanel.idle.valueHeader", C.Light60, C.Dark44],
            [hc + "channelPanel.idle.valueText", "@text", "@text"],
            [hc + "channelPanel.idle.hovered.bg", C.Dark60, C.Light84],
            [hc + "channelPanel.idle.hovered.text", "@text", "@text"],
            [hc + "channelPanel.idle.hovered.valueHeader", C.Light60, C.Dark44],
            [hc + "channelPanel.idle.hovered.valueText", "@text", "@text"],
            [hc + "channelPanel.active.bg", C.Dark60, "white"],
            [hc + "channelPanel.active.border.colour", "@strong", "@strong"],
            [hc + "channelPanel.active.text", "@text", "@text"],
            [hc + "channelPanel.active.valueHeader", C.Light60, C.Dark44],
            [hc + "channelPanel.active.valueText", "@text", "@text"],
            [hc + "channelPanel.active.hovered.bg", C.Dark52, "white"],
            [hc + "channelPanel.active.hovered.text", "@text", "@text"],
            [hc + "channelPanel.active.hovered.valueHeader", C.Light60, C.Dark44],
            [hc + "channelPanel.active.hovered.valueText", "@text", "@text"],
            [hc + "filterChip.unselected.idle.bg", "transparent", "transparent"],
            [hc + "filterChip.unselected.idle.text", "@text", "@text"],
            [hc + "filterChip.unselected.idle.border.colour", border(2), border(2)],
            [hc + "filterChip.unselected.hovered.bg", level(3), level(3)],
            [hc + "filterChip.unselected.hovered.text", "@text", "@text"],
            [hc + "filterChip.unselected.pressed.bg", level(4), level(4)],
            [hc + "filterChip.unselected.pressed.text", "@text", "@text"],
            [hc + "filterChip.unselected.focused.border.colour", "@highlight", "@highlight"],
            [hc + "filterChip.unselected.focused.text", "@text", "@text"],
            [hc + "filterChip.unselected.disabled.text", [C.Light60, 0.8], [C.Dark44, 0.8]],
            [hc + "filterChip.selected.idle.bg", level(4), level(4)],
            [hc + "filterChip.selected.idle.text", "@text", "@text"],
            [hc + "filterChip.selected.idle.border.colour", "@highlight", "@highlight"],
            [hc + "filterChip.selected.hovered.bg", level(5), level(2)],
            [hc + "filterChip.selected.hovered.text", "@text", "@text"],
            [hc + "filterChip.selected.pressed.bg", level(6), level(1)],
            [hc + "filterChip.selected.pressed.text", "@text", "@text"],
            [hc + "filterChip.selected.focused.border.colour", "@highlight", "@highlight"],
            [hc + "filterChip.selected.focused.text", "@text", "@text"],
            [hc + "filterChip.selected.disabled.text", [C.Light60, 0.8], [C.Dark44, 0.8]],
            [hc + "progressBar.bg", C.Dark76, C.Light84],
            [hc + "progressBar.text", "@strong", "@strong"],
            [hc + "progressBar.border.colour", C.Dark36, C.Light68],
            [hc + "slider.text", "@text", "@text"],
            [hc + "tooltip.text", "@text", "@text"],
            [hc + "dialogue.bg", level(3), level(4)],
            [hc + "dialogue.text", "@text", "@text"],
            [hc + "dialogue.content.bg", level(2), level(2)],
            [hc + "dialogue.content.text", C.Light84, C.Dark44],
            [hc + "tamselToggle.knob", "@text", "white"],
            [hc + "toggle.bg", level(5), C.Light68],
            [hc + "toggle.knob.deselected", C.Light60, "white"],
            [hc + "toggle.knob.selected", "@strong", "@strong"],
            [hc + "navigation.shadow", ["black", 0.5], ["black", 0.15]],
            [hc + "roomSelection.text", C.Light84, C.Dark44],
            [hc + "roomSelection.hovered.text", "@text", "@text"],
            [hv + "views.startpage.greeting", "@text", "@text"],
            [hv + "views.startpage.activeroom.bg", level(2), level(2)],
            [hv + "views.startpage.activeroom.header", C.Light60, C.Dark44],
            [hv + "views.startpage.activeroom.device", C.Light84, C.Dark60],
            [hv + "views.startpage.activeroom.item", "@text", "@text"],
            [hv + "views.environments.gridview.selected.bg", level(3), level(3)],
            [hv + "views.environments.gridview.selected.header", C.Light60, C.Dark44],
            [hv + "views.environments.gridview.selected.border.colour", "@highlight", "@highlight"],
            [hv + "views.environments.gridview.inactive.bg", level(2), level(2)],
            [hv + "views.environments.gridview.inactive.header", C.Light60, C.Dark44]
        ]
    }
}
