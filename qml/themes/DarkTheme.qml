pragma Singleton
import QtQuick
import ColourDefinitions 1.0
import ColourUtils 1.0
import Theme 1.0
import "WindowOverlay.js" as WindowOverlay

// The dark classic theme.
ClassicTheme {
    themeName: "dark theme"
    hueSaturation: 0.5
    hueLightness: 0.8

    function applicationColours() {
        return {
            bg: mix(t.darkNavy, c.black, 0.75),
            windowDragHandle: mix(t.darkNavy, t.navyGray, 0.85),
            text: mix(t.navyGray, c.white, 0.5),
            strong: t.complementGreen,
            indication: t.highlightBlue,
            contrast: c.white,
            conform: c.black,
            linkText: mix(t.highlightBlue, t.darkNavy, 0.5),
            linkHoveredBg: alpha(t.fadedPlum, 0.25),
            alert: ColourDefinitions.application.coral,
            error: mix(t.sand, c.dark_red, 0.85),
            ok: mix(t.complementGreen, c.yellowgreen, 0.75),
            tamselKestroText: t.highlightBlue,
            bgLogoOpacity: 0.125,
            desktopOverlay: alpha(adjusted(WindowOverlay.dark.base), WindowOverlay.dark.opacity)
        }
    }

    function themeComponents() {
        var a = Theme.application
        var b = Theme.components.button
        b.bg = mix(t.highlightBlue, t.darkNavy, 0.42)
        b.text = c.white
        b.hovered.bg = a.strong
        b.hovered.text = c.white
        b.pressed.bg = Qt.darker(b.hovered.bg, 1.2)
        b.pressed.text = Qt.lighter(b.hovered.text, 1.2)
        b.disabled.bg = mix(c.black, a.bg, 0.75)
        b.disabled.text = Qt.rgba(157 / 255, 163 / 255, 176 / 255, 0.85)
        b.alert.bg = a.alert
        b.alert.text = ColourUtils.mostContrastingProvidedColorFor(a.alert, [a.text, b.text])
        b.attention.bg = a.error
        b.attention.text = ColourUtils.mostContrastingProvidedColorFor(a.error, [a.text, b.text])
        b.companion.bg = mix(b.bg, t.navyGray, 0.5)
        b.companion.text = b.text
        writeMessages(mix(t.darkNavy, a.bg, 0.5), a.text)
    }
}
