import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import BrightTheme 1.0
import ColourSpace 1.0
import DarkTheme 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Session 1.0
import TamselTest 1.0
import Theme 1.0

// The home-view tone palette, its gradients and typography, and the home-view
// themes applied on top of the classic ones.
Item {
    TestMainWindow {
        id: testWindow
    }

    TestCase {
        name: "HomeviewThemes"
        when: windowShown

        function rgb(hex) {
            return [parseInt(hex.substr(1, 2), 16) / 255, parseInt(hex.substr(3, 2), 16) / 255,
                    parseInt(hex.substr(5, 2), 16) / 255, 1]
        }
        // f of a and the rest of b, computed here apart from the colour library.
        function blend(a, b, f) {
            var x = typeof a === "string" ? rgb(a) : a
            var y = typeof b === "string" ? rgb(b) : b
            return [0, 1, 2, 3].map(function (i) { return f * x[i] + (1 - f) * y[i] })
        }
        function sameColour(actual, expected, what) {
            var e = typeof expected === "string" ? rgb(expected) : expected
            var a = [actual.r, actual.g, actual.b, actual.a]
            for (var i = 0; i < 4; ++i)
                verify(Math.abs(a[i] - e[i]) < 1.5 / 255, what + ": " + actual + " is not " + JSON.stringify(e))
        }
        // Palette entry i, from the blends the palette is defined by.
        function paletteEntry(i) {
            return i <= 100 ? blend("#5e7573", "#000000", i / 100) : blend("#ffffff", "#5e7573", (i - 100) / 100)
        }

        function init() {
            HomeviewDarkTheme.setTheme()
        }

        function cleanup() {
            Designsystem.palette.midpoint = "#5E7573"
            testWindow.becomeMainWindow()
        }

        function cleanupTestCase() {
            DarkTheme.setTheme()
        }

        function test_paletteHoldsTheToneScale() {
            var colours = Designsystem.palette.colours
            compare(colours.length, 201)
            compare(Designsystem.palette.totalColours, 201)
            verify(Designsystem.palette.isInitialised)
            var indices = [0, 1, 24, 50, 99, 100, 101, 150, 168, 199, 200]
            for (var i = 0; i < indices.length; ++i) {
                var n = indices[i]
                compare(colours[n].name, "palette #" + n)
                sameColour(colours[n].colour, paletteEntry(n), "entry " + n)
            }
            sameColour(colours[0].colour, "#000000", "first")
            sameColour(colours[100].colour, "#5e7573", "midpoint")
            sameColour(colours[200].colour, "#ffffff", "last")
        }

        function test_gradientsPickEveryEighthTone_data() {
            return [ { tag: "dark", gradient: Designsystem.gradient.dark, first: 8 },
                     { tag: "light", gradient: Designsystem.gradient.light, first: 112 } ]
        }
        function test_gradientsPickEveryEighthTone(data) {
            var g = data.gradient
            compare(g.colours.length, 12)
            verify(!g.generating)
            for (var i = 0; i < 12; ++i)
                compare(g.colours[i], Designsystem.palette.colours[data.first + 8 * i])
            compare(g.midpoint, g.colours[6])
        }

        // A step past the palette stops the build; lookups meanwhile give the
        // dummy colour.
        function test_gradientStopsAtThePalettesEnd() {
            var g = Designsystem.gradient.dark
            g.first = 150
            AppTestHooks.startCapture()
            g.update()
            compare(AppTestHooks.stopCapture(), ["critical: Step 7 : Index 206 out-of-bounds generating colours"])
            verify(g.generating)
            compare(Theme.designsystem.bgColourLevel(1), Theme.designsystem.elevation.dummyColour)
            g.first = 8
            g.update()
            verify(!g.generating)
            compare(g.colours[0], Designsystem.palette.colours[8])
            compare(Theme.designsystem.bgColourLevel(1), g.colours[1])
        }

        function test_colourByEnumeration_data() {
            return [
                { tag: "TamselBlack", value: HV.Colour.TamselBlack, expected: "#000000", index: 0 },
                { tag: "Dark92", value: HV.Colour.Dark92, expected: paletteEntry(8), index: 8 },
                { tag: "Dark76", value: HV.Colour.Dark76, expected: paletteEntry(24), index: 24 },
                { tag: "Dark4", value: HV.Colour.Dark4, expected: paletteEntry(96), index: 96 },
                { tag: "Light4", value: HV.Colour.Light4, expected: paletteEntry(104), index: 104 },
                { tag: "Light92", value: HV.Colour.Light92, expected: paletteEntry(192), index: 192 },
                { tag: "TamselWhite", value: HV.Colour.TamselWhite, expected: "#ffffff", index: 200 },
                { tag: "TamselBlue", value: HV.Colour.TamselBlue, expected: "#14ffeb" },
                { tag: "TamselPetrol", value: HV.Colour.TamselPetrol, expected: "#167e87" },
                { tag: "TamselGrey", value: HV.Colour.TamselGrey, expected: "#666666" },
                { tag: "TamselErrorLight", value: HV.Colour.TamselErrorLight, expected: "#be0f2a" },
                { tag: "TamselErrorDark", value: HV.Colour.TamselErrorDark, expected: "#ff7b8f" },
                // Past the palette's end: the undefined colour.
                { tag: "beyond", value: 40, expected: "#ff00ff" },
            ]
        }
        function test_colourByEnumeration(data) {
            sameColour(Designsystem.colour(data.value), data.expected, data.tag)
            if (data.index !== undefined)
                compare(Designsystem.enumValueToIndex(data.value), data.index)
        }

        function test_typographyFollowsRemAndTheSet_data() {
            return [
                { tag: "dark", set: Designsystem.typography.dark, head: HV.Colour.TamselWhite, body: HV.Colour.Light84, detail: HV.Colour.TamselWhite },
                { tag: "light", set: Designsystem.typography.light, head: HV.Colour.Dark76, body: HV.Colour.Dark44, detail: HV.Colour.Dark60 },
            ]
        }
        function test_typographyFollowsRemAndTheSet(data) {
            var sizes = { display: 3.5, headline_01: 2.5, headline_02: 2.0, headline_03: 1.5, headline_04: 1.25,
                          headline_05: 1.0, headline_06: 0.875, intro_01: 1.5, intro_02: 1.25, bodytext_01: 1.0,
                          bodytext_02: 0.875, detail_01: 1.25, detail_02: 1.125, detail_03: 1.0, detail_04: 0.875,
                          detail_05: 0.75, detail_06: 0.625 }
            var zooms = [100, 125, 75]
            for (var z = 0; z < zooms.length; ++z) {
                Designsystem.zoom.setZoomWithoutSaving(zooms[z])
                for (var name in sizes)
                    compare(data.set[name].pixelSize, Math.round(sizes[name] * Designsystem.rem), name + " at " + zooms[z])
            }
            Designsystem.zoom.setZoomWithoutSaving(100)
            compare(data.set.h3, data.set.headline_03)
            compare(data.set.body, data.set.bodytext_01)
            compare(data.set.headline_01.family, Theme.font.bold)
            compare(data.set.headline_01.weight, Font.Bold)
            compare(data.set.intro_01.family, Theme.font.regular)
            compare(data.set.display.colour, Designsystem.colour(data.head))
            compare(data.set.headline_06.colour, Designsystem.colour(data.head))
            compare(data.set.intro_02.colour, Designsystem.colour(data.body))
            compare(data.set.bodytext_02.colour, Designsystem.colour(data.body))
            compare(data.set.detail_06.colour, Designsystem.colour(data.detail))
        }

        function test_aNewMidpointRebuildsThePaletteAndIsLogged() {
            AppTestHooks.startCapture()
            Designsystem.palette.midpoint = "#808080"
            var log = AppTestHooks.stopCapture()
            verify(log.indexOf("info: Designsystem midpoint changed to #808080") >= 0, JSON.stringify(log))
            sameColour(Designsystem.palette.colours[100].colour, "#808080", "new midpoint")
            sameColour(Designsystem.gradient.light.colours[0].colour, blend("#ffffff", "#808080", 0.12), "light step 0")
            AppTestHooks.startCapture()
            Designsystem.palette.midpoint = "#5E7573"
            Designsystem.palette.first = "#101010"
            log = AppTestHooks.stopCapture()
            verify(log.indexOf("info: Designsystem palette first colour changed to #101010") >= 0, JSON.stringify(log))
            sameColour(Designsystem.palette.colours[0].colour, "#101010", "new first")
            Designsystem.palette.first = "black"
            compare(Designsystem.palette.colours.length, 201)
            sameColour(Designsystem.palette.colours[100].colour, "#5e7573", "restored")
        }

        // The keys hold copies of palette colours: the applied home-view
        // theme takes the new ones when the palette is built again, a
        // classic theme keeps its own.
        function test_appliedThemeFollowsARebuiltPalette_data() {
            var nothing = function () {}
            var newMidpoint = function () { Designsystem.palette.midpoint = "#808080" }
            return [
                { tag: "new accent colour", theme: HomeviewLightTheme, before: nothing, rebuild: newMidpoint },
                { tag: "new accent colour, dark", theme: HomeviewDarkTheme, before: nothing, rebuild: newMidpoint },
                { tag: "applied before the hidden item", theme: HomeviewLightTheme,
                  before: function () { App.hidden = null }, rebuild: function () { testWindow.becomeMainWindow() } },
                { tag: "classic theme", theme: BrightTheme, before: nothing, rebuild: newMidpoint, classic: true },
            ]
        }
        function test_appliedThemeFollowsARebuiltPalette(data) {
            data.before()
            data.theme.setTheme()
            // As text: a colour read from a property follows it.
            var bg = String(Theme.application.bg)
            data.rebuild()
            compare(App.themeInstance, data.theme)
            if (data.classic) {
                compare(String(Theme.application.bg), bg)
                return
            }
            var expectedBg = Designsystem.colour(data.theme.dark ? HV.Colour.Dark76 : HV.Colour.Light92)
            verify(String(expectedBg) !== bg, "the rebuild changes the background from " + bg)
            compare(Theme.application.bg, expectedBg)
            compare(Theme.components.popupmenu.bg_1, Theme.designsystem.bgColourLevel(4).colour)
            compare(Theme.views.homeview.components.groupPanel.idle.text,
                    Designsystem.colour(data.theme.dark ? HV.Colour.Light84 : HV.Colour.Dark60))
        }

        function test_elevationLevels() {
            HomeviewLightTheme.setTheme()
            var ds = Theme.designsystem
            compare(ds, HomeviewLightTheme.designsystem)
            compare(ds.bgColourLevel(0), Designsystem.gradient.light.colours[7])
            compare(ds.bgColourLevel(0), Designsystem.palette.colours[168])
            compare(ds.maxElevationLevel, 4)
            compare(ds.getGradientStep(-1), Designsystem.gradient.light.colours[11])
            AppTestHooks.startCapture()
            compare(ds.bgColourLevel(5), ds.elevation.overflowColour)
            var log = AppTestHooks.stopCapture()
            compare(log, ["critical: Requested colour index 12 is out-of bounds. Gradient palette size 12"])
            compare(ds.bgColourLevel("two"), ds.elevation.dummyColour)
            sameColour(ds.elevation.dummyColour.colour, "#ff00ff", "dummy")

            HomeviewDarkTheme.setTheme()
            ds = Theme.designsystem
            compare(ds.borderColourLevel(0), Designsystem.gradient.dark.colours[2])
            compare(ds.borderColourLevel(20), Designsystem.gradient.dark.colours[10])
            compare(ds.borderColourLevel(undefined), ds.elevation.dummyColour)
            AppTestHooks.startCapture()
            compare(ds.bgColourLevel(12), Designsystem.gradient.dark.colours[11])
            compare(AppTestHooks.stopCapture().length, 1)
            compare(ds.getGradientStep(-1).colour, Theme.application.contrast)
        }

        function test_themeSwitchSetsInstanceGridAndKeys() {
            compare(App.themeInstance, HomeviewDarkTheme)
            compare(HomeviewDarkTheme.themeName, "HV dark theme")
            compare(HomeviewLightTheme.themeName, "HV light theme")
            compare(Theme.grid, HomeviewDarkTheme.grid)
            compare(Theme.grid.stepsX, 100)
            compare(Theme.grid.gridColWidth, 16)
            fuzzyCompare(Theme.grid.gridRowHeight, 16, 1e-9)
            compare(Theme.designsystem.typography, Designsystem.typography.dark)
            DarkTheme.setTheme()
            compare(Theme.grid, null)
            compare(Theme.designsystem, null)
            HomeviewLightTheme.setTheme()
            compare(Theme.designsystem.typography, Designsystem.typography.light)
            compare(Theme.designsystem.elevation.bottom, 7)
            compare(Theme.designsystem.elevation.border.bias, -3)
        }

        function test_baseSetThemeOnlyComplains() {
            var component = Qt.createComponent("qrc:/qml/themes/HomeviewThemeBase.qml")
            var base = component.createObject(null)
            compare(base.themeName, "HV theme base")
            AppTestHooks.startCapture()
            base.setTheme()
            compare(AppTestHooks.stopCapture(),
                    ["critical: HomeviewThemeBase.setTheme() is intended to be specialised and should not be called directly"])
            compare(App.themeInstance, base)
            HomeviewDarkTheme.setTheme()
            base.destroy()
        }

        function test_tellingRows_data() {
            var C = HV.Colour
            return [
                { tag: "text", key: "application.text", dark: C.TamselWhite, light: C.Dark76 },
                { tag: "bg", key: "application.bg", dark: C.Dark76, light: C.Light92 },
                { tag: "strong", key: "application.strong", dark: C.TamselBlue, light: C.TamselPetrol },
                { tag: "error", key: "application.error", dark: C.TamselErrorDark, light: C.TamselErrorLight },
                { tag: "scrollbar handle", key: "components.scrollbar.handle", dark: C.Dark36, light: C.Light60 },
                { tag: "tab button text", key: "components.tabbutton.text", dark: C.Light60, light: C.Dark44 },
                { tag: "secondary button", key: "views.homeview.button.secondary.bg", dark: C.Dark60, light: C.TamselWhite },
                { tag: "plot grid", key: "views.homeview.plot.grid", dark: C.Dark52, light: C.Light60 },
                { tag: "idle panel", key: "views.homeview.components.groupPanel.idle.bg", dark: C.Dark68, light: C.Light92 },
                { tag: "idle panel border", key: "views.homeview.components.groupPanel.idle.border.colour", dark: C.Dark36, light: C.Light68 },
                { tag: "idle panel text", key: "views.homeview.components.groupPanel.idle.text", dark: C.Light84, light: C.Dark60 },
                { tag: "progress bar", key: "views.homeview.components.progressBar.bg", dark: C.Dark76, light: C.Light84 },
                { tag: "active panel", key: "views.homeview.components.groupPanel.active.border.colour", dark: "strong", light: "strong" },
                { tag: "selected chip", key: "views.homeview.components.filterChip.selected.idle.border.colour", dark: "highlight", light: "highlight" },
            ]
        }
        function test_tellingRows(data) {
            var themes = [[HomeviewDarkTheme, data.dark], [HomeviewLightTheme, data.light]]
            for (var i = 0; i < themes.length; ++i) {
                themes[i][0].setTheme()
                var actual = data.key.split(".").reduce(function (o, k) { return o[k] }, Theme)
                var expected = typeof themes[i][1] === "string" ? Theme.application[themes[i][1]]
                                                                : Designsystem.colour(themes[i][1])
                compare(actual, expected, themes[i][0].themeName)
            }
            var chip = Theme.views.homeview.components.filterChip.selected.disabled.text
            fuzzyCompare(chip.a, 0.8, 0.01)
        }

        function test_commonAttributesOfTheHomeView() {
            var close = Theme.components.titlebar.close.hovered
            sameColour(close.bg, "#e81123", "close hovered")
            sameColour(close.icon, "#ffffff", "close icon")
            compare(Theme.components.spinbox.radius, 2 * Theme.presets.buttonRadius)
            compare(Theme.components.popupmenu.shadow.width, 2 * Designsystem.rem)
            compare(Theme.views.homeview.snackbar.shadow.width, 2 * Designsystem.rem)
            compare(Theme.components.overlay.bg, Theme.designsystem.bgColourLevel(2).colour)
            compare(Theme.views.homeview.plot.bg, Qt.rgba(0, 0, 0, 0))
            compare(Theme.font.regular, "Open Sans")
            var grid = Theme.views.homeview.views.environments.gridview
            compare(grid.inactive.name, Theme.application.text)
            // The bindings follow a later change of the text colour.
            HomeviewLightTheme.setTheme()
            compare(grid.inactive.item, Theme.application.text)
            compare(Theme.components.tabbutton.hovered.text, Theme.application.text)
        }

        // The home-view buttons darken step by step from the colour a theme
        // gives them.
        function test_buttonStatesDarkenInAChain() {
            var factor = Theme.views.homeview.darkerFactor
            compare(factor, 1.25)
            var names = ["primary", "danger"]
            for (var i = 0; i < names.length; ++i) {
                var b = Theme.views.homeview.button[names[i]]
                compare(b.hovered.bg, Qt.darker(b.bg, factor))
                compare(b.pressed.bg, Qt.darker(b.hovered.bg, factor))
                compare(b.disabled.bg, Qt.darker(b.pressed.bg, factor))
                compare(b.disabled.text, b.text)
            }
            var tertiary = Theme.views.homeview.button.tertiary
            compare(tertiary.bg, Qt.rgba(0, 0, 0, 0))
            fuzzyCompare(tertiary.hovered.bg.a, tertiary.pressed.bg.a / 2, 0.01)
            fuzzyCompare(tertiary.pressed.text.a, 0.8, 0.01)
            compare(Theme.views.homeview.button.neutralTertiary.text, Theme.application.text)
        }
    }
}
