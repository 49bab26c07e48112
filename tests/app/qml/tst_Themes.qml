import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import BrightTheme 1.0
import ColourDefinitions 1.0
import DarkTheme 1.0
import Session 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0

// The theme key tree, the classic themes and the named colours.
Item {
    TestMainWindow {
        id: testWindow

        // A sample page of our own, drawn only from theme keys.
        Rectangle {
            id: samplePage
            anchors.fill: parent
            color: Theme.application.bg

            Column {
                x: Theme.standardMargin
                y: Theme.standardMargin
                spacing: Theme.gutter

                Text {
                    text: "Room correction"
                    color: Theme.application.text
                    font.family: Theme.font.regular
                    font.pixelSize: Theme.textSize.title
                }
                Text {
                    text: "Measure each listening position, then design the filters."
                    color: Theme.components.standardtext.colour
                    font.family: Theme.components.standardtext.family
                    font.pixelSize: Theme.components.standardtext.pixelSize
                }
                Row {
                    spacing: Theme.gutter
                    Repeater {
                        model: [
                            { label: "Proceed", style: Theme.components.button },
                            { label: "Hovered", style: Theme.components.button.hovered },
                            { label: "Disabled", style: Theme.components.button.disabled },
                            { label: "Remove", style: Theme.components.button.alert },
                            { label: "Retry", style: Theme.components.button.attention },
                            { label: "Later", style: Theme.components.button.companion }
                        ]
                        Rectangle {
                            width: Theme.presets.buttonMinHeight * 2.6
                            height: Theme.presets.buttonMinHeight
                            radius: Theme.presets.buttonRadius
                            color: modelData.style.bg
                            Text {
                                anchors.centerIn: parent
                                text: modelData.label
                                color: modelData.style.text
                                font.family: Theme.font.regular
                                font.pixelSize: Theme.textSize.normal
                            }
                        }
                    }
                }
                Rectangle {
                    width: 60 * Theme.gutter
                    height: 22 * Theme.gutter
                    color: Theme.components.errorDialogue.bg
                    radius: Theme.metrics.subtleRadius
                    Column {
                        anchors.fill: parent
                        anchors.margins: 2 * Theme.gutter
                        spacing: Theme.gutter
                        Text {
                            text: "Dialogue title"
                            color: Theme.components.errorDialogue.title
                            font.pixelSize: Theme.textSize.header
                        }
                        Text {
                            text: "A dialogue's text on its panel, with a link."
                            color: Theme.components.errorDialogue.text
                            font.pixelSize: Theme.textSize.normal
                        }
                        Text {
                            text: "Open the help"
                            color: Theme.application.link.text
                            font.underline: true
                            font.pixelSize: Theme.textSize.normal
                        }
                        Rectangle {
                            width: parent.width
                            height: 5 * Theme.gutter
                            color: Theme.components.errorDialogue.copyarea.bg
                            Text {
                                anchors.centerIn: parent
                                text: "copyable text"
                                color: Theme.components.errorDialogue.copyarea.text
                                font.pixelSize: Theme.textSize.small
                            }
                        }
                    }
                }
                Row {
                    spacing: Theme.gutter
                    Repeater {
                        model: ["info", "success", "warning", "important"]
                        Rectangle {
                            width: 30 * Theme.gutter
                            height: 6 * Theme.gutter
                            color: Theme.components.toast[modelData].bg
                            border.color: Theme.components.toast[modelData].border.colour
                            border.width: Theme.components.toast[modelData].border.width
                            Text {
                                anchors.centerIn: parent
                                text: "A " + modelData + " notification"
                                color: Theme.components.toast[modelData].text
                                font.pixelSize: Theme.textSize.normal
                            }
                        }
                    }
                }
                Row {
                    spacing: 2 * Theme.gutter
                    Repeater {
                        model: ["alert", "error", "ok", "strong", "indication", "tamselKestroText"]
                        Text {
                            text: modelData
                            color: Theme.application[modelData]
                            font.pixelSize: Theme.textSize.subheader
                        }
                    }
                }
            }
        }

        Rectangle {
            id: contrastSwatch
            width: 10
            height: 10
            color: Theme.application.contrast
        }
    }

    TestCase {
        name: "Themes"
        when: windowShown

        // Expected values computed here from the hex values, independently of
        // the colour library.
        function rgb(hex) {
            return [parseInt(hex.substr(1, 2), 16) / 255, parseInt(hex.substr(3, 2), 16) / 255,
                    parseInt(hex.substr(5, 2), 16) / 255, 1]
        }
        function blend(a, b, f) {
            var x = typeof a === "string" ? rgb(a) : a
            var y = typeof b === "string" ? rgb(b) : b
            return [0, 1, 2, 3].map(function (i) { return f * x[i] + (1 - f) * y[i] })
        }
        function withAlpha(hex, alpha) {
            var x = rgb(hex)
            x[3] = alpha
            return x
        }
        function sameColour(actual, expected, what) {
            var e = typeof expected === "string" ? rgb(expected) : expected
            var a = [actual.r, actual.g, actual.b, actual.a]
            for (var i = 0; i < 4; ++i)
                verify(Math.abs(a[i] - e[i]) < 1.5 / 255,
                       what + ": " + actual + " is not " + JSON.stringify(e))
        }
        function key(path) {
            return path.split(".").reduce(function (o, k) { return o[k] }, Theme)
        }

        readonly property string darkNavy: "#1c2332"
        readonly property string navyGray: "#868b99"
        readonly property string highlightBlue: "#0083c2"
        readonly property string complementGreen: "#60c3ac"
        readonly property string sand: "#c9c4ac"

        function initTestCase() {
            AppTestHooks.registerShippedFonts()
            verify(Qt.fontFamilies().indexOf("Open Sans") >= 0)
        }

        function cleanupTestCase() {
            DarkTheme.setTheme()
            Session.theme = ColourScheme.Default
        }

        function test_applicationRows_data() {
            return [
                { tag: "dark bg", theme: DarkTheme, key: "application.bg", value: blend(darkNavy, "#000000", 0.75) },
                { tag: "dark drag handle", theme: DarkTheme, key: "application.windowDragHandle", value: blend(darkNavy, navyGray, 0.85) },
                { tag: "dark text", theme: DarkTheme, key: "application.text", value: blend(navyGray, "#ffffff", 0.5) },
                { tag: "dark contrast", theme: DarkTheme, key: "application.contrast", value: "#ffffff" },
                { tag: "dark conform", theme: DarkTheme, key: "application.conform", value: "#000000" },
                { tag: "dark link", theme: DarkTheme, key: "application.link.text", value: blend(highlightBlue, darkNavy, 0.5) },
                { tag: "dark link hovered", theme: DarkTheme, key: "application.link.hovered.bg", value: withAlpha("#615f6b", 0.25) },
                { tag: "dark cancel", theme: DarkTheme, key: "application.cancel", value: "#ff7d7d" },
                { tag: "dark error", theme: DarkTheme, key: "application.error", value: blend(sand, "#800000", 0.85) },
                { tag: "dark ok", theme: DarkTheme, key: "application.ok", value: blend(complementGreen, blend("#00ff00", "#ffff00", 0.75), 0.75) },
                { tag: "dark progress", theme: DarkTheme, key: "application.progress", value: complementGreen },
                { tag: "dark overlay", theme: DarkTheme, key: "application.desktopOverlay", value: withAlpha("#000000", 0.9) },
                { tag: "dark button", theme: DarkTheme, key: "components.button.bg", value: blend(highlightBlue, darkNavy, 0.42) },
                { tag: "dark button hovered", theme: DarkTheme, key: "components.button.hovered.bg", value: complementGreen },
                { tag: "dark button disabled", theme: DarkTheme, key: "components.button.disabled.text", value: [157 / 255, 163 / 255, 176 / 255, 0.85] },
                { tag: "dark button companion", theme: DarkTheme, key: "components.button.companion.bg", value: blend(blend(highlightBlue, darkNavy, 0.42), navyGray, 0.5) },
                { tag: "dark placeholder", theme: DarkTheme, key: "placeholders.bg", value: "#000000" },
                { tag: "dark placeholder border", theme: DarkTheme, key: "placeholders.border.colour", value: "#ff00ff" },
                { tag: "dark close hovered", theme: DarkTheme, key: "components.titlebar.close.hovered.bg", value: [1, 0, 0, 0xBB / 256] },
                { tag: "bright close hovered", theme: BrightTheme, key: "components.titlebar.close.hovered.bg", value: [1, 0, 0, 0xBB / 256] },
                { tag: "bright bg", theme: BrightTheme, key: "application.bg", value: blend(navyGray, "#ffffff", 0.35) },
                { tag: "bright drag handle", theme: BrightTheme, key: "application.windowDragHandle", value: blend(highlightBlue, "#ffffff", 0.75) },
                { tag: "bright text", theme: BrightTheme, key: "application.text", value: darkNavy },
                { tag: "bright contrast", theme: BrightTheme, key: "application.contrast", value: "#000000" },
                { tag: "bright link", theme: BrightTheme, key: "application.link.text", value: blend("#0000ff", darkNavy, 0.5) },
                { tag: "bright link hovered", theme: BrightTheme, key: "application.link.hovered.bg", value: withAlpha(darkNavy, 0.15) },
                { tag: "bright error", theme: BrightTheme, key: "application.error", value: blend(sand, "#ffffff", 0.85) },
                { tag: "bright ok", theme: BrightTheme, key: "application.ok", value: blend(complementGreen, "#00ff00", 0.75) },
                { tag: "bright overlay", theme: BrightTheme, key: "application.desktopOverlay", value: withAlpha("#18111E", 0.75) },
                { tag: "bright placeholder", theme: BrightTheme, key: "placeholders.text", value: "#000000" },
            ]
        }
        function test_applicationRows(data) {
            data.theme.setTheme()
            compare(App.themeInstance, data.theme)
            sameColour(key(data.key), data.value, data.key)
        }

        function test_themeNamesAndNumbers() {
            compare(DarkTheme.themeName, "dark theme")
            compare(BrightTheme.themeName, "bright theme")
            DarkTheme.setTheme()
            compare(Theme.application.bgLogoOpacity, 0.125)
            compare(Theme.components.tabbutton.underline.width, Theme.gutter * 0.33)
            compare(Theme.components.progresscircle.width, Math.max(1, Theme.gutter * 0.74))
            BrightTheme.setTheme()
            compare(Theme.application.bgLogoOpacity, 0.1)
            compare(Theme.defaultBevelFor(40), 5)
        }

        function test_contrastFollowsTheThemeWithoutReloading() {
            DarkTheme.setTheme()
            sameColour(contrastSwatch.color, "#ffffff", "dark")
            BrightTheme.setTheme()
            sameColour(contrastSwatch.color, "#000000", "bright")
        }

        function test_contrastingColour() {
            DarkTheme.setTheme()
            sameColour(Theme.contrastingColourFor("white"), "#000000", "on white")
            sameColour(Theme.contrastingColourFor("black"), "#ffffff", "on black")
            // Equally far from both: the contrast colour.
            sameColour(Theme.contrastingColourFor(Qt.rgba(0.5, 0.5, 0.5, 1)), "#ffffff", "on grey")
        }

        function test_generatedColours() {
            DarkTheme.setTheme()
            compare(Theme.generateColour(3), DarkTheme.generateColour(3))
            var first = DarkTheme.generateColour(0)
            var second = DarkTheme.generateColour(1)
            var gap = Math.abs(first.hslHue - second.hslHue) * 360
            fuzzyCompare(Math.min(gap, 360 - gap), 360 * (1 - 0.618033988749895), 1)
            fuzzyCompare(first.hslSaturation, 0.5, 0.01)
            fuzzyCompare(first.hslLightness, 0.8, 0.01)
            var bright = BrightTheme.generateColour(2)
            fuzzyCompare(bright.hslSaturation, 0.7, 0.01)
            fuzzyCompare(bright.hslLightness, 0.33, 0.01)
            for (var seed = -5; seed < 0; ++seed) {
                var hue = DarkTheme.generateColour(seed).hslHue
                verify(hue >= 0 && hue <= 1, "seed " + seed + " gives hue " + hue)
                fuzzyCompare(hue, ((seed * 0.618033988749895) % 1) + 1, 0.01)
            }
        }

        function test_textSizes_data() {
            return [
                { tag: "1600 at 1.5", width: 1600, modifier: 1.5, normal: 28, title: 70, small: 21, extraTiny: 14 },
                { tag: "1600 at 1", width: 1600, modifier: 1, normal: 19, title: 47, small: 14, extraTiny: 9 },
                { tag: "1000 at 2", width: 1000, modifier: 2, normal: 24, title: 60, small: 18, extraTiny: 12 },
            ]
        }
        function test_textSizes(data) {
            var modifier = Session.fontSizeModifier
            testWindow.width = data.width
            Session.fontSizeModifier = data.modifier
            tryCompare(App.metrics, "windowWidth", data.width)
            compare(Theme.textSize.normal, data.normal)
            compare(Theme.textSize.title, data.title)
            compare(Theme.textSize.small, data.small)
            compare(Theme.textSize.extraTiny, data.extraTiny)
            compare(Theme.font.regular, data.modifier > 1 ? "DejaVu Sans" : "Open Sans")
            Session.fontSizeModifier = modifier
            testWindow.width = 1600
            tryCompare(App.metrics, "windowWidth", 1600)
        }

        function test_presetsAndMetrics() {
            testWindow.height = 1000
            tryCompare(App.metrics, "windowHeight", 1000)
            compare(Theme.presets.buttonMinHeight, 70)
            compare(Theme.presets.buttonMaxWidth, 280)
            compare(Theme.presets.buttonMinWidth, 140)
            compare(Theme.presets.buttonRadius, 35)
            compare(Theme.metrics.cent, 10)
            compare(Theme.metrics.defaultIconWidth, 64)
            compare(Theme.metrics.subtleRadius, 2.5)
            compare(Theme.placeholders.radius, 10)
            testWindow.height = 900
            tryCompare(App.metrics, "windowHeight", 900)
        }

        function test_setThemeStoresTheSessionChoice() {
            Theme.setTheme(ColourScheme.Bright)
            compare(Session.theme, ColourScheme.Bright)
            Theme.setTheme(ColourScheme.Dark)
            compare(Session.theme, ColourScheme.Dark)
        }

        function test_mainWindowAppliesTheSessionTheme() {
            Session.theme = ColourScheme.Dark
            var component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = component.createObject(null)
            // Applied once the window shows its pages, after its first frame.
            window.framed = true
            compare(App.themeInstance, DarkTheme)
            Session.theme = ColourScheme.Bright
            compare(App.themeInstance, BrightTheme)
            sameColour(Theme.application.contrast, "#000000", "bright")
            Session.theme = ColourScheme.HvDark
            compare(App.themeInstance, DarkTheme)
            window.destroy()
            wait(0)
            App.mainWindow = testWindow
        }

        function test_colourDefinitions_data() {
            return [
                { tag: "darkNavy", colour: ColourDefinitions.tamsel.darkNavy, value: "#1c2332" },
                { tag: "complementGreen", colour: ColourDefinitions.tamsel.complementGreen, value: "#60c3ac" },
                { tag: "yellow", colour: ColourDefinitions.constants.yellow, value: "#ffff00" },
                { tag: "vermillon", colour: ColourDefinitions.constants.vermillon, value: blend("#ff0000", blend("#ff0000", "#ffff00", 0.5), 0.5) },
                { tag: "dark_grey", colour: ColourDefinitions.constants.dark_grey, value: blend("#ffffff", "#000000", 0.25) },
                { tag: "light navyGray", colour: ColourDefinitions.variants.light.navyGray, value: blend(navyGray, "#ffffff", 0.5) },
                { tag: "dark navyGray", colour: ColourDefinitions.variants.dark.navyGray, value: blend(navyGray, "#000000", 0.75) },
                { tag: "dark darkNavy", colour: ColourDefinitions.variants.dark.darkNavy, value: "#18111e" },
                { tag: "khakiSand", colour: ColourDefinitions.application.khakiSand, value: "#bfb499" },
            ]
        }
        function test_colourDefinitions(data) {
            sameColour(data.colour, data.value, data.tag)
        }

        function test_byCssName_data() {
            return [
                { tag: "IndianRed", name: "IndianRed", value: "#cd5c5c" },
                { tag: "INDIANRED", name: "INDIANRED", value: "#cd5c5c" },
                { tag: "MediumPurple", name: "MediumPurple", value: "#9370d8" },
                { tag: "paleVioletRed", name: "paleVioletRed", value: "#d87093" },
                { tag: "RebeccaPurple", name: "RebeccaPurple", value: "#663399" },
                { tag: "aliceblue", name: "aliceblue", value: "#f0f8ff" },
                { tag: "YellowGreen", name: "YellowGreen", value: "#9acd32" },
                { tag: "unlisted", name: "tamselblue", value: false },
                { tag: "empty", name: "", value: false },
            ]
        }
        function test_byCssName(data) {
            var colour = ColourDefinitions.byCssName(data.name)
            if (data.value === false)
                compare(colour, false)
            else
                sameColour(colour, data.value, data.name)
        }

        function test_pictures_data() {
            return [ { tag: "Dark", theme: DarkTheme }, { tag: "Bright", theme: BrightTheme } ]
        }
        function test_pictures(data) {
            data.theme.setTheme()
            waitForRendering(samplePage)
            verify(TestSupport.grabToArtefact(testWindow, "Theme-" + data.tag) !== "")
        }
    }
}
