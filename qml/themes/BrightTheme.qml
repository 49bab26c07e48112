pragma Singleton
import QtQuick
import ColourDefinitions 1.0
import ColourUtils 1.0
import Theme 1.0
import "WindowOverlay.js" as WindowOverlay

// The bright classic theme.
ClassicTheme {
    themeName: "bright theme"
    hueSaturation: 0.7
    hueLightness: 0.33

    function applicationColours() {
        return {
            bg: mix(t.navyGray, c.white, 0.35),
            windowDragHandle: mix(t.highlightBlue, c.white, 0.75),
            text: t.darkNavy,
            strong: t.complementGreen,
            indication: t.highlightBlue,
            contrast: c.black,
            conform: c.white,
            linkText: mix(c.blue, t.darkNavy, 0.5),
            linkHoveredBg: alpha(t.darkNavy, 0.15),
            alert: ColourDefinitions.application.coral,
            error: mix(t.sand, c.white, 0.85),
            ok: mix(t.complementGreen, c.green, 0.75),
            tamselKestroText: t.highlightBlue,
            bgLogoOpacity: 0.1,
            desktopOverlay: alpha(adjusted(WindowOverlay.bright.base), WindowOverlay.bright.opacity)
        }
    }

    function themeComponents() {
        var a = Theme.application
        var b = Theme.components.button
        b.bg = t.highlightBlue
        b.text = c.white
        b.hovered.bg = mix(t.highlightBlue, t.darkNavy, 0.75)
        b.hovered.text = c.white
        b.pressed.bg = Qt.darker(b.hovered.bg, 1.2)
        b.pressed.text = b.hovered.text
        b.disabled.bg = mix(t.navyGray, a.bg, 0.5)
        b.disabled.text = alpha(c.white, 0.85)
        b.alert.bg = a.alert
        b.alert.text = ColourUtils.mostContrastingProvidedColorFor(a.alert, [a.text, b.text])
        b.attention.bg = a.error
        b.attention.text = ColourUtils.mostContrastingProvidedColorFor(a.error, [a.text, b.text])
        b.companion.bg = mix(b.bg, t.navyGray, 0.5)
        b.companion.text = b.text
        writeMessages(mix(c.white, a.bg, 0.6), a.text)
    }
}
