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
    readonly property var grid: App.themeInstance && App.themeInstance.supports_grid
                                ? App.themeInstance.grid : null
    readonly property var designsystem: App.themeInstance && App.themeInstance.supports_designsystem
                                        ? App.themeInstance.designsystem : null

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
        property UiObject moreindicator: UiObject {
            property Coloured icon: Coloured {
                property Coloured hovered: Coloured {}
            }
            property Coloured dots: Coloured {
                property Coloured hovered: Coloured {}
            }
        }
        property QtObject labeledcheckbox: QtObject {
            property color checkbox
            property TextStyle text: TextStyle {}
        }
        property Frame popupmenu: Frame {
            property color bg_1
            property color bg_2
            property color disabledText
            property color divider
            property color button
            property color expandedButton
            property color buttonHover
            property color buttonHoverBg
            property Frame label: Frame {}
            property Border shadow: Border {}
        }
        property Frame dropdown: Frame {
            property BasicItem highlighted: BasicItem {}
        }
        property Frame spinbox: Frame {
            property color title
            property Btn left: Btn {}
            property Btn right: Btn {}
        }
        property Setting help: Setting {
            property color header
            property color graphics
            property color shadow
        }
        property UiObject navbar: UiObject {
            property Setting hoverArea: Setting {}
            property UiObject station: UiObject {
                property color current
                property color available
                property color unavailable
            }
            property UiObject menu: UiObject {
                property color text
                property TextArea selected: TextArea {}
            }
            property Setting submenu: Setting {
                property Setting breadcrumbNode: Setting {}
                property Setting highlightedNode: Setting {}
                property Setting regularNode: Setting {}
                property Setting undecided: Setting {}
            }
        }
        property QtObject props: QtObject {
            property QtObject model: QtObject {
                property color zebra_1
                property color zebra_2
                property int zebraThickness
            }
            property Shape furniture: Shape {}
            property QtObject scaling: QtObject {
                property real chair_tight
                property real sofa_focused
                property real sofa_wide
                property real studio
                property real auditorium_small
                property real auditorium_large
                property real stage_small
                property real stage_large
            }
            property QtObject home: QtObject {
                property color overlay
            }
            property QtObject studio: QtObject {
                property color solidMannequin
                property Shape chair: Shape {}
                property Shape desk: Shape {
                    property color front
                    property color top
                    property color insides
                }
                property Shape mixer: Shape {}
                property Shape screen: Shape {}
                property Shape mouse: Shape {}
                property Shape monitors: Shape {
                    property color side
                }
            }
            property QtObject auditorium: QtObject {
                property color overlay
                property QtObject classroom: QtObject {
                    property color stage
                    property color chairs
                    property color guides_col_1
                    property color guides_col_2
                    property color guides_rulers
                    property real guides_rulerWidth
                }
                property QtObject theatre: QtObject {
                    property QtObject overlay: QtObject {
                        property color colour
                        property Override brightness: Override {}
                    }
                    property Override dropshadow: Override {}
                }
            }
            property QtObject stage: QtObject {
                property color overlay
            }
        }
        property UiObject sidebar: UiObject {
            property color bg
            property color collapsedBg
            property color text
            property color header
            property color label
            property color divider
            property color shadow
            property color toggleHandle
            property UiObject info: UiObject {
                property UiObject minimisedIcon: UiObject {
                    property color icon
                    property UiObject hovered: UiObject {
                        property color icon
                    }
                }
                property Setting hoverText: Setting {}
            }
            property Frame speakers: Frame {
                property Frame overlay: Frame {}
                property Frame item: Frame {
                    property Frame hovered: Frame {}
                    property Frame header: Frame {}
                }
                property Frame fullitem: Frame {
                    property Frame hovered: Frame {}
                }
                property Frame typeselection: Frame {
                    property Frame item: Frame {
                        property Frame hovered: Frame {}
                    }
                }
                property Frame expandarea: Frame {
                    property Frame hovered: Frame {}
                }
            }
            property TextArea filter: TextArea {
                property TextArea selected: TextArea {}
                property TextArea hover: TextArea {}
                property TextArea hoverSelected: TextArea {}
                property UiObject checkbox: UiObject {
                    property Setting unchecked: Setting {}
                    property Setting checked: Setting {}
                    property Setting hover: Setting {}
                    property Setting hoverchecked: Setting {}
                }
                property Frame tag: Frame {
                    property int textSize
                    property QtObject padding: QtObject {
                        property real vertical
                        property real horisontal
                    }
                    property Frame tech: Frame {
                        property int textSize
                        property QtObject padding: QtObject {
                            property real vertical
                            property real horisontal
                        }
                    }
                }
                property IconArea erase: IconArea {
                    property IconArea hovered: IconArea {}
                }
            }
        }
        property UiObject fractionslider: UiObject {
            property real textSize
            property UiObject level: UiObject {
                property color regular
                property color alert
            }
            property UiObject track: UiObject {
                property color regular
                property color alert
                property color disabled
            }
            property Container handle: Container {
                property Container hovered: Container {}
                property Container loud: Container {
                    property Container hovered: Container {}
                }
                property UiObject label: UiObject {
                    property real textSize
                    property UiObject active: UiObject {
                        property color text
                        property UiObject hovered: UiObject { property color text }
                    }
                    property UiObject inactive: UiObject {
                        property color text
                        property UiObject hovered: UiObject { property color text }
                    }
                    property TextArea selection: TextArea {}
                }
            }
        }
        property UiObject levelmeter: UiObject {
            property color valueLabel
            property UiObject notch: UiObject {
                property color low
                property color mid
                property color high
            }
            property UiObject level: UiObject {
                property color low
                property color mid
                property color high
            }
        }
        property Frame dropoptions: Frame {
            property real spacing
            property Frame option: Frame {
                property Frame hovered: Frame {}
                property Frame disabled: Frame {}
                property Frame selected: Frame {
                    property Frame hovered: Frame {}
                }
                property Frame unfocused: Frame {
                    property Frame hovered: Frame {}
                }
                property Frame focused: Frame {
                    property Frame hovered: Frame {}
                }
            }
        }
    }

    // Shapes that recur in the tree.
    component HoveredIcon: UiObject {
        property color icon
        property UiObject hovered: UiObject { property color icon }
    }
    component HoveredSetting: Setting {
        property Setting hovered: Setting {}
    }
    component CheckStates: UiObject {
        property Setting unchecked: Setting {}
        property Setting checked: Setting {}
        property Setting disabled: Setting {}
    }
    component RadiusGroup: FdGroup {
        property real radius
    }
    component ManagedGroup: FdGroup {
        property HoveredSetting selected: HoveredSetting {}
        property FdChannel channel: FdChannel {}
    }
    component ListMode: UiObject {
        property Setting listbox: Setting { property real padding }
        property Setting spacer: Setting {}
        property HoveredSetting regularItem: HoveredSetting {}
        property HoveredSetting linkItem: HoveredSetting {}
        property HoveredSetting disabledItem: HoveredSetting {}
        property HoveredSetting selectedItem: HoveredSetting {}
    }
    component Switch: UiObject {
        property HoveredSetting knob: HoveredSetting {}
        property HoveredSetting trough: HoveredSetting {}
    }
    component SupportRange: QtObject {
        property real barheight
        property Frame active: Frame {}
        property Frame inactive: Frame {}
        property Frame range: Frame {}
    }
    component GridItem: Frame {
        property color item
        property color header
        property color name
    }
    // A home-view button whose states darken step by step.
    component DarkeningButton: Btn {
        property real factor: 1.25
        hovered.bg: Qt.darker(bg, factor)
        hovered.text: text
        pressed.bg: Qt.darker(hovered.bg, factor)
        disabled.bg: Qt.darker(pressed.bg, factor)
        disabled.text: text
    }
    component TertiaryButton: Btn {
        bg: "transparent"
        pressed.text: ColourUtils.withAlpha(text, 0.8)
        hovered.bg: ColourUtils.withAlpha(pressed.bg, pressed.bg.a / 2)
        hovered.text: text
        disabled.bg: "transparent"
        disabled.text: text
    }
    component GroupPanel: Frame {
        property int elevationOffset: 0
    }
    component ChannelPanel: GroupPanel {
        property color valueHeader: "magenta"
        property color valueText: "magenta"
    }
    component FilterChip: QtObject {
        property Frame idle: Frame {}
        property Frame hovered: Frame {}
        property Frame pressed: Frame {}
        property Frame focused: Frame {}
        property Frame disabled: Frame {}
    }
    component Soundscape: Frame {
        border.width: 1
    }

    property QtObject views: QtObject {
        property QtObject login: QtObject {
            property color logo
            property color title
            property color text
            property color selection
            property color instruction
            property bool instructionBold
        }
        property QtObject selectDevice: QtObject {
            property color logo
            property color text
            property color deviceBox
            property color deviceName
            property color deviceNameHover
            property color hoverBox
            property color rescanSpinner
            property TextArea ip: TextArea {
                property TextArea inputfield: TextArea {
                    property color selection
                    property color underline
                }
            }
        }
        property QtObject selRecDev: QtObject {
            property Setting groupUnderline: Setting {}
            property Setting channelButton: Setting {}
            property Setting device: Setting {}
            property Setting hover: Setting {}
            property Setting selected: Setting {}
            property Setting hoverSelected: Setting {}
            property TextArea calib: TextArea {
                property TextArea parentHover: TextArea { property color gridline }
                property TextArea hover: TextArea {}
                property color gridText
                property color gridline
                property color gridlineSelected
                property color gridLineHovered
            }
        }
        property QtObject selArr: QtObject {
            property color textPanel
        }
        property QtObject volcal: QtObject {
            property color micLevel
            property UiObject control: UiObject {
                property color label
                property UiObject icons: UiObject {
                    property color top
                    property color bottom
                }
                property UiObject levelmeter: UiObject {
                    property int extraWidth
                    property color refline
                }
            }
            property UiObject channel: UiObject {
                property color separator
                property UiObject speaker: UiObject {
                    property IconArea active: IconArea {}
                    property IconArea inactive: IconArea {}
                }
                property UiObject noise: UiObject {
                    property HoveredIcon play: HoveredIcon {}
                    property HoveredIcon stop: HoveredIcon {}
                }
            }
        }
        property QtObject measurement: QtObject {
            property UiObject position: UiObject {
                property Setting unmeasured: Setting {}
                property Setting measured: Setting {}
                property Setting bad_measurement: Setting {}
                property Setting imprecisionWarning: Setting {}
                property Setting selected: Setting {}
                property Setting hovered: Setting { property color lines }
                property color label
                property UiObject mobile: UiObject {
                    property color overlay
                    property color enabled
                    property color disabled
                    property color disabledBorder
                }
            }
            property UiObject plot: UiObject {
                property color grid
                property color text
                property color mutedLine
                property real hlBlendFactor
            }
            property UiObject waveform: UiObject {
                property color bg
                property color signal
                property color axis
                property int axisThickness
                property Figure channel: Figure {
                    property Figure current: Figure {}
                }
            }
            property UiObject delay: UiObject {
                property Coloured timer: Coloured {}
            }
        }
        property QtObject filterdesign: QtObject {
            property color highlight
            property UiObject progress: UiObject {
                property color bg
                property color fg
            }
            property BasicItem snapshot: BasicItem {
                property UiObject icons: UiObject {
                    property HoveredIcon edit: HoveredIcon {}
                    property HoveredIcon remove: HoveredIcon {}
                }
                property BasicItem hovered: BasicItem {}
                property BasicItem disabled: BasicItem {}
            }
            property UiObject sidebar: UiObject {
                property color pointsColumnBg
                property color shelvesColumnBg
                property UiObject scrollButton: UiObject {
                    property color icon
                    property UiObject hovered: UiObject {
                        property color bg
                        property color icon
                    }
                }
            }
            property FdGroup group: FdGroup {
                property HoveredSetting selected: HoveredSetting {}
                property CheckStates cb_points: CheckStates {}
                property CheckStates cb_shelves: CheckStates {}
            }
            property FdChannel channel: FdChannel {}
            property UiObject plot: UiObject {
                property color bg
                property color grid
                property color minorGrid
                property color text
                property color mutedText
                property color mutedLine
                property color curtain
                property bool hzBold
                property color crossoverFreqWarn
            }
            property UiObject shelves: UiObject {
                property Border midline: Border {}
                property UiObject handle: UiObject {
                    property color colour
                    property real lineThickness
                    property UiObject range: UiObject { property real width }
                    property UiObject text: UiObject {
                        property color colour
                        property real size
                    }
                }
            }
            property UiObject controlpoint: UiObject {
                property color bg
                property color disabled
            }
            property UiObject options: UiObject {
                property color bg
                property color labels
                property color spreadBg
            }
            property UiObject showfilters: UiObject {
                property Frame option: Frame {}
                property Frame channels: Frame {
                    property Frame selected: Frame {
                        property Frame hovered: Frame {}
                    }
                    property Frame hovered: Frame {}
                }
                property Path lines: Path {
                    property Path selected: Path {}
                    property Path hovered: Path {}
                }
            }
            property UiObject impulse: UiObject {
                property color separateTint1
                property color separateTint2
                property color separateGrid1
                property color separateGrid2
                property color coordinatesBg
            }
            property UiObject inputfield: UiObject {
                property color selection
                property color selectedText
            }
            property UiObject crossterms: UiObject {
                property IconArea used: IconArea {}
                property Frame unused: Frame {}
                property Frame infobox: Frame {}
            }
        }
        property QtObject basscontrol: QtObject {
            property color activeLabel
            property color inactiveLabel
            property color groupLabel
            property UiObject plot: UiObject {
                property color grid
                property color minorGrid
            }
            property RadiusGroup disabled: RadiusGroup {}
            property RadiusGroup enabled: RadiusGroup {}
            property RadiusGroup selected: RadiusGroup {}
            property UiObject mode: UiObject {
                property ListMode disabled: ListMode {}
                property ListMode enabled: ListMode {}
            }
            property ManagedGroup bassGroup: ManagedGroup {}
            property ManagedGroup managedGroup: ManagedGroup {}
            property UiObject commonCrossover: UiObject {
                property color bassArea
                property color outsideBassArea
                property UiObject bar: UiObject {
                    property color fg
                    property color border
                }
                property UiObject slopeCurves: UiObject {
                    property Path discreet: Path {}
                    property Path hovered: Path {}
                }
                property Setting enabled: Setting {
                    property Setting editing: Setting {}
                }
                property Setting disabled: Setting {}
            }
            property UiObject override: UiObject {
                property Switch enabled: Switch {}
                property Switch disabled: Switch {}
            }
            property UiObject progress: UiObject {
                property color bg
                property color fg
                property color text
                property color mutedText
                property color checkmark
            }
        }
        property QtObject veltra: QtObject {
            property QtObject plot: QtObject {
                property SupportRange supportrange: SupportRange {
                    barheight: theme.gutter * 1.15
                    property SupportRange hovered: SupportRange {
                        barheight: theme.gutter * 2.0
                    }
                }
            }
            property Frame expand: Frame {
                property Frame hovered: Frame {}
            }
            property UiObject settingspanel: UiObject {
                property UiObject panel: UiObject { property color bg }
                property color separator
                property Btn reset: Btn {}
                property UiObject header: UiObject {
                    property color bg
                    property color text
                    property color brightText
                }
                property BasicItem numberfield: BasicItem {
                    property BasicItem hovered: BasicItem {}
                    property BasicItem disabled: BasicItem {
                        property BasicItem hovered: BasicItem {}
                    }
                }
            }
        }
        property QtObject filterexport: QtObject {
            property UiObject slotlist: UiObject {
                property FExpGroup title: FExpGroup {}
                property FExpGroup selected: FExpGroup {}
                property FExpGroup odd: FExpGroup {}
                property FExpGroup even: FExpGroup {}
            }
            property UiObject filterinfo: UiObject {
                property color title
                property color bg
                property TextArea inputfield: TextArea {
                    property color name
                    property color selection
                }
            }
        }
        property QtObject homeview: QtObject {
            id: hv
            readonly property QtObject app: theme.application
            property real darkerFactor: 1.25
            property QtObject button: QtObject {
                property DarkeningButton primary: DarkeningButton {
                    factor: hv.darkerFactor
                    bg: hv.app.highlight
                    text: hv.app.bg
                }
                property DarkeningButton secondary: DarkeningButton {
                    factor: hv.darkerFactor
                    text: hv.app.highlight
                    border.width: 1
                    disabled.text: Qt.darker(text, factor)
                    hovered.border.colour: border.colour
                    pressed.border.colour: border.colour
                    disabled.border.colour: border.colour
                }
                property TertiaryButton tertiary: TertiaryButton {
                    text: hv.app.highlight
                    pressed.bg: Qt.darker(hv.app.bg, hv.darkerFactor)
                }
                property TertiaryButton neutralTertiary: TertiaryButton {
                    text: hv.app.text
                    pressed.bg: hv.button.tertiary.pressed.bg
                }
                property DarkeningButton danger: DarkeningButton {
                    factor: hv.darkerFactor
                    bg: hv.app.error
                    text: hv.app.bg
                }
            }
            // The error state hides the field's own error colour: each state
            // carries its own.
            property TextField inputfield: TextField {
                text: hv.app.text
                property TextField active: TextField {
                    text: hv.app.text
                    error: hv.app.error
                    elevationBorder: false
                    border: hv.app.highlight
                }
                property TextField error: TextField {
                    text: hv.app.text
                    error: hv.app.error
                    elevationBorder: false
                    border: hv.app.error
                }
                property TextField disabled: TextField {
                    text: hv.app.text
                    error: hv.app.error
                    opacity: 0.5
                }
            }
            property QtObject snackbar: QtObject {
                property color bg: hv.app.bg
                property color text: hv.app.text
                property color closeHoverBg: hv.app.text
                property Border shadow: Border { colour: "#60000000" }
                property QtObject indicator: QtObject {
                    property color info: hv.snackbar.text
                    property color error: hv.app.error
                    property color success: hv.app.strong
                    property color warning: hv.snackbar.text
                }
            }
            property TextArea plot: TextArea {
                property color grid
                property var minorGrid: undefined
                property color mutedText
            }
            property color greeting: hv.app.text
            property Frame lightbox: Frame {
                border.width: 1
                border.colour: hv.app.text
            }
            property QtObject components: QtObject {
                property Soundscape soundscape: Soundscape {
                    bg: hv.app.bg
                    text: hv.app.text
                    border.colour: hv.app.text
                    property color grouptitle
                    property Frame active: Frame {
                        bg: hv.app.conform
                        border.colour: hv.app.highlight
                        border.width: 2
                    }
                    property Frame inactive: Frame {
                        bg: hv.app.conform
                        border.colour: hv.app.highlight
                        border.width: 2
                    }
                    property Frame hovered: Frame {}
                    property Frame disabled: Frame { opacity: 0.5 }
                }
                property QtObject groupPanel: QtObject {
                    property QtObject indicator: QtObject {
                        property color active
                        property color idle
                    }
                    property GroupPanel idle: GroupPanel {
                        elevationOffset: -1
                        property GroupPanel hovered: GroupPanel {}
                    }
                    property GroupPanel active: GroupPanel {
                        property GroupPanel hovered: GroupPanel {}
                    }
                }
                property QtObject channelPanel: QtObject {
                    property ChannelPanel idle: ChannelPanel {
                        property ChannelPanel hovered: ChannelPanel { elevationOffset: 1 }
                    }
                    property ChannelPanel active: ChannelPanel {
                        elevationOffset: 1
                        property ChannelPanel hovered: ChannelPanel { elevationOffset: 1 }
                    }
                }
                property QtObject filterChip: QtObject {
                    property FilterChip unselected: FilterChip {}
                    property FilterChip selected: FilterChip {}
                }
                property Frame progressBar: Frame { border.width: 1 }
                property QtObject slider: QtObject {
                    property color text
                    property int extraBorderBias: 2
                }
                property QtObject tooltip: QtObject {
                    property color text
                    property real labelOpacity: 0.8
                }
                property Frame dialogue: Frame {
                    property real padding
                    property TextArea content: TextArea {}
                }
                property QtObject tamselToggle: QtObject {
                    property color knob
                }
                property Frame toggle: Frame {
                    property QtObject knob: QtObject {
                        property color deselected
                        property color selected
                    }
                }
                property QtObject navigation: QtObject {
                    property color shadow
                }
                property QtObject roomSelection: QtObject {
                    property color text
                    property QtObject hovered: QtObject { property color text }
                }
            }
            property QtObject views: QtObject {
                property QtObject startpage: QtObject {
                    property color greeting
                    property Frame activeroom: Frame {
                        property color header
                        property color device
                        property color item
                    }
                }
                property QtObject environments: QtObject {
                    property QtObject gridview: QtObject {
                        property GridItem selected: GridItem {}
                        property GridItem inactive: GridItem {}
                    }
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
