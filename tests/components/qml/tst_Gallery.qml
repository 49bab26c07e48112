import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import DarkTheme 1.0
import Patterns 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/common"

// Every control in its normal, hovered, disabled and checked state, in the
// dark and the bright theme.
Item {
    TestMainWindow {
        id: testWindow

        Rectangle {
            id: page
            anchors.fill: parent
            color: Theme.application.bg

            Column {
                x: 2 * Theme.gutter
                y: 2 * Theme.gutter
                spacing: 2 * Theme.gutter

                Row {
                    spacing: 2 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Buttons"; weight: Font.Normal }
                    StandardButton { text: "Normal"; pulse: false }
                    StandardButton { text: "Hovered"; pulse: false; style: ButtonStyle.Custom; customStyle: Theme.components.button.hovered }
                    StandardButton { text: "Disabled"; enabled: false }
                    StandardButton { text: "Ghost"; isGhostButton: true }
                    StandardButton { text: "Attention"; style: ButtonStyle.Attention }
                    StandardButton { text: "Danger"; style: ButtonStyle.Danger }
                    StandardButton { text: "Icons"; leftIcon: "qrc:/assets/img/checkmark.svg"; leftIconWidth: 2 * Theme.gutter
                                     rightIcon: "qrc:/assets/img/navigate-forward-arrow.svg"; rightIconWidth: 2 * Theme.gutter }
                    StandardButton { isIconButton: true; mainIcon: "qrc:/assets/img/navigate-forward-arrow.svg" }
                }

                Row {
                    spacing: 2 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Proceed"; weight: Font.Normal }
                    ProceedButton { id: hoveredProceed; text: "Proceed to Measurement" }
                    ProceedButton { text: "Proceed" }
                    ProceedButton { text: "Not ready"; clickable: false }
                    ProceedButton { text: "Alert"; alert: true }
                    ProceedButton { text: "Back"; pointLeft: true }
                }

                Row {
                    spacing: 2 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Glyphs"; weight: Font.Normal }
                    Glyph { icon: "qrc:/assets/img/checkmark.svg" }
                    Glyph { icon: "qrc:/assets/img/checkmark.svg"; style: Theme.components.glyph.hovered }
                    Glyph { icon: "qrc:/assets/img/checkmark.svg"; enabled: false }
                    HoldGlyph { icon: "qrc:/assets/img/navigate-forward-arrow.svg"; wideBackground: true }
                    LinearLayout {
                        id: strip
                        width: 30 * Theme.gutter
                        height: 3 * Theme.gutter
                        horizontal: true
                        padding: Theme.gutter
                        Repeater {
                            model: ["Left", "Right", "Centre", "Surround", "Height", "Rear"]
                            StandardText { text: modelData; height: 3 * Theme.gutter; alignment: 5 }
                        }
                    }
                    HorizontalScrollButton { viewport: strip; hiddenOptions: 3 }
                }

                Row {
                    spacing: 2 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Check boxes"; weight: Font.Normal }
                    Checkbox {}
                    StandardText { text: "Unchecked" }
                    Checkbox { checked: true }
                    StandardText { text: "Checked" }
                    Checkbox { enabled: false }
                    StandardText { text: "Disabled" }
                    Checkbox { enabled: false; checked: true }
                    StandardText { text: "Disabled, checked" }
                }

                Row {
                    spacing: 2 * Theme.gutter
                    height: 30 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Choosers"; weight: Font.Normal }
                    Dropdown {
                        id: dropdown
                        width: 16 * Theme.gutter
                        Component.onCompleted: {
                            addOption(1, "Stereo")
                            addOption(2, "5.1 surround")
                            addOption(3, "7.1 surround")
                            selectedId = 1
                        }
                    }
                    Dropdown {
                        id: openDropdown
                        width: 16 * Theme.gutter
                        Component.onCompleted: {
                            addOption(1, "Stereo")
                            addOption(2, "5.1 surround")
                            addOption(3, "7.1 surround")
                            selectedId = 2
                            expanded = true
                        }
                    }
                    DropOptions {
                        options: [{ text: "Small room" }, { text: "Large room" }]
                    }
                    Item {
                        width: 24 * Theme.gutter
                        height: 1
                        DropOptions {
                            id: openOptions
                            options: [{ text: "Chair" }, { text: "Sofa" }, { text: "Studio", enabled: false }]
                        }
                    }
                    Item {
                        id: menuSpot
                        width: 30 * Theme.gutter
                        height: 1
                    }
                    Column {
                        spacing: Theme.gutter / 2
                        DesktopTextField { id: address; text: "1" }
                        AutoCompletePopup {
                            id: history
                            textEditor: address
                            settingsKey: "galleryHistory"
                        }
                    }
                }

                Row {
                    spacing: 3 * Theme.gutter
                    StandardText { width: 16 * Theme.gutter; text: "Progress, shapes"; weight: Font.Normal }
                    Spinner { width: 6 * Theme.gutter; height: width }
                    ProgressSpinner { width: 6 * Theme.gutter; height: width; fractionDone: 0.6 }
                    CircleProgressBar { width: 6 * Theme.gutter; height: width; value: 0.35 }
                    Item {
                        width: 30 * Theme.gutter
                        height: 8 * Theme.gutter
                        Rectangle {
                            id: hueBar
                            y: 4 * Theme.gutter
                            width: parent.width
                            height: 3 * Theme.gutter
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "red" }
                                GradientStop { position: 0.33; color: "lime" }
                                GradientStop { position: 0.66; color: "blue" }
                                GradientStop { position: 1; color: "red" }
                            }
                            HueSelectorHandle { text: "R"; x: 0.1 * freeWidth; bg: Theme.application.strong; textColour: Theme.application.contrast }
                            HueSelectorHandle { text: "G"; x: 0.45 * freeWidth; bg: Theme.application.strong; textColour: Theme.application.contrast }
                            HueSelectorHandle { text: "B"; x: 0.8 * freeWidth; bg: Theme.application.strong; textColour: Theme.application.contrast }
                        }
                    }
                    RgbTriangle { width: 12 * Theme.gutter; height: 6 * Theme.gutter; barycentric: true }
                    StandardRectangle { width: 8 * Theme.gutter; height: 6 * Theme.gutter
                        StandardText { anchors.centerIn: parent; text: "Panel" } }
                    SemiroundedRectangle { width: 8 * Theme.gutter; height: 6 * Theme.gutter; flatLeft: true
                        colour: Theme.application.strong; radius: 2 * Theme.gutter }
                    Circle { diameter: 6 * Theme.gutter; color: Theme.application.ok }
                    Item { width: 6 * Theme.gutter; height: width; IsoscelesTriangle { colour: Theme.application.alert } }
                    LinePattern { width: 6 * Theme.gutter; height: width; orientation: Patterns.Upslope
                        colours: [Theme.application.text, "transparent"] }
                    SvgIcon { width: 5 * Theme.gutter; height: width; source: "qrc:/assets/img/checkmark.svg"; colour: Theme.application.ok }
                    DebugLight { on: true }
                }
            }
        }

        PopupMenu {
            id: menu
            parent: page
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function initTestCase() {
            TestSupport.registerShippedFonts()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            menu.addLabel("Project")
            menu.addOption("open", "Open project…")
            menu.addOptionWithShortcut("save", "Save project", "Ctrl+S")
            var recent = menu.addSubmenu("Recent projects")
            recent.addOption("r1", "Living room")
            menu.addDivider()
            var done = menu.addOption("checked", "Show help texts")
            done.checked = true
            var off = menu.addOption("export", "Export filter")
            off.available = false
        }

        function cleanupTestCase() {
            BrightTheme.setTheme()
        }

        function test_pictures_data() {
            return [ { tag: "dark", theme: DarkTheme }, { tag: "bright", theme: BrightTheme } ]
        }
        function test_pictures(data) {
            data.theme.setTheme()
            Session.setSetting("galleryHistory", "192.168.1.20;192.168.1.21;10.0.0.7")
            history.load()
            var spot = menuSpot.mapToItem(page, 0, 0)
            menu.displayAt(spot.x, spot.y)
            openOptions.clicked()
            address.forceActiveFocus()
            address.text = "1"
            history.typedLength = 0
            history.typed()
            mouseMove(hoveredProceed, 10, hoveredProceed.height / 2)
            wait(100)
            waitForRendering(page)
            verify(TestSupport.grabToArtefact(testWindow, "components-" + data.tag) !== "")
            menu.deactivate()
            openOptions.deactivate()
        }
    }
}
