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

    // A colour through the colour-vision adjustment.
    function adjusted(colour) {
        return ColourDefinitions.b(colour)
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
        writeKeys(familyValues())
    }

    // Writes [key path, value] rows into the theme tree.
    function writeKeys(rows) {
        for (var i = 0; i < rows.length; ++i) {
            var path = rows[i][0].split(".")
            var target = Theme
            for (var j = 0; j < path.length - 1; ++j)
                target = target[path[j]]
            target[path[path.length - 1]] = rows[i][1]
        }
    }

    function bound(f) {
        return Qt.binding(f)
    }

    // The families beyond buttons, dialogues and notifications, from the
    // application colours just written.
    function familyValues() {
        var a = Theme.application
        var k = Theme.components
        var clear = "transparent"
        var faint = alpha(a.text, 0.1)
        var muted = alpha(a.text, 0.6)
        var dimmed = alpha(a.text, 0.4)
        var panel = mix(a.bg, a.text, 0.92)
        var raised = mix(a.bg, a.text, 0.84)
        var onStrong = Theme.contrastingColourFor(a.strong)
        var onIndication = Theme.contrastingColourFor(a.indication)
        var shadow = alpha(c.black, 0.4)
        var thin = bound(function () { return Math.max(1, Theme.gutter / 4) })
        return [
            ["components.moreindicator.icon.fg", a.text], ["components.moreindicator.icon.bg", clear],
            ["components.moreindicator.icon.hovered.fg", a.indication], ["components.moreindicator.icon.hovered.bg", faint],
            ["components.moreindicator.dots.fg", muted], ["components.moreindicator.dots.bg", clear],
            ["components.moreindicator.dots.hovered.fg", a.indication], ["components.moreindicator.dots.hovered.bg", clear],
            ["components.labeledcheckbox.checkbox", a.strong], ["components.labeledcheckbox.text.colour", a.text],
            ["components.labeledcheckbox.text.pixelSize", bound(function () { return Theme.textSize.normal })],
            ["components.labeledcheckbox.text.family", bound(function () { return Theme.font.regular })],
            ["components.popupmenu.bg", panel], ["components.popupmenu.text", a.text],
            ["components.popupmenu.bg_1", panel], ["components.popupmenu.bg_2", raised],
            ["components.popupmenu.disabledText", dimmed], ["components.popupmenu.divider", faint],
            ["components.popupmenu.button", a.text], ["components.popupmenu.expandedButton", a.indication],
            ["components.popupmenu.buttonHover", a.contrast], ["components.popupmenu.buttonHoverBg", alpha(a.indication, 0.3)],
            ["components.popupmenu.label.bg", raised], ["components.popupmenu.label.text", muted],
            ["components.popupmenu.shadow.colour", shadow],
            ["components.popupmenu.shadow.width", bound(function () { return Theme.gutter })],
            ["components.dropdown.bg", panel], ["components.dropdown.text", a.text], ["components.dropdown.icon", a.text],
            ["components.dropdown.border.colour", faint], ["components.dropdown.border.width", 1],
            ["components.dropdown.highlighted.bg", alpha(a.indication, 0.3)], ["components.dropdown.highlighted.text", a.contrast],
            ["components.dropdown.highlighted.icon", a.contrast],
            ["components.spinbox.bg", panel], ["components.spinbox.text", a.text], ["components.spinbox.title", muted],
            ["components.spinbox.radius", bound(function () { return Theme.presets.buttonRadius })],
            ["components.help.bg", panel], ["components.help.text", a.text], ["components.help.icon", a.indication],
            ["components.help.link", a.link.text], ["components.help.border.colour", faint],
            ["components.help.header", a.contrast], ["components.help.graphics", a.indication], ["components.help.shadow", shadow],
            ["components.navbar.hoverArea.bg", faint], ["components.navbar.hoverArea.text", a.contrast],
            ["components.navbar.station.current", a.indication], ["components.navbar.station.available", a.text],
            ["components.navbar.station.unavailable", dimmed],
            ["components.navbar.menu.text", a.text], ["components.navbar.menu.selected.bg", alpha(a.indication, 0.2)],
            ["components.navbar.menu.selected.text", a.contrast],
            ["components.navbar.submenu.bg", panel], ["components.navbar.submenu.text", a.text],
            ["components.navbar.submenu.breadcrumbNode.bg", a.indication], ["components.navbar.submenu.breadcrumbNode.text", onIndication],
            ["components.navbar.submenu.highlightedNode.bg", a.strong], ["components.navbar.submenu.highlightedNode.text", onStrong],
            ["components.navbar.submenu.regularNode.bg", raised], ["components.navbar.submenu.regularNode.text", a.text],
            ["components.navbar.submenu.undecided.bg", clear], ["components.navbar.submenu.undecided.text", dimmed],
            ["components.props.model.zebra_1", mix(a.bg, a.text, 0.55)], ["components.props.model.zebra_2", mix(a.bg, a.text, 0.4)],
            ["components.props.model.zebraThickness", bound(function () { return Theme.gutter / 3 })],
            ["components.props.furniture.bg", mix(a.bg, a.text, 0.75)], ["components.props.furniture.border.colour", muted],
            ["components.props.scaling.chair_tight", 0.645], ["components.props.scaling.sofa_focused", 0.95],
            ["components.props.scaling.sofa_wide", 0.95], ["components.props.scaling.studio", 0.33],
            ["components.props.scaling.auditorium_small", 0.8], ["components.props.scaling.auditorium_large", 0.95],
            ["components.props.scaling.stage_small", 0.9], ["components.props.scaling.stage_large", 0.8],
            ["components.props.home.overlay", alpha(a.bg, 0.3)],
            ["components.props.studio.solidMannequin", muted], ["components.props.studio.chair.bg", raised],
            ["components.props.studio.desk.bg", raised], ["components.props.studio.desk.front", mix(a.bg, a.text, 0.7)],
            ["components.props.studio.desk.top", mix(a.bg, a.text, 0.6)], ["components.props.studio.desk.insides", panel],
            ["components.props.studio.mixer.bg", mix(a.bg, a.text, 0.6)], ["components.props.studio.screen.bg", c.dark_grey],
            ["components.props.studio.mouse.bg", muted], ["components.props.studio.monitors.bg", mix(a.bg, a.text, 0.7)],
            ["components.props.studio.monitors.side", mix(a.bg, a.text, 0.8)],
            ["components.props.auditorium.overlay", alpha(a.bg, 0.3)],
            ["components.props.auditorium.classroom.stage", raised], ["components.props.auditorium.classroom.chairs", muted],
            ["components.props.auditorium.classroom.guides_col_1", alpha(a.indication, 0.5)],
            ["components.props.auditorium.classroom.guides_col_2", alpha(a.strong, 0.5)],
            ["components.props.auditorium.classroom.guides_rulers", dimmed],
            ["components.props.auditorium.classroom.guides_rulerWidth", 1],
            ["components.props.auditorium.theatre.overlay.colour", alpha(a.bg, 0.3)],
            ["components.props.stage.overlay", alpha(a.bg, 0.3)],
            ["components.sidebar.bg", panel], ["components.sidebar.collapsedBg", raised], ["components.sidebar.text", a.text],
            ["components.sidebar.header", a.contrast], ["components.sidebar.label", muted], ["components.sidebar.divider", faint],
            ["components.sidebar.shadow", shadow], ["components.sidebar.toggleHandle", a.text],
            ["components.sidebar.info.minimisedIcon.icon", a.text], ["components.sidebar.info.minimisedIcon.hovered.icon", a.indication],
            ["components.sidebar.info.hoverText.bg", raised], ["components.sidebar.info.hoverText.text", a.text],
            ["components.sidebar.speakers.bg", raised], ["components.sidebar.speakers.text", a.text],
            ["components.sidebar.speakers.radius", bound(function () { return Theme.gutter / 2 })],
            ["components.sidebar.speakers.overlay.bg", alpha(a.bg, 0.5)],
            ["components.sidebar.speakers.item.bg", panel], ["components.sidebar.speakers.item.text", a.text],
            ["components.sidebar.speakers.item.hovered.bg", raised], ["components.sidebar.speakers.item.hovered.text", a.contrast],
            ["components.sidebar.speakers.item.header.bg", raised], ["components.sidebar.speakers.item.header.text", a.contrast],
            ["components.sidebar.speakers.fullitem.bg", panel], ["components.sidebar.speakers.fullitem.text", a.text],
            ["components.sidebar.speakers.fullitem.hovered.bg", raised], ["components.sidebar.speakers.fullitem.hovered.text", a.contrast],
            ["components.sidebar.speakers.typeselection.bg", panel], ["components.sidebar.speakers.typeselection.text", a.text],
            ["components.sidebar.speakers.typeselection.item.bg", raised], ["components.sidebar.speakers.typeselection.item.text", a.text],
            ["components.sidebar.speakers.typeselection.item.hovered.bg", alpha(a.indication, 0.3)],
            ["components.sidebar.speakers.typeselection.item.hovered.text", a.contrast],
            ["components.sidebar.speakers.expandarea.bg", raised], ["components.sidebar.speakers.expandarea.opacity", 0.6],
            ["components.sidebar.speakers.expandarea.hovered.bg", raised], ["components.sidebar.speakers.expandarea.hovered.opacity", 1],
            ["components.sidebar.filter.bg", clear], ["components.sidebar.filter.text", a.text],
            ["components.sidebar.filter.selected.bg", alpha(a.indication, 0.3)], ["components.sidebar.filter.selected.text", a.contrast],
            ["components.sidebar.filter.hover.bg", faint], ["components.sidebar.filter.hover.text", a.contrast],
            ["components.sidebar.filter.hoverSelected.bg", alpha(a.indication, 0.45)], ["components.sidebar.filter.hoverSelected.text", a.contrast],
            ["components.sidebar.filter.checkbox.unchecked.border.colour", a.text], ["components.sidebar.filter.checkbox.unchecked.bg", clear],
            ["components.sidebar.filter.checkbox.checked.bg", a.strong], ["components.sidebar.filter.checkbox.checked.icon", onStrong],
            ["components.sidebar.filter.checkbox.hover.border.colour", a.indication], ["components.sidebar.filter.checkbox.hover.bg", faint],
            ["components.sidebar.filter.checkbox.hoverchecked.bg", mix(a.strong, a.contrast, 0.8)],
            ["components.sidebar.filter.checkbox.hoverchecked.icon", onStrong],
            ["components.sidebar.filter.tag.bg", raised], ["components.sidebar.filter.tag.text", a.text],
            ["components.sidebar.filter.tag.textSize", bound(function () { return Theme.textSize.small })],
            ["components.sidebar.filter.tag.padding.vertical", bound(function () { return Theme.gutter / 4 })],
            ["components.sidebar.filter.tag.padding.horisontal", bound(function () { return Theme.gutter / 2 })],
            ["components.sidebar.filter.tag.tech.bg", alpha(a.indication, 0.3)], ["components.sidebar.filter.tag.tech.text", a.contrast],
            ["components.sidebar.filter.tag.tech.textSize", bound(function () { return Theme.textSize.tiny })],
            ["components.sidebar.filter.tag.tech.padding.vertical", bound(function () { return Theme.gutter / 4 })],
            ["components.sidebar.filter.tag.tech.padding.horisontal", bound(function () { return Theme.gutter / 2 })],
            ["components.sidebar.filter.erase.icon", muted], ["components.sidebar.filter.erase.bg", clear],
            ["components.sidebar.filter.erase.hovered.icon", a.alert], ["components.sidebar.filter.erase.hovered.bg", faint],
            ["components.fractionslider.textSize", bound(function () { return Theme.textSize.small })],
            ["components.fractionslider.level.regular", a.strong], ["components.fractionslider.level.alert", a.alert],
            ["components.fractionslider.track.regular", faint], ["components.fractionslider.track.alert", alpha(a.alert, 0.3)],
            ["components.fractionslider.track.disabled", alpha(a.text, 0.05)],
            ["components.fractionslider.handle.bg", a.text], ["components.fractionslider.handle.border.colour", a.bg],
            ["components.fractionslider.handle.hovered.bg", a.contrast], ["components.fractionslider.handle.hovered.border.colour", a.indication],
            ["components.fractionslider.handle.loud.bg", a.alert], ["components.fractionslider.handle.loud.border.colour", a.bg],
            ["components.fractionslider.handle.loud.hovered.bg", mix(a.alert, a.contrast, 0.8)],
            ["components.fractionslider.handle.loud.hovered.border.colour", a.alert],
            ["components.fractionslider.handle.label.textSize", bound(function () { return Theme.textSize.subsmall })],
            ["components.fractionslider.handle.label.active.text", a.text],
            ["components.fractionslider.handle.label.active.hovered.text", a.contrast],
            ["components.fractionslider.handle.label.inactive.text", dimmed],
            ["components.fractionslider.handle.label.inactive.hovered.text", a.text],
            ["components.fractionslider.handle.label.selection.bg", alpha(a.indication, 0.4)],
            ["components.fractionslider.handle.label.selection.text", a.contrast],
            ["components.levelmeter.valueLabel", a.text],
            ["components.levelmeter.notch.low", muted], ["components.levelmeter.notch.mid", a.text],
            ["components.levelmeter.notch.high", a.alert],
            ["components.levelmeter.level.low", a.ok], ["components.levelmeter.level.mid", a.strong],
            ["components.levelmeter.level.high", a.alert],
            ["components.dropoptions.bg", panel], ["components.dropoptions.text", a.text],
            ["components.dropoptions.radius", bound(function () { return Theme.gutter / 2 })],
            ["components.dropoptions.spacing", bound(function () { return Theme.gutter / 2 })],
            ["components.dropoptions.option.bg", raised], ["components.dropoptions.option.text", a.text],
            ["components.dropoptions.option.hovered.bg", faint], ["components.dropoptions.option.hovered.text", a.contrast],
            ["components.dropoptions.option.disabled.bg", clear], ["components.dropoptions.option.disabled.text", dimmed],
            ["components.dropoptions.option.selected.bg", a.indication], ["components.dropoptions.option.selected.text", onIndication],
            ["components.dropoptions.option.selected.hovered.bg", mix(a.indication, a.contrast, 0.8)],
            ["components.dropoptions.option.selected.hovered.text", onIndication],
            ["components.dropoptions.option.unfocused.bg", raised], ["components.dropoptions.option.unfocused.text", muted],
            ["components.dropoptions.option.unfocused.hovered.bg", faint], ["components.dropoptions.option.unfocused.hovered.text", a.text],
            ["components.dropoptions.option.focused.bg", raised], ["components.dropoptions.option.focused.text", a.text],
            ["components.dropoptions.option.focused.border.colour", a.indication],
            ["components.dropoptions.option.focused.hovered.bg", faint], ["components.dropoptions.option.focused.hovered.text", a.contrast],

            ["views.login.logo", a.tamselKestroText], ["views.login.title", a.contrast], ["views.login.text", a.text],
            ["views.login.selection", alpha(a.indication, 0.4)], ["views.login.instruction", muted],
            ["views.login.instructionBold", false],
            ["views.selectDevice.logo", a.tamselKestroText], ["views.selectDevice.text", a.text],
            ["views.selectDevice.deviceBox", panel], ["views.selectDevice.deviceName", a.text],
            ["views.selectDevice.deviceNameHover", a.contrast], ["views.selectDevice.hoverBox", raised],
            ["views.selectDevice.rescanSpinner", a.indication],
            ["views.selectDevice.ip.bg", panel], ["views.selectDevice.ip.text", a.text],
            ["views.selectDevice.ip.inputfield.bg", clear], ["views.selectDevice.ip.inputfield.text", a.contrast],
            ["views.selectDevice.ip.inputfield.selection", alpha(a.indication, 0.4)],
            ["views.selectDevice.ip.inputfield.underline", a.indication],
            ["views.selRecDev.groupUnderline.border.colour", faint], ["views.selRecDev.groupUnderline.text", muted],
            ["views.selRecDev.channelButton.bg", raised], ["views.selRecDev.channelButton.text", a.text],
            ["views.selRecDev.device.bg", panel], ["views.selRecDev.device.text", a.text], ["views.selRecDev.device.icon", a.text],
            ["views.selRecDev.hover.bg", raised], ["views.selRecDev.hover.text", a.contrast], ["views.selRecDev.hover.icon", a.contrast],
            ["views.selRecDev.selected.bg", alpha(a.indication, 0.3)], ["views.selRecDev.selected.text", a.contrast],
            ["views.selRecDev.selected.icon", a.indication], ["views.selRecDev.selected.border.colour", a.indication],
            ["views.selRecDev.hoverSelected.bg", alpha(a.indication, 0.45)], ["views.selRecDev.hoverSelected.text", a.contrast],
            ["views.selRecDev.hoverSelected.icon", a.indication], ["views.selRecDev.hoverSelected.border.colour", a.indication],
            ["views.selRecDev.calib.bg", panel], ["views.selRecDev.calib.text", a.text],
            ["views.selRecDev.calib.parentHover.bg", raised], ["views.selRecDev.calib.parentHover.text", a.text],
            ["views.selRecDev.calib.parentHover.gridline", muted],
            ["views.selRecDev.calib.hover.bg", raised], ["views.selRecDev.calib.hover.text", a.contrast],
            ["views.selRecDev.calib.gridText", muted], ["views.selRecDev.calib.gridline", faint],
            ["views.selRecDev.calib.gridlineSelected", a.indication], ["views.selRecDev.calib.gridLineHovered", dimmed],
            ["views.selArr.textPanel", alpha(panel, 0.9)],
            ["views.volcal.micLevel", a.strong], ["views.volcal.control.label", a.text],
            ["views.volcal.control.icons.top", a.text], ["views.volcal.control.icons.bottom", muted],
            ["views.volcal.control.levelmeter.extraWidth", bound(function () { return Theme.gutter })],
            ["views.volcal.control.levelmeter.refline", a.contrast],
            ["views.volcal.channel.separator", faint],
            ["views.volcal.channel.speaker.active.icon", a.indication], ["views.volcal.channel.speaker.active.bg", clear],
            ["views.volcal.channel.speaker.inactive.icon", dimmed], ["views.volcal.channel.speaker.inactive.bg", clear],
            ["views.volcal.channel.noise.play.icon", a.text], ["views.volcal.channel.noise.play.hovered.icon", a.strong],
            ["views.volcal.channel.noise.stop.icon", a.text], ["views.volcal.channel.noise.stop.hovered.icon", a.alert],
            ["views.measurement.position.unmeasured.bg", panel], ["views.measurement.position.unmeasured.text", a.text],
            ["views.measurement.position.unmeasured.border.colour", muted],
            ["views.measurement.position.measured.bg", a.strong], ["views.measurement.position.measured.text", onStrong],
            ["views.measurement.position.measured.border.colour", a.strong],
            ["views.measurement.position.bad_measurement.bg", a.alert],
            ["views.measurement.position.bad_measurement.text", Theme.contrastingColourFor(a.alert)],
            ["views.measurement.position.bad_measurement.border.colour", a.alert],
            ["views.measurement.position.imprecisionWarning.bg", a.error],
            ["views.measurement.position.imprecisionWarning.text", Theme.contrastingColourFor(a.error)],
            ["views.measurement.position.imprecisionWarning.border.colour", a.error],
            ["views.measurement.position.selected.bg", a.indication], ["views.measurement.position.selected.text", onIndication],
            ["views.measurement.position.selected.border.colour", a.contrast],
            ["views.measurement.position.hovered.bg", raised], ["views.measurement.position.hovered.text", a.contrast],
            ["views.measurement.position.hovered.border.colour", a.indication],
            ["views.measurement.position.hovered.lines", a.indication],
            ["views.measurement.position.unmeasured.border.width", thin],
            ["views.measurement.position.measured.border.width", thin],
            ["views.measurement.position.bad_measurement.border.width", thin],
            ["views.measurement.position.imprecisionWarning.border.width", thin],
            ["views.measurement.position.selected.border.width", thin],
            ["views.measurement.position.hovered.border.width", thin],
            ["views.measurement.position.label", a.text],
            ["views.measurement.position.mobile.overlay", alpha(a.bg, 0.6)], ["views.measurement.position.mobile.enabled", a.text],
            ["views.measurement.position.mobile.disabled", dimmed], ["views.measurement.position.mobile.disabledBorder", faint],
            ["views.measurement.plot.grid", alpha(a.text, 0.25)], ["views.measurement.plot.text", a.text],
            ["views.measurement.plot.mutedLine", dimmed], ["views.measurement.plot.hlBlendFactor", 0.5],
            ["views.measurement.waveform.bg", panel], ["views.measurement.waveform.signal", a.indication],
            ["views.measurement.waveform.axis", muted], ["views.measurement.waveform.axisThickness", 1],
            ["views.measurement.waveform.channel.text", a.text], ["views.measurement.waveform.channel.icon", a.text],
            ["views.measurement.waveform.channel.current.text", a.contrast], ["views.measurement.waveform.channel.current.icon", a.indication],
            ["views.measurement.delay.timer.fg", a.indication], ["views.measurement.delay.timer.bg", faint],
            ["views.filterdesign.highlight", a.indication],
            ["views.filterdesign.progress.bg", faint], ["views.filterdesign.progress.fg", a.strong],
            ["views.filterdesign.snapshot.bg", panel], ["views.filterdesign.snapshot.text", a.text], ["views.filterdesign.snapshot.icon", a.text],
            ["views.filterdesign.snapshot.icons.edit.icon", muted], ["views.filterdesign.snapshot.icons.edit.hovered.icon", a.indication],
            ["views.filterdesign.snapshot.icons.remove.icon", muted], ["views.filterdesign.snapshot.icons.remove.hovered.icon", a.alert],
            ["views.filterdesign.snapshot.hovered.bg", raised], ["views.filterdesign.snapshot.hovered.text", a.contrast],
            ["views.filterdesign.snapshot.hovered.icon", a.contrast],
            ["views.filterdesign.snapshot.disabled.bg", panel], ["views.filterdesign.snapshot.disabled.text", dimmed],
            ["views.filterdesign.snapshot.disabled.icon", dimmed],
            ["views.filterdesign.sidebar.pointsColumnBg", panel], ["views.filterdesign.sidebar.shelvesColumnBg", raised],
            ["views.filterdesign.sidebar.scrollButton.icon", a.text], ["views.filterdesign.sidebar.scrollButton.hovered.bg", faint],
            ["views.filterdesign.sidebar.scrollButton.hovered.icon", a.indication],
            ["views.filterdesign.group.bg", panel], ["views.filterdesign.group.text", a.text], ["views.filterdesign.group.icon", a.text],
            ["views.filterdesign.group.bgBlend", 0.5], ["views.filterdesign.group.dragTarget", alpha(a.indication, 0.4)],
            ["views.filterdesign.group.hovered.bg", raised], ["views.filterdesign.group.hovered.text", a.contrast],
            ["views.filterdesign.group.selected.bg", alpha(a.indication, 0.3)], ["views.filterdesign.group.selected.text", a.contrast],
            ["views.filterdesign.group.selected.hovered.bg", alpha(a.indication, 0.45)],
            ["views.filterdesign.group.selected.hovered.text", a.contrast],
            ["views.filterdesign.group.cb_points.unchecked.border.colour", a.text],
            ["views.filterdesign.group.cb_points.checked.bg", a.strong], ["views.filterdesign.group.cb_points.checked.icon", onStrong],
            ["views.filterdesign.group.cb_points.disabled.border.colour", dimmed],
            ["views.filterdesign.group.cb_shelves.unchecked.border.colour", a.text],
            ["views.filterdesign.group.cb_shelves.checked.bg", a.indication],
            ["views.filterdesign.group.cb_shelves.checked.icon", onIndication],
            ["views.filterdesign.group.cb_shelves.disabled.border.colour", dimmed],
            ["views.filterdesign.channel.bg", panel], ["views.filterdesign.channel.text", a.text],
            ["views.filterdesign.channel.indicator", a.indication],
            ["views.filterdesign.channel.hovered.bg", raised], ["views.filterdesign.channel.hovered.text", a.contrast],
            ["views.filterdesign.channel.dragged.bg", alpha(a.indication, 0.3)], ["views.filterdesign.channel.dragged.text", a.contrast],
            ["views.filterdesign.channel.dragged.origin", faint],
            ["views.filterdesign.channel.selected.bg", alpha(a.indication, 0.3)], ["views.filterdesign.channel.selected.text", a.contrast],
            ["views.filterdesign.channel.selectedAndHovered.bg", alpha(a.indication, 0.45)],
            ["views.filterdesign.channel.selectedAndHovered.text", a.contrast],
            ["views.filterdesign.plot.bg", clear], ["views.filterdesign.plot.grid", alpha(a.text, 0.25)],
            ["views.filterdesign.plot.minorGrid", faint], ["views.filterdesign.plot.text", a.text],
            ["views.filterdesign.plot.mutedText", muted], ["views.filterdesign.plot.mutedLine", dimmed],
            ["views.filterdesign.plot.curtain", alpha(a.bg, 0.6)], ["views.filterdesign.plot.hzBold", false],
            ["views.filterdesign.plot.crossoverFreqWarn", a.alert],
            ["views.filterdesign.shelves.midline.colour", dimmed], ["views.filterdesign.shelves.midline.width", 1],
            ["views.filterdesign.shelves.handle.colour", a.indication], ["views.filterdesign.shelves.handle.lineThickness", 3],
            ["views.filterdesign.shelves.handle.range.width", bound(function () { return Theme.gutter })],
            ["views.filterdesign.shelves.handle.text.colour", a.text],
            ["views.filterdesign.shelves.handle.text.size", bound(function () { return Theme.textSize.small })],
            ["views.filterdesign.controlpoint.bg", a.indication], ["views.filterdesign.controlpoint.disabled", dimmed],
            ["views.filterdesign.options.bg", panel], ["views.filterdesign.options.labels", muted],
            ["views.filterdesign.options.spreadBg", raised],
            ["views.filterdesign.showfilters.option.bg", panel], ["views.filterdesign.showfilters.option.text", a.text],
            ["views.filterdesign.showfilters.channels.bg", panel], ["views.filterdesign.showfilters.channels.text", a.text],
            ["views.filterdesign.showfilters.channels.selected.bg", alpha(a.indication, 0.3)],
            ["views.filterdesign.showfilters.channels.selected.text", a.contrast],
            ["views.filterdesign.showfilters.channels.selected.hovered.bg", alpha(a.indication, 0.45)],
            ["views.filterdesign.showfilters.channels.selected.hovered.text", a.contrast],
            ["views.filterdesign.showfilters.channels.hovered.bg", raised],
            ["views.filterdesign.showfilters.channels.hovered.text", a.contrast],
            ["views.filterdesign.showfilters.lines.colour", muted], ["views.filterdesign.showfilters.lines.thickness", 1.25],
            ["views.filterdesign.showfilters.lines.selected.colour", a.indication],
            ["views.filterdesign.showfilters.lines.selected.thickness", 5],
            ["views.filterdesign.showfilters.lines.hovered.colour", a.text],
            ["views.filterdesign.showfilters.lines.hovered.thickness", 2.5],
            ["views.filterdesign.impulse.separateTint1", alpha(a.indication, 0.15)],
            ["views.filterdesign.impulse.separateTint2", alpha(a.strong, 0.15)],
            ["views.filterdesign.impulse.separateGrid1", alpha(a.indication, 0.4)],
            ["views.filterdesign.impulse.separateGrid2", alpha(a.strong, 0.4)],
            ["views.filterdesign.impulse.coordinatesBg", alpha(panel, 0.9)],
            ["views.filterdesign.inputfield.selection", alpha(a.indication, 0.4)],
            ["views.filterdesign.inputfield.selectedText", a.contrast],
            ["views.filterdesign.crossterms.used.icon", a.indication], ["views.filterdesign.crossterms.used.bg", clear],
            ["views.filterdesign.crossterms.unused.bg", clear], ["views.filterdesign.crossterms.unused.text", dimmed],
            ["views.filterdesign.crossterms.infobox.bg", raised], ["views.filterdesign.crossterms.infobox.text", a.text],
            ["views.basscontrol.activeLabel", a.contrast], ["views.basscontrol.inactiveLabel", dimmed],
            ["views.basscontrol.groupLabel", muted],
            ["views.basscontrol.plot.grid", alpha(a.text, 0.25)], ["views.basscontrol.plot.minorGrid", faint],
            ["views.basscontrol.disabled.bg", panel], ["views.basscontrol.disabled.text", dimmed],
            ["views.basscontrol.enabled.bg", raised], ["views.basscontrol.enabled.text", a.text],
            ["views.basscontrol.selected.bg", alpha(a.indication, 0.3)], ["views.basscontrol.selected.text", a.contrast],
            ["views.basscontrol.disabled.radius", bound(function () { return Theme.gutter / 2 })],
            ["views.basscontrol.enabled.radius", bound(function () { return Theme.gutter / 2 })],
            ["views.basscontrol.selected.radius", bound(function () { return Theme.gutter / 2 })],
            ["views.basscontrol.mode.disabled.listbox.bg", panel], ["views.basscontrol.mode.disabled.listbox.text", dimmed],
            ["views.basscontrol.mode.disabled.listbox.padding", bound(function () { return Theme.gutter / 2 })],
            ["views.basscontrol.mode.disabled.regularItem.text", dimmed],
            ["views.basscontrol.mode.disabled.linkItem.text", dimmed],
            ["views.basscontrol.mode.disabled.disabledItem.text", alpha(a.text, 0.25)],
            ["views.basscontrol.mode.disabled.selectedItem.text", muted],
            ["views.basscontrol.mode.enabled.listbox.bg", panel], ["views.basscontrol.mode.enabled.listbox.text", a.text],
            ["views.basscontrol.mode.enabled.listbox.padding", bound(function () { return Theme.gutter / 2 })],
            ["views.basscontrol.mode.enabled.spacer.bg", faint],
            ["views.basscontrol.mode.enabled.regularItem.text", a.text],
            ["views.basscontrol.mode.enabled.regularItem.hovered.bg", faint],
            ["views.basscontrol.mode.enabled.regularItem.hovered.text", a.contrast],
            ["views.basscontrol.mode.enabled.linkItem.text", a.link.text],
            ["views.basscontrol.mode.enabled.linkItem.hovered.text", a.indication],
            ["views.basscontrol.mode.enabled.disabledItem.text", dimmed],
            ["views.basscontrol.mode.enabled.selectedItem.bg", alpha(a.indication, 0.3)],
            ["views.basscontrol.mode.enabled.selectedItem.text", a.contrast],
            ["views.basscontrol.mode.enabled.selectedItem.hovered.bg", alpha(a.indication, 0.45)],
            ["views.basscontrol.mode.enabled.selectedItem.hovered.text", a.contrast],
            ["views.basscontrol.bassGroup.bg", panel], ["views.basscontrol.bassGroup.text", a.text],
            ["views.basscontrol.bassGroup.selected.bg", alpha(a.indication, 0.3)],
            ["views.basscontrol.bassGroup.selected.text", a.contrast],
            ["views.basscontrol.bassGroup.channel.bg", raised], ["views.basscontrol.bassGroup.channel.text", a.text],
            ["views.basscontrol.managedGroup.bg", panel], ["views.basscontrol.managedGroup.text", a.text],
            ["views.basscontrol.managedGroup.selected.bg", alpha(a.strong, 0.3)],
            ["views.basscontrol.managedGroup.selected.text", a.contrast],
            ["views.basscontrol.managedGroup.channel.bg", raised], ["views.basscontrol.managedGroup.channel.text", a.text],
            ["views.basscontrol.commonCrossover.bassArea", alpha(a.indication, 0.15)],
            ["views.basscontrol.commonCrossover.outsideBassArea", alpha(a.text, 0.05)],
            ["views.basscontrol.commonCrossover.bar.fg", a.indication], ["views.basscontrol.commonCrossover.bar.border", a.contrast],
            ["views.basscontrol.commonCrossover.slopeCurves.discreet.colour", dimmed],
            ["views.basscontrol.commonCrossover.slopeCurves.discreet.thickness", 1],
            ["views.basscontrol.commonCrossover.slopeCurves.hovered.colour", a.indication],
            ["views.basscontrol.commonCrossover.slopeCurves.hovered.thickness", 2],
            ["views.basscontrol.commonCrossover.enabled.bg", raised], ["views.basscontrol.commonCrossover.enabled.text", a.text],
            ["views.basscontrol.commonCrossover.enabled.editing.bg", alpha(a.indication, 0.3)],
            ["views.basscontrol.commonCrossover.enabled.editing.text", a.contrast],
            ["views.basscontrol.commonCrossover.disabled.bg", panel], ["views.basscontrol.commonCrossover.disabled.text", dimmed],
            ["views.basscontrol.override.enabled.knob.bg", a.contrast], ["views.basscontrol.override.enabled.knob.hovered.bg", a.indication],
            ["views.basscontrol.override.enabled.trough.bg", a.strong],
            ["views.basscontrol.override.enabled.trough.hovered.bg", mix(a.strong, a.contrast, 0.8)],
            ["views.basscontrol.override.disabled.knob.bg", muted], ["views.basscontrol.override.disabled.knob.hovered.bg", a.text],
            ["views.basscontrol.override.disabled.trough.bg", faint],
            ["views.basscontrol.override.disabled.trough.hovered.bg", alpha(a.text, 0.2)],
            ["views.basscontrol.progress.bg", faint], ["views.basscontrol.progress.fg", a.strong],
            ["views.basscontrol.progress.text", a.text], ["views.basscontrol.progress.mutedText", muted],
            ["views.basscontrol.progress.checkmark", a.ok],
            ["views.veltra.plot.supportrange.active.bg", alpha(a.indication, 0.6)],
            ["views.veltra.plot.supportrange.inactive.bg", faint],
            ["views.veltra.plot.supportrange.range.bg", alpha(a.indication, 0.2)],
            ["views.veltra.plot.supportrange.hovered.active.bg", a.indication],
            ["views.veltra.plot.supportrange.hovered.inactive.bg", alpha(a.text, 0.2)],
            ["views.veltra.plot.supportrange.hovered.range.bg", alpha(a.indication, 0.3)],
            ["views.veltra.expand.bg", panel], ["views.veltra.expand.text", a.text], ["views.veltra.expand.icon", a.text],
            ["views.veltra.expand.hovered.bg", raised], ["views.veltra.expand.hovered.text", a.contrast],
            ["views.veltra.expand.hovered.icon", a.indication],
            ["views.veltra.settingspanel.panel.bg", panel], ["views.veltra.settingspanel.separator", faint],
            ["views.veltra.settingspanel.reset.bg", Theme.components.button.companion.bg],
            ["views.veltra.settingspanel.reset.text", Theme.components.button.companion.text],
            ["views.veltra.settingspanel.reset.hovered.bg", Theme.components.button.hovered.bg],
            ["views.veltra.settingspanel.reset.hovered.text", Theme.components.button.hovered.text],
            ["views.veltra.settingspanel.header.bg", raised], ["views.veltra.settingspanel.header.text", a.text],
            ["views.veltra.settingspanel.header.brightText", a.contrast],
            ["views.veltra.settingspanel.numberfield.bg", raised], ["views.veltra.settingspanel.numberfield.text", a.text],
            ["views.veltra.settingspanel.numberfield.hovered.bg", faint],
            ["views.veltra.settingspanel.numberfield.hovered.text", a.contrast],
            ["views.veltra.settingspanel.numberfield.disabled.bg", clear],
            ["views.veltra.settingspanel.numberfield.disabled.text", dimmed],
            ["views.veltra.settingspanel.numberfield.disabled.hovered.bg", clear],
            ["views.veltra.settingspanel.numberfield.disabled.hovered.text", dimmed],
            ["views.filterexport.slotlist.title.bg", raised], ["views.filterexport.slotlist.title.name", a.contrast],
            ["views.filterexport.slotlist.title.index", muted], ["views.filterexport.slotlist.title.desc", muted],
            ["views.filterexport.slotlist.title.date", muted],
            ["views.filterexport.slotlist.selected.bg", alpha(a.indication, 0.3)],
            ["views.filterexport.slotlist.selected.name", a.contrast], ["views.filterexport.slotlist.selected.index", a.contrast],
            ["views.filterexport.slotlist.selected.desc", a.text], ["views.filterexport.slotlist.selected.date", a.text],
            ["views.filterexport.slotlist.odd.bg", panel], ["views.filterexport.slotlist.odd.name", a.text],
            ["views.filterexport.slotlist.odd.index", muted], ["views.filterexport.slotlist.odd.desc", muted],
            ["views.filterexport.slotlist.odd.date", muted],
            ["views.filterexport.slotlist.odd.empty.index", dimmed], ["views.filterexport.slotlist.odd.empty.text", dimmed],
            ["views.filterexport.slotlist.even.bg", raised], ["views.filterexport.slotlist.even.name", a.text],
            ["views.filterexport.slotlist.even.index", muted], ["views.filterexport.slotlist.even.desc", muted],
            ["views.filterexport.slotlist.even.date", muted],
            ["views.filterexport.slotlist.even.empty.index", dimmed], ["views.filterexport.slotlist.even.empty.text", dimmed],
            ["views.filterexport.filterinfo.title", a.contrast], ["views.filterexport.filterinfo.bg", panel],
            ["views.filterexport.filterinfo.inputfield.bg", raised], ["views.filterexport.filterinfo.inputfield.text", a.text],
            ["views.filterexport.filterinfo.inputfield.name", a.contrast],
            ["views.filterexport.filterinfo.inputfield.selection", alpha(a.indication, 0.4)]
        ]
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
        // The common attributes were written before these colours, so the
        // placeholders would otherwise keep the previous theme's.
        Theme.placeholders.bg = a.conform
        Theme.placeholders.text = a.contrast
        Theme.placeholders.icon = a.strong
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
        k.tabbutton.hovered.bg = "transparent"
        k.tabbutton.hovered.text = a.contrast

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
