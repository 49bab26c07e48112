import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import BrightTheme 1.0
import ColourDefinitions 1.0
import DarkTheme 1.0
import Designsystem 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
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
                                text: "Notification: " + modelData
                                color: Theme.components.toast[modelData].text
                                font.pixelSize: Theme.textSize.normal
                            }
                        }
                    }
                }
                Row {
                    spacing: 2 * Theme.gutter
                    // A menu panel with its divider and a highlighted entry.
                    Rectangle {
                        width: 24 * Theme.gutter
                        height: 16 * Theme.gutter
                        color: Theme.components.popupmenu.bg_1
                        radius: Theme.components.popupmenu.radius
                        Column {
                            anchors.fill: parent
                            anchors.margins: Theme.gutter
                            Repeater {
                                model: [
                                    { label: "Open project", colour: Theme.components.popupmenu.button, bg: "transparent" },
                                    { label: "Save project", colour: Theme.components.popupmenu.buttonHover, bg: Theme.components.popupmenu.buttonHoverBg },
                                    { label: "Export (disabled)", colour: Theme.components.popupmenu.disabledText, bg: "transparent" }
                                ]
                                Rectangle {
                                    width: parent.width
                                    height: 4.5 * Theme.gutter
                                    color: modelData.bg
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        x: Theme.gutter
                                        text: modelData.label
                                        color: modelData.colour
                                        font.pixelSize: Theme.textSize.normal
                                    }
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: 1
                                        color: Theme.components.popupmenu.divider
                                    }
                                }
                            }
                        }
                    }
                    // Level meter, navigation stations and measurement positions.
                    Column {
                        spacing: Theme.gutter
                        Row {
                            spacing: 4
                            Repeater {
                                model: ["low", "low", "mid", "mid", "high"]
                                Rectangle {
                                    width: 4 * Theme.gutter
                                    height: 2 * Theme.gutter
                                    color: Theme.components.levelmeter.level[modelData]
                                }
                            }
                            Text {
                                text: "-12 dB"
                                color: Theme.components.levelmeter.valueLabel
                                font.pixelSize: Theme.textSize.small
                            }
                        }
                        Row {
                            spacing: Theme.gutter
                            Repeater {
                                model: ["current", "available", "unavailable"]
                                Row {
                                    spacing: 4
                                    Rectangle {
                                        width: 2 * Theme.gutter
                                        height: width
                                        radius: width / 2
                                        color: Theme.components.navbar.station[modelData]
                                    }
                                    Text {
                                        text: modelData
                                        color: Theme.components.navbar.menu.text
                                        font.pixelSize: Theme.textSize.small
                                    }
                                }
                            }
                        }
                        Row {
                            spacing: Theme.gutter
                            Repeater {
                                model: ["unmeasured", "measured", "bad_measurement", "selected"]
                                Rectangle {
                                    width: 4 * Theme.gutter
                                    height: width
                                    radius: width / 2
                                    color: Theme.views.measurement.position[modelData].bg
                                    border.color: Theme.views.measurement.position[modelData].border.colour
                                    border.width: Theme.views.measurement.position[modelData].border.width
                                    Text {
                                        anchors.centerIn: parent
                                        text: index + 1
                                        color: Theme.views.measurement.position[modelData].text
                                        font.pixelSize: Theme.textSize.small
                                    }
                                }
                            }
                        }
                    }
                    // Home-view buttons and panels, which only the home-view
                    // themes colour.
                    Column {
                        visible: Theme.designsystem !== null
                        spacing: Theme.gutter
                        Repeater {
                            model: [ { text: "Living room", style: "headline_04" },
                                     { text: "Two soundscapes, measured last week.", style: "bodytext_01" } ]
                            Text {
                                readonly property var style: Theme.designsystem
                                                             ? Theme.designsystem.typography[modelData.style] : null
                                text: modelData.text
                                color: style ? style.colour : "magenta"
                                font.pixelSize: style ? style.pixelSize : 16
                                font.family: style ? style.family : ""
                                font.weight: style ? style.weight : Font.Normal
                            }
                        }
                        Row {
                            spacing: Theme.gutter
                            Repeater {
                                model: ["primary", "secondary", "tertiary", "danger"]
                                Rectangle {
                                    width: 14 * Theme.gutter
                                    height: 5 * Theme.gutter
                                    radius: height / 2
                                    color: Theme.views.homeview.button[modelData].bg
                                    border.color: Theme.views.homeview.button[modelData].border.colour
                                    border.width: Theme.views.homeview.button[modelData].border.width
                                    Text {
                                        anchors.centerIn: parent
                                        text: modelData
                                        color: Theme.views.homeview.button[modelData].text
                                        font.pixelSize: Theme.textSize.normal
                                    }
                                }
                            }
                        }
                        Row {
                            spacing: Theme.gutter
                            Repeater {
                                model: ["idle", "active"]
                                Rectangle {
                                    width: 28 * Theme.gutter
                                    height: 7 * Theme.gutter
                                    radius: 8
                                    color: Theme.views.homeview.components.groupPanel[modelData].bg
                                    border.color: Theme.views.homeview.components.groupPanel[modelData].border.colour
                                    border.width: 2
                                    Text {
                                        anchors.centerIn: parent
                                        text: "Group panel, " + modelData
                                        color: Theme.views.homeview.components.groupPanel[modelData].text
                                        font.pixelSize: Theme.textSize.normal
                                    }
                                }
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

        // Every key the tree declares, family by family ("a{b c}" is a.b and a.c).
        readonly property var keyTree: [
            "components.standardtext{colour pixelSize family weight}",
            "components.overlay{bg text}", "components.errorOverlay{bg text button}",
            "components.button{bg text alert attention companion pressed disabled hovered ghost ghostBgAlpha flash}",
            "components.tabbutton{underline.width underline.colour pressed.text}",
            "components.navButton{hovered disabled alert alert.hovered.text}",
            "components.glyph{icon bg hovered.icon}",
            "components.moreindicator{icon.fg icon.bg icon.hovered.fg dots.fg dots.hovered.bg}",
            "components.checkbox{fatIcon unchecked.icon checked.border.colour disabled.link}",
            "components.labeledcheckbox{checkbox text.colour text.pixelSize}",
            "components.popupmenu{bg_1 bg_2 disabledText divider button expandedButton buttonHover buttonHoverBg label.radius shadow.width}",
            "components.rectangle{rounded.radius}", "components.dropdown{radius highlighted.bg highlighted.icon}",
            "components.progresscircle{fg bg width}", "components.spinbox{title left.hovered.bg right.pressed.text}",
            "components.help{icon link header graphics shadow border.width}",
            "components.about{bg shadow logo text licenseName licenseText link scrollbar}",
            "components.titlebar{minimise.hovered.icon maximise.hovered.bg close.hovered.bg}",
            "components.navbar{hoverArea.text station.current station.available station.unavailable menu.text menu.selected.bg submenu.breadcrumbNode.bg submenu.highlightedNode.text submenu.regularNode.border submenu.undecided.icon}",
            "components.props.model{zebra_1 zebra_2 zebraThickness}", "components.props.furniture.border.colour",
            "components.props.scaling{chair_tight sofa_focused sofa_wide studio auditorium_small auditorium_large stage_small stage_large}",
            "components.props.home.overlay",
            "components.props.studio{solidMannequin chair.bg desk.front desk.top desk.insides mixer.bg screen.bg mouse.bg monitors.side}",
            "components.props.auditorium{overlay classroom.stage classroom.chairs classroom.guides_col_1 classroom.guides_col_2 classroom.guides_rulers classroom.guides_rulerWidth theatre.overlay.colour theatre.overlay.brightness.override theatre.dropshadow.value}",
            "components.props.stage.overlay",
            "components.spinner{head tail width}",
            "components.scrollbar{path handle hovered.path hovered.handle pressed.path pressed.handle}",
            "components.toast{close info.close success.close warning.close important.close}",
            "components.errorDialogue{shadow title text bg button.hovered.bg emphasisedButton.hovered.text dangerButton.hovered.bg copyarea.selectedText}",
            "components.sidebar{bg collapsedBg text header label divider shadow toggleHandle info.minimisedIcon.icon info.minimisedIcon.hovered.icon info.hoverText.link}",
            "components.sidebar.speakers{radius opacity overlay.bg item.hovered.bg item.header.text fullitem.hovered.bg typeselection.item.hovered.bg expandarea.opacity expandarea.hovered.opacity}",
            "components.sidebar.filter{bg text selected.bg hover.text hoverSelected.bg checkbox.unchecked.bg checkbox.checked.icon checkbox.hover.border checkbox.hoverchecked.text tag.textSize tag.padding.vertical tag.padding.horisontal tag.tech.textSize tag.tech.padding.vertical erase.icon erase.hovered.bg}",
            "components.plot{bg text grid minorGrid mutedText}",
            "components.fractionslider{textSize level.regular level.alert track.regular track.alert track.disabled handle.bg handle.border.width handle.hovered.bg handle.loud.hovered.border handle.label.textSize handle.label.active.text handle.label.active.hovered.text handle.label.inactive.text handle.label.inactive.hovered.text handle.label.selection.bg}",
            "components.levelmeter{valueLabel notch.low notch.mid notch.high level.low level.mid level.high}",
            "components.dropoptions{radius spacing option.radius option.hovered.radius option.disabled.bg option.selected.hovered.radius option.unfocused.hovered.bg option.focused.hovered.text}",
            "views.login{logo title text selection instruction instructionBold}",
            "views.selectDevice{logo text deviceBox deviceName deviceNameHover hoverBox rescanSpinner ip.bg ip.inputfield.selection ip.inputfield.underline}",
            "views.selRecDev{groupUnderline.text channelButton.bg device.icon hover.link selected.border hoverSelected.bg calib.parentHover.gridline calib.hover.bg calib.gridText calib.gridline calib.gridlineSelected calib.gridLineHovered}",
            "views.selArr.textPanel",
            "views.volcal{micLevel control.label control.icons.top control.icons.bottom control.levelmeter.extraWidth control.levelmeter.refline channel.separator channel.speaker.active.icon channel.speaker.inactive.bg channel.noise.play.icon channel.noise.play.hovered.icon channel.noise.stop.hovered.icon}",
            "views.measurement.position{unmeasured.bg measured.text bad_measurement.border.width imprecisionWarning.icon selected.link hovered.lines label mobile.overlay mobile.enabled mobile.disabled mobile.disabledBorder}",
            "views.measurement{plot.grid plot.text plot.mutedLine plot.hlBlendFactor waveform.bg waveform.signal waveform.axis waveform.axisThickness waveform.channel.icon waveform.channel.current.text delay.timer.fg}",
            "views.filterdesign{highlight progress.bg progress.fg snapshot.bg snapshot.icons.edit.icon snapshot.icons.remove.hovered.icon snapshot.hovered.text snapshot.disabled.icon}",
            "views.filterdesign.sidebar{pointsColumnBg shelvesColumnBg scrollButton.icon scrollButton.hovered.bg scrollButton.hovered.icon}",
            "views.filterdesign.group{bgBlend dragTarget hovered.bg selected.hovered.bg cb_points.unchecked.bg cb_points.checked.icon cb_shelves.disabled.border}",
            "views.filterdesign.channel{indicator hovered.bg dragged.origin selected.text selectedAndHovered.bg}",
            "views.filterdesign.plot{bg grid minorGrid text mutedText mutedLine curtain hzBold crossoverFreqWarn}",
            "views.filterdesign.shelves{midline.colour handle.colour handle.lineThickness handle.range.width handle.text.colour handle.text.size}",
            "views.filterdesign{controlpoint.bg controlpoint.disabled options.bg options.labels options.spreadBg}",
            "views.filterdesign.showfilters{option.bg channels.bg channels.selected.hovered.bg channels.hovered.text lines.colour lines.thickness lines.selected.thickness lines.hovered.thickness}",
            "views.filterdesign{impulse.separateTint1 impulse.separateTint2 impulse.separateGrid1 impulse.separateGrid2 impulse.coordinatesBg inputfield.selection inputfield.selectedText crossterms.used.icon crossterms.unused.radius crossterms.infobox.bg}",
            "views.basscontrol{activeLabel inactiveLabel groupLabel plot.grid plot.minorGrid disabled.radius enabled.bgBlend selected.radius}",
            "views.basscontrol.mode{disabled.listbox.padding disabled.spacer.bg enabled.regularItem.hovered.bg enabled.linkItem.text enabled.disabledItem.hovered.text enabled.selectedItem.hovered.bg}",
            "views.basscontrol{bassGroup.selected.hovered.bg bassGroup.channel.indicator managedGroup.selected.bg managedGroup.channel.dragged.origin}",
            "views.basscontrol.commonCrossover{bassArea outsideBassArea bar.fg bar.border slopeCurves.discreet.thickness slopeCurves.hovered.colour enabled.editing.bg disabled.text}",
            "views.basscontrol{override.enabled.knob.hovered.bg override.enabled.trough.bg override.disabled.trough.hovered.bg progress.bg progress.fg progress.text progress.mutedText progress.checkmark}",
            "views.veltra.plot.supportrange{barheight active.bg inactive.bg range.bg hovered.barheight hovered.active.bg hovered.inactive.bg hovered.range.bg}",
            "views.veltra{expand.bg expand.hovered.bg settingspanel.panel.bg settingspanel.separator settingspanel.reset.hovered.bg settingspanel.header.bg settingspanel.header.text settingspanel.header.brightText settingspanel.numberfield.hovered.bg settingspanel.numberfield.disabled.hovered.text}",
            "views.filterexport.slotlist{title.bg selected.index odd.name even.desc even.date odd.empty.index odd.empty.text}",
            "views.filterexport.filterinfo{title bg inputfield.name inputfield.selection}",
            "views.homeview{darkerFactor greeting lightbox.border.width plot.grid plot.mutedText}",
            "views.homeview.button{primary.hovered.bg secondary.pressed.bg tertiary.disabled.bg neutralTertiary.pressed.text danger.disabled.bg}",
            "views.homeview.inputfield{text label error placeholder icon elevationBorder border active.elevationBorder error.border disabled.opacity}",
            "views.homeview.snackbar{text closeHoverBg shadow.width indicator.info indicator.error indicator.success indicator.warning}",
            "views.homeview.components.soundscape{grouptitle active.border.width inactive.bg hovered.bg disabled.opacity}",
            "views.homeview.components.groupPanel{indicator.active indicator.idle idle.elevationOffset idle.hovered.bg active.hovered.border.colour}",
            "views.homeview.components.channelPanel{idle.valueHeader idle.hovered.elevationOffset active.elevationOffset active.hovered.valueText}",
            "views.homeview.components.filterChip{unselected.idle.bg unselected.hovered.bg selected.pressed.text selected.focused.border selected.disabled.text}",
            "views.homeview.components{progressBar.border.width slider.text slider.extraBorderBias tooltip.text tooltip.labelOpacity dialogue.radius dialogue.padding dialogue.content.bg tamselToggle.knob toggle.knob.deselected toggle.knob.selected navigation.shadow roomSelection.text roomSelection.hovered.text}",
            "views.homeview.views.startpage{greeting activeroom.header activeroom.device activeroom.item}",
            "views.homeview.views.environments.gridview{selected.item selected.header selected.name inactive.item inactive.header inactive.name}"
        ]

        function expandKeys(entry) {
            var open = entry.indexOf("{")
            if (open < 0)
                return [entry]
            var prefix = entry.substring(0, open)
            return entry.substring(open + 1, entry.length - 1).split(" ").map(function (k) { return prefix + "." + k })
        }

        // Every value of the tree under prefix, as text, by key path.
        function leaves(obj, prefix, out) {
            // The singleton itself lists no keys; its families do.
            var names = obj === Theme ? ["placeholders", "application", "components", "views", "font", "textSize",
                                         "presets", "gutter", "standardMargin", "defaultTextColour",
                                         "defaultUndefinedColour"] : Object.keys(obj)
            for (var i = 0; i < names.length; ++i) {
                var k = names[i]
                if (k === "objectName")
                    continue
                var v = obj[k]
                if (typeof v === "function" || v === undefined || v === null)
                    continue
                if (typeof v === "object" && v.hslHue !== undefined)
                    out[prefix + k] = v.toString()
                else if (typeof v === "object" && v.objectName !== undefined)
                    leaves(v, prefix + k + ".", out)
                else if (typeof v !== "object")
                    out[prefix + k] = v
            }
            return out
        }
        function snapshot(themes) {
            for (var i = 0; i < themes.length; ++i)
                themes[i].setTheme()
            return leaves(Theme, "", {})
        }
        function differences(a, b, skip) {
            var found = []
            for (var k in a) {
                if (skip && k.indexOf(skip) === 0)
                    continue
                if (a[k] !== b[k])
                    found.push(k + ": " + a[k] + " / " + b[k])
            }
            return found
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
            // The window's first frame shows only its colour: the theme is
            // applied after it (the program asks for it then), not when the
            // window is made.
            BrightTheme.setTheme()
            Session.theme = ColourScheme.Dark
            var component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = component.createObject(null)
            compare(App.themeInstance, BrightTheme)
            verify(Qt.colorEqual(window.color, Qt.rgba(0, 0, 0, 0.9)), "dark window before the theme")
            window.ensureThemed()
            compare(App.themeInstance, DarkTheme)
            verify(Qt.colorEqual(window.color, Theme.application.desktopOverlay))
            Session.theme = ColourScheme.Bright
            compare(App.themeInstance, BrightTheme)
            sameColour(Theme.application.contrast, "#000000", "bright")
            Session.theme = ColourScheme.HvDark
            compare(App.themeInstance, HomeviewDarkTheme)
            Session.theme = ColourScheme.HvLight
            compare(App.themeInstance, HomeviewLightTheme)

            // Entering and leaving the home view keeps the brightness.
            var modes = [[ColourScheme.Dark, ColourScheme.HvDark, HomeviewDarkTheme, DarkTheme],
                         [ColourScheme.Bright, ColourScheme.HvLight, HomeviewLightTheme, BrightTheme]]
            for (var i = 0; i < modes.length; ++i) {
                Session.theme = modes[i][0]
                AppTestHooks.setHomeviewMode(true)
                compare(Session.theme, modes[i][1])
                compare(App.themeInstance, modes[i][2])
                AppTestHooks.setHomeviewMode(false)
                compare(Session.theme, modes[i][0])
                compare(App.themeInstance, modes[i][3])
            }
            // The system's choice (bright here) in either view.
            Session.theme = ColourScheme.OS
            compare(App.themeInstance, BrightTheme)
            AppTestHooks.setHomeviewMode(true)
            compare(Session.theme, ColourScheme.OS)
            compare(App.themeInstance, HomeviewLightTheme)
            AppTestHooks.setHomeviewMode(false)
            compare(App.themeInstance, BrightTheme)
            window.destroy()
            wait(0)
            testWindow.becomeMainWindow()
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

        function test_keyTreeIsComplete() {
            var missing = []
            for (var i = 0; i < keyTree.length; ++i) {
                var keys = expandKeys(keyTree[i])
                for (var j = 0; j < keys.length; ++j) {
                    var path = keys[j].split(".")
                    var last = path.pop()
                    try {
                        if (!(last in key(path.join("."))))
                            missing.push(keys[j])
                    } catch (e) {
                        missing.push(keys[j])
                    }
                }
            }
            compare(missing, [])
        }

        function test_everyThemeFillsTheTree_data() {
            // The classic themes leave the home-view keys at their defaults,
            // some of which are magenta on purpose.
            return [ { tag: "Dark", theme: DarkTheme, skip: "views.homeview." },
                     { tag: "Bright", theme: BrightTheme, skip: "views.homeview." },
                     { tag: "HvDark", theme: HomeviewDarkTheme }, { tag: "HvLight", theme: HomeviewLightTheme } ]
        }
        function test_everyThemeFillsTheTree(data) {
            var values = snapshot([data.theme])
            var colours = 0
            var magenta = []
            for (var k in values) {
                if (typeof values[k] === "string" && values[k].charAt(0) === "#") {
                    ++colours
                    // The placeholder's border is magenta on purpose.
                    if (values[k] === "#ff00ff" && k !== "placeholders.border.colour" && k !== "defaultUndefinedColour"
                            && !(data.skip && k.indexOf(data.skip) === 0))
                        magenta.push(k)
                }
            }
            compare(magenta, [])
            verify(colours > 1500, colours + " colour keys")
        }

        // A key a theme does not set keeps the previous value, so each theme
        // sets every key the other sets.
        function test_noValueLeaksFromThePreviousTheme_data() {
            return [
                { tag: "HvLight after Dark", first: [BrightTheme, HomeviewLightTheme], second: [DarkTheme, HomeviewLightTheme] },
                { tag: "HvDark after Bright", first: [DarkTheme, HomeviewDarkTheme], second: [BrightTheme, HomeviewDarkTheme] },
                { tag: "Bright after HvDark", first: [BrightTheme], second: [HomeviewDarkTheme, BrightTheme], skip: "views.homeview." },
                { tag: "Dark after HvLight", first: [DarkTheme], second: [HomeviewLightTheme, DarkTheme], skip: "views.homeview." },
            ]
        }
        function test_noValueLeaksFromThePreviousTheme(data) {
            var first = snapshot(data.first)
            var second = snapshot(data.second)
            compare(differences(first, second, data.skip), [])
        }

        function test_tellingRowsOfTheOtherFamilies() {
            testWindow.height = 1000
            tryCompare(App.metrics, "windowHeight", 1000)
            var themes = [DarkTheme, BrightTheme]
            for (var i = 0; i < themes.length; ++i) {
                themes[i].setTheme()
                compare(Theme.components.props.model.zebraThickness, 3)
                compare(Theme.views.measurement.position.measured.border.width, 2.5)
                compare(Theme.views.filterdesign.showfilters.lines.thickness, 1.25)
                compare(Theme.views.filterdesign.showfilters.lines.selected.thickness, 5)
                compare(Theme.views.filterdesign.showfilters.lines.hovered.thickness, 2.5)
                compare(Theme.views.filterdesign.shelves.handle.lineThickness, 3)
                compare(Theme.views.veltra.plot.supportrange.barheight, 11.5)
                compare(Theme.views.veltra.plot.supportrange.hovered.barheight, 20)
            }
            testWindow.height = 300
            tryCompare(App.metrics, "windowHeight", 300)
            compare(Theme.views.measurement.position.measured.border.width, 1)
            testWindow.height = 900
            tryCompare(App.metrics, "windowHeight", 900)
        }

        function test_pictures_data() {
            return [ { tag: "Dark", theme: DarkTheme }, { tag: "Bright", theme: BrightTheme },
                     { tag: "HvDark", theme: HomeviewDarkTheme }, { tag: "HvLight", theme: HomeviewLightTheme },
                     // Applied while the palette cannot be built: the page
                     // takes its colours once it can.
                     { tag: "HvLight-late-palette", theme: HomeviewLightTheme, withoutHiddenItem: true } ]
        }
        function test_pictures(data) {
            if (data.withoutHiddenItem)
                App.hidden = null
            data.theme.setTheme()
            testWindow.becomeMainWindow()
            waitForRendering(samplePage)
            var picture = TestSupport.grabToArtefact(testWindow, "Theme-" + data.tag)
            verify(picture !== "")
            // No key of the page, background or text, is left at the
            // undefined colour; the tolerance catches antialiased text too.
            var magenta = TestSupport.pixelsNear(picture, Theme.defaultUndefinedColour, 40)
            compare(magenta.count, 0, "magenta pixels in " + JSON.stringify(magenta))
        }
    }
}
