import QtQuick
import App 1.0
import ColourDefinitions 1.0
import ColourUtils 1.0
import Theme 1.0

// What the classic themes share: the order in which keys are written and the
// keys derived from others. Each theme supplies its own colours.
QtObject {
    id: classic

    property string themeName
    property real hueSaturation
    property real hueLightness

    readonly property QtObject c: ColourDefinitions.constants
    readonly property QtObject t: ColourDefinitions.tamsel

    function mix(a, b, fractionOfA) {
        return ColourUtils.interpolate(a, b, fractionOfA)
    }

    function alpha(colour, a) {
        return ColourUtils.withAlpha(colour, a)
    }

    // Successive seeds land far apart on the colour wheel.
    function generateColour(seed) {
        var hue = (seed * 0.618033988749895) % 1
        if (hue < 0)
            hue += 1
        return Qt.hsla(hue, hueSaturation, hueLightness, 1)
    }

    // The application family, as a map of key to value; link.text and
    // link.hovered.bg are written into the link object.
    function applicationColours() {
        return {}
    }

    // The theme's own component keys, written after the shared ones.
    function themeComponents() {
    }

    function setTheme() {
        App.themeInstance = classic
        Theme.setCommonAttributes()
        Theme.generateColour = generateColour
        writeApplication()
        writeComponents()
        themeComponents()
    }

    function writeApplication() {
        var a = Theme.application
        var values = applicationColours()
        for (var key in values) {
            if (key === "linkText")
                a.link.text = values[key]
            else if (key === "linkHoveredBg")
                a.link.hovered.bg = values[key]
            else
                a[key] = values[key]
        }
        a.cancel = a.alert
        a.progress = a.strong
    }

    function writeComponents() {
        var a = Theme.application
        var k = Theme.components

        k.standardtext.colour = a.text
        k.overlay.bg = a.desktopOverlay
        k.overlay.text = a.text
        k.overlay.opacity = 1
        k.errorOverlay.bg = a.desktopOverlay
        k.errorOverlay.text = a.error
        k.errorOverlay.button = a.alert

        k.spinner.head = a.indication
        k.spinner.tail = alpha(a.indication, 0.2)
        k.spinner.width = Qt.binding(function () { return Math.max(2, Theme.gutter * 0.6) })
        k.progresscircle.width = Qt.binding(function () { return Math.max(1, Theme.gutter * 0.74) })
        k.progresscircle.fg = a.indication
        k.progresscircle.bg = alpha(a.text, 0.2)

        k.tabbutton.underline.width = Qt.binding(function () { return Theme.gutter * 0.33 })
        k.tabbutton.underline.colour = a.indication
        k.tabbutton.bg = "transparent"
        k.tabbutton.text = a.text
        k.tabbutton.pressed.bg = "transparent"
        k.tabbutton.pressed.text = a.indication

        k.navButton.text = a.text
        k.navButton.bg = "transparent"
        k.navButton.hovered.text = a.indication
        k.navButton.hovered.bg = alpha(a.text, 0.1)
        k.navButton.disabled.text = alpha(a.text, 0.4)
        k.navButton.disabled.bg = "transparent"
        k.navButton.alert.text = a.alert
        k.navButton.alert.bg = "transparent"
        k.navButton.alert.hovered.text = a.alert
        k.navButton.alert.hovered.bg = alpha(a.alert, 0.15)

        k.glyph.icon = a.text
        k.glyph.bg = "transparent"
        k.glyph.hovered.icon = a.indication
        k.glyph.hovered.bg = alpha(a.text, 0.1)

        k.checkbox.unchecked.bg = "transparent"
        k.checkbox.unchecked.icon = a.text
        k.checkbox.unchecked.text = a.text
        k.checkbox.unchecked.border.colour = a.text
        k.checkbox.checked.bg = a.strong
        k.checkbox.checked.icon = Theme.contrastingColourFor(a.strong)
        k.checkbox.checked.text = a.text
        k.checkbox.checked.border.colour = a.strong
        k.checkbox.disabled.bg = "transparent"
        k.checkbox.disabled.icon = alpha(a.text, 0.4)
        k.checkbox.disabled.text = alpha(a.text, 0.4)
        k.checkbox.disabled.border.colour = alpha(a.text, 0.4)

        k.rectangle.bg = alpha(a.text, 0.08)
        k.rectangle.text = a.text
        k.rectangle.rounded.bg = k.rectangle.bg
        k.rectangle.rounded.text = a.text
        k.rectangle.rounded.radius = Qt.binding(function () { return Theme.gutter })

        k.scrollbar.path = alpha(a.text, 0.1)
        k.scrollbar.handle = alpha(a.text, 0.4)
        k.scrollbar.hovered.path = alpha(a.text, 0.15)
        k.scrollbar.hovered.handle = alpha(a.text, 0.6)
        k.scrollbar.pressed.path = alpha(a.text, 0.15)
        k.scrollbar.pressed.handle = a.indication

        var buttons = [k.titlebar.minimise, k.titlebar.maximise, k.titlebar.close]
        for (var i = 0; i < buttons.length; ++i) {
            buttons[i].bg = "transparent"
            buttons[i].icon = a.text
            buttons[i].hovered.bg = alpha(a.text, 0.15)
            buttons[i].hovered.icon = a.contrast
        }
        k.titlebar.close.hovered.bg = Qt.rgba(1, 0, 0, 0xBB / 256)
        k.titlebar.close.hovered.icon = c.white

        k.plot.bg = "transparent"
        k.plot.text = a.text
        k.plot.grid = alpha(a.text, 0.25)
        k.plot.minorGrid = alpha(a.text, 0.1)
        k.plot.mutedText = alpha(a.text, 0.6)

        k.about.text = a.text
        k.about.licenseName = a.contrast
        k.about.licenseText = alpha(a.text, 0.85)
        k.about.link = a.link.text
        k.about.scrollbar = k.scrollbar.handle
    }

    // The dialogue and notification keys from a panel colour and its text.
    function writeMessages(panel, panelText) {
        var a = Theme.application
        var d = Theme.components.errorDialogue
        var button = Theme.components.button
        d.shadow = alpha(c.black, 0.5)
        d.bg = panel
        d.title = panelText
        d.text = panelText
        d.button.bg = button.companion.bg
        d.button.text = button.companion.text
        d.button.hovered.bg = button.hovered.bg
        d.button.hovered.text = button.hovered.text
        d.emphasisedButton.bg = button.bg
        d.emphasisedButton.text = button.text
        d.emphasisedButton.hovered.bg = button.hovered.bg
        d.emphasisedButton.hovered.text = button.hovered.text
        d.dangerButton.bg = button.alert.bg
        d.dangerButton.text = button.alert.text
        d.dangerButton.hovered.bg = mix(button.alert.bg, c.white, 0.85)
        d.dangerButton.hovered.text = button.alert.text
        d.copyarea.bg = mix(panel, panelText, 0.9)
        d.copyarea.text = panelText
        d.copyarea.selectedText = alpha(a.indication, 0.4)

        var toast = Theme.components.toast
        // The error colour of the bright theme is too pale to mark a warning.
        var warning = mix(c.orange, panelText, 0.8)
        var styles = { info: a.indication, success: a.ok, warning: warning, important: a.alert }
        toast.close = panelText
        for (var style in styles) {
            var s = toast[style]
            s.bg = style === "important" ? styles[style] : panel
            s.text = style === "important" ? Theme.contrastingColourFor(styles[style]) : panelText
            s.icon = style === "important" ? s.text : styles[style]
            s.link = style === "important" ? s.text : a.link.text
            s.close = s.text
            s.border.colour = styles[style]
            s.border.width = 2
        }
        Theme.components.about.bg = panel
        Theme.components.about.shadow = d.shadow
        Theme.components.about.logo = a.tamselKestroText
    }
}
