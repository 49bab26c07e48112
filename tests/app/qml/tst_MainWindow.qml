import QtQuick
import QtTest
import App 1.0
import AppTestHooks 1.0
import BrightTheme 1.0
import DarkTheme 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Designsystem 1.0
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/components"
import "qrc:/qml/themes/WindowOverlay.js" as WindowOverlay

// The real main window: its settings, the theme it applies, its keys, its
// menu, the popups' deactivation, the lightbox and the debug panel.
Item {
    id: root

    Component {
        id: pageComponent
        PageTemplate {
            id: page
            property bool calculating: false
            property var chosen: []
            helpContent: "<p>What this page is for, in a few words, and what to do next.</p>"
            function addMenuOptions(menu) {
                menu.addLabel("This page")
                menu.addOption("reset", "Reset the page", true)
                menu.addDivider()
                const targets = menu.addSubmenu("Targets")
                targets.addOption(7, "Group 1", true, "#d62728")
                targets.addOption(8, "Group 2", false)
            }
            function menuOptionChosen(id) { chosen.push(id) }
            Text {
                anchors.centerIn: parent
                font.pixelSize: 40
                color: Theme.application.text
                text: page.title
            }
        }
    }

    Component {
        id: popupComponent
        Rectangle {
            property int deactivations: 0
            property bool clickThroughThis: false
            function deactivate() { ++deactivations }
            width: 200
            height: 100
            color: "steelblue"
        }
    }

    TestCase {
        id: test
        name: "MainWindow"
        when: windowShown

        property var window: null
        property var pages: ({})

        function initTestCase() {
            AppTestHooks.registerShippedFonts()
        }

        function init() {
            Session.theme = ColourScheme.OS
            AppTestHooks.setHomeviewMode(false)
            AppTestHooks.setDeveloperAccess(false)
            AppTestHooks.setCurrentProject("")
            AppTestHooks.disconnectDevice()
            const component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            tryVerify(function () { return window.contentItem.width === 1600 })
            window.framed = true
            verify(window.frame)
            pages = {}
            for (const [name, standard] of [["SelectDevice", true], ["Measurement", true],
                                             ["homeview/Homeview", false], ["UserLogin", false]]) {
                const page = createTemporaryObject(pageComponent, root, {objectName: name, title: name,
                                                                         helpTitle: name + " help",
                                                                         showStandardInterface: standard})
                window.addPage(page, standard)
                pages[name] = page
            }
            window.showPage("SelectDevice")
            window.requestActivate()
            tryVerify(function () { return window.active })
        }

        function cleanup() {
            // Nothing may still be made in the background when the window goes.
            tryCompare(named("busyOverlayContent"), "status", Loader.Ready, 5000)
            App.debug.showDebugGrid = false
            AppTestHooks.disconnectDevice()
            AppTestHooks.announceDeviceChange()
            AppTestHooks.setHomeviewMode(false)
            AppTestHooks.setDeveloperAccess(false)
            AppTestHooks.setHomeviewAvailable(false)
            window.destroy()
            window = null
            wait(0)
        }

        function cleanupTestCase() {
            Session.theme = ColourScheme.OS
            Session.fontSizeModifier = 1.0
        }

        function spy(signalName) {
            const s = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            s.target = window
            s.signalName = signalName
            return s
        }

        function named(name) {
            return findChild(window.contentItem, name)
        }

        // ---- Settings ----

        function test_windowSettings() {
            compare(window.title, "Tamsel Kestro")
            compare(window.flags, Qt.Window | Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint
                                  | Qt.WindowMaximizeButtonHint)
            compare(window.movementBarHeight, 0.045 * 900)
            compare(window.currentPageId, "SelectDevice")
            compare(window.overlayType, OverlayType.None)
            verify(!window.lightboxMode)
            verify(window.mouseOverEnabled)
            compare(App.mainWindow, window)
            compare(App.metrics.windowWidth, 1600)
            compare(window.contentItem.Accessible.name, "Tamsel Kestro")
        }

        function test_aSystemCloseIsRefusedAndAskedOfTheProgram() {
            const closing = spy("closeRequested")
            window.close()
            compare(closing.count, 1)
            verify(window.visible)
        }

        function test_geometryChangesAreReported() {
            const changed = spy("windowPropertiesChanged")
            window.width = 1500
            window.height = 850
            window.x = 10
            tryVerify(function () { return changed.count >= 3 })
        }

        // ---- Themes ----

        function test_themeMapping_data() {
            return [
                {tag: "dark", theme: ColourScheme.Dark, homeview: false, applied: ColourScheme.Dark},
                {tag: "bright", theme: ColourScheme.Bright, homeview: false, applied: ColourScheme.Bright},
                {tag: "default is dark", theme: ColourScheme.Default, homeview: false, applied: ColourScheme.Dark},
                {tag: "OS (bright) classic", theme: ColourScheme.OS, homeview: false, applied: ColourScheme.Bright},
                {tag: "OS (bright) home view", theme: ColourScheme.OS, homeview: true, applied: ColourScheme.HvLight},
                {tag: "HvDark", theme: ColourScheme.HvDark, homeview: true, applied: ColourScheme.HvDark},
                {tag: "HvLight", theme: ColourScheme.HvLight, homeview: true, applied: ColourScheme.HvLight}
            ]
        }

        function test_themeMapping(data) {
            AppTestHooks.setHomeviewMode(data.homeview)
            Session.theme = data.theme
            compare(window.themeToApply(), data.applied)
            const themes = {}
            themes[ColourScheme.Dark] = DarkTheme
            themes[ColourScheme.Bright] = BrightTheme
            themes[ColourScheme.HvDark] = HomeviewDarkTheme
            themes[ColourScheme.HvLight] = HomeviewLightTheme
            compare(App.themeInstance, themes[data.applied])
            // The window's first frame, before any theme, shows the colour the
            // theme then gives it.
            verify(Qt.colorEqual(window.color, Theme.application.desktopOverlay),
                   window.color + " " + Theme.application.desktopOverlay)
            const firstFrame = WindowOverlay.colour(window.themeIsDark(data.applied))
            verify(Qt.colorEqual(firstFrame, window.color), firstFrame + " " + window.color)
        }

        function test_switchingViewsKeepsDarkAndLight_data() {
            return [
                {tag: "Dark into the home view", before: ColourScheme.Dark, enter: true, after: ColourScheme.HvDark},
                {tag: "Bright into the home view", before: ColourScheme.Bright, enter: true, after: ColourScheme.HvLight},
                {tag: "OS into the home view", before: ColourScheme.OS, enter: true, after: ColourScheme.OS},
                {tag: "HvLight out", before: ColourScheme.HvLight, enter: false, after: ColourScheme.Bright},
                {tag: "HvDark out", before: ColourScheme.HvDark, enter: false, after: ColourScheme.Dark},
                {tag: "OS out", before: ColourScheme.OS, enter: false, after: ColourScheme.OS}
            ]
        }

        function test_switchingViewsKeepsDarkAndLight(data) {
            AppTestHooks.setHomeviewMode(!data.enter)
            Session.theme = data.before
            AppTestHooks.setHomeviewMode(data.enter)
            compare(Session.theme, data.after)
            if (!data.enter) {
                // Out of the home view a classic theme is applied; the system's is bright here.
                const expected = data.after === ColourScheme.Dark ? DarkTheme : BrightTheme
                compare(App.themeInstance, expected)
            }
        }

        function test_toggleTheme_data() {
            return [
                {tag: "classic dark", dev: false, homeview: false, from: ColourScheme.Dark, to: ColourScheme.Bright},
                {tag: "classic bright", dev: false, homeview: false, from: ColourScheme.Bright, to: ColourScheme.Dark},
                {tag: "classic other", dev: false, homeview: false, from: ColourScheme.OS, to: ColourScheme.Dark},
                {tag: "home dark", dev: false, homeview: true, from: ColourScheme.HvDark, to: ColourScheme.HvLight},
                {tag: "home light", dev: false, homeview: true, from: ColourScheme.HvLight, to: ColourScheme.HvDark},
                {tag: "developer dark", dev: true, homeview: false, from: ColourScheme.Dark, to: ColourScheme.Bright},
                {tag: "developer bright", dev: true, homeview: false, from: ColourScheme.Bright, to: ColourScheme.HvDark},
                {tag: "developer home dark", dev: true, homeview: false, from: ColourScheme.HvDark, to: ColourScheme.HvLight},
                {tag: "developer home light", dev: true, homeview: false, from: ColourScheme.HvLight, to: ColourScheme.Dark}
            ]
        }

        function test_toggleTheme(data) {
            AppTestHooks.setHomeviewMode(data.homeview)
            AppTestHooks.setDeveloperAccess(data.dev)
            Session.theme = data.from
            keyClick(Qt.Key_T, Qt.ControlModifier)
            compare(Session.theme, data.to)
        }

        // ---- Keys ----

        function test_functionKeys() {
            keyClick(Qt.Key_F1)
            verify(window.helpVisible)
            const panel = named("helpPanel")
            tryCompare(panel, "visible", true)
            compare(findChild(panel, "infoPanelTitle").text, "SelectDevice help")
            // The button toggles the same panel; its content follows the page.
            window.showPage("Measurement")
            compare(findChild(panel, "infoPanelTitle").text, "Measurement help")
            mouseClick(named("helpButton"))
            verify(!window.helpVisible)
            tryCompare(panel, "visible", false)

            keyClick(Qt.Key_F2)
            verify(window.debugPanelVisible)
            keyClick(Qt.Key_F2)
            verify(!window.debugPanelVisible)

            const navigated = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            navigated.target = App
            navigated.signalName = "navigateTo"
            App.debug.showDebugGrid = true
            keyClick(Qt.Key_F3)
            verify(!App.debug.showDebugGrid)
            keyClick(Qt.Key_F3)
            verify(!App.debug.showDebugGrid)
            keyClick(Qt.Key_F4)
            compare(navigated.count, 0)

            AppTestHooks.setDeveloperAccess(true)
            keyClick(Qt.Key_F3)
            verify(App.debug.showDebugGrid)
            // The grid is drawn only over the home-view themes.
            verify(!named("debugGrid").active)
            Session.theme = ColourScheme.HvDark
            verify(named("debugGrid").active)
            keyClick(Qt.Key_F3)
            verify(!App.debug.showDebugGrid)
            keyClick(Qt.Key_F4)
            compare(navigated.count, 1)
            compare(navigated.signalArguments[0][0], "homeview/DesignsystemDebug")
        }

        // The help panel is the InfoPanel: its close glyph and a press outside
        // close it as the help button does, a press on the button closes it
        // for good, and each showing starts at the top.
        function test_helpPanelClosesAndStartsAtTheTop() {
            const panel = named("helpPanel")
            verify(panel.contentFlickable !== undefined, "the help panel is an InfoPanel")
            const longHelp = "<p>" + new Array(200).fill("A line of help that goes on.").join("</p><p>") + "</p>"
            pages["SelectDevice"].helpContent = longHelp
            window.helpVisible = true
            tryCompare(panel, "visible", true)
            const flickable = panel.contentFlickable
            tryVerify(function () { return flickable.contentHeight > flickable.height })
            flickable.contentY = 300
            mouseClick(findChild(panel, "infoPanelClose"))
            verify(!window.helpVisible)
            tryCompare(panel, "visible", false)

            window.helpVisible = true
            tryCompare(panel, "visible", true)
            compare(flickable.contentY, 0)
            for (const theme of [ColourScheme.Dark, ColourScheme.Bright]) {
                Session.theme = theme
                waitForRendering(window.contentItem)
                verify(TestSupport.grabToArtefact(window, "MainWindow-help-panel-"
                                                  + (theme === ColourScheme.Dark ? "dark" : "bright")) !== "")
            }
            mouseClick(window.contentItem, panel.x - 20, panel.y + panel.height / 2)
            verify(!window.helpVisible)
            tryCompare(panel, "visible", false)

            mouseClick(named("helpButton"))
            verify(window.helpVisible)
            tryCompare(panel, "visible", true)
            mouseClick(named("helpButton"))
            verify(!window.helpVisible)
            tryCompare(panel, "visible", false)
            wait(300)
            verify(!panel.visible)
        }

        // The menu button is the Menu with its hamburger; it opens the main
        // menu, built for the moment, and a second click closes it.
        function test_menuButtonOpensAndClosesTheMainMenu() {
            const button = named("menuButton")
            const menu = window.frame.mainMenu
            compare(button.popup, menu)
            verify(!button.extended)
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            mouseClick(button)
            tryCompare(menu, "opened", true)
            verify(button.extended)
            verify(findChild(menu, "menu/Save project").available)
            compare(window.lastInteraction, "Main menu")
            mouseClick(button)
            verify(!menu.opened)
            verify(!button.extended)
            compare(window.deactivationItem, null)
        }

        function test_testNotificationsComeInTurn() {
            AppTestHooks.setDeveloperAccess(true)
            keyClick(Qt.Key_F6)
            compare(findChild(window.contentItem, "toastColumn").children.length, 1)
            for (let i = 0; i < 11; ++i)
                keyClick(Qt.Key_F6)
            compare(findChild(window.contentItem, "snackbarColumn").children.length, 11)
            compare(window.frame.commands.testNotificationIndex, 0)
        }

        function test_digitsChooseFilterSlotsWhileConnected() {
            const chosen = spy("setActiveFilterSlot")
            keyClick(Qt.Key_3)
            compare(chosen.count, 0)
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            AppTestHooks.announceDeviceChange()
            verify(window.filterInteractionOk)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_9)
            compare(chosen.count, 2)
            compare(chosen.signalArguments[0][0], 2)
            compare(chosen.signalArguments[1][0], 8)
            // Ctrl with a digit chooses a theme instead.
            keyClick(Qt.Key_2, Qt.ControlModifier)
            compare(chosen.count, 2)
            compare(Session.theme, ColourScheme.Bright)
        }

        function test_themeDigits_data() {
            return [
                {tag: "Ctrl+1", key: Qt.Key_1, theme: ColourScheme.Dark},
                {tag: "Ctrl+2", key: Qt.Key_2, theme: ColourScheme.Bright},
                {tag: "Ctrl+3", key: Qt.Key_3, theme: ColourScheme.HvDark},
                {tag: "Ctrl+4", key: Qt.Key_4, theme: ColourScheme.HvLight},
                {tag: "Ctrl+5", key: Qt.Key_5, theme: ColourScheme.OS}
            ]
        }

        function test_themeDigits(data) {
            Session.theme = data.key === Qt.Key_1 ? ColourScheme.Bright : ColourScheme.Dark
            keyClick(data.key, Qt.ControlModifier)
            compare(Session.theme, data.theme)
        }

        function test_closeKeys() {
            const closing = spy("closeRequested")
            keyClick(Qt.Key_W, Qt.ControlModifier)
            keyClick(Qt.Key_F4, Qt.AltModifier)
            compare(closing.count, 2)
        }

        function test_projectKeys_data() {
            return [
                {tag: "classic, connected, project", connected: true, homeview: false, project: true,
                 save: 1, load: 1},
                {tag: "classic, connected, no project", connected: true, homeview: false, project: false,
                 save: 0, load: 1},
                {tag: "classic without a device", connected: false, homeview: false, project: true,
                 save: 0, load: 0},
                {tag: "home view", connected: true, homeview: true, project: true, save: 0, load: 0}
            ]
        }

        function test_projectKeys(data) {
            if (data.connected)
                AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            AppTestHooks.setHomeviewMode(data.homeview)
            AppTestHooks.setCurrentProject(data.project ? "/tmp/Living room.kestroproject" : "")
            const saved = spy("saveProject")
            const loaded = spy("loadProjectRequested")
            // Last: without a project Ctrl+S opens the save dialogue, which takes the keys.
            keyClick(Qt.Key_O, Qt.ControlModifier)
            keyClick(Qt.Key_S, Qt.ControlModifier)
            compare(saved.count, data.save)
            compare(loaded.count, data.load)
        }

        function test_zoomKeysInTheHomeView() {
            Designsystem.zoom.setZoom(100)
            keyClick(Qt.Key_Plus, Qt.ControlModifier)
            compare(Designsystem.zoom.zoomPercent, 100)
            AppTestHooks.setHomeviewMode(true)
            keyClick(Qt.Key_Plus, Qt.ControlModifier)
            compare(Designsystem.zoom.zoomPercent, 125)
            keyClick(Qt.Key_Minus, Qt.ControlModifier)
            keyClick(Qt.Key_Minus, Qt.ControlModifier)
            compare(Designsystem.zoom.zoomPercent, 75)
            keyClick(Qt.Key_0, Qt.ControlModifier)
            compare(Designsystem.zoom.zoomPercent, 100)
        }

        // ---- Menu ----

        function entry(path) {
            let list = window.frame.mainMenu.menuEntries()
            let found = null
            for (const name of path) {
                found = list.find(function (e) { return e.name === name }) || null
                if (!found)
                    return null
                list = found.entries || []
            }
            return found
        }

        function test_menuAvailability_data() {
            return [
                {tag: "nothing connected", connected: false, homeview: false, dev: false, calculating: false,
                 save: false, log: "Log in", logEnabled: true, classicThemes: true, homeThemes: false},
                {tag: "connected", connected: true, homeview: false, dev: false, calculating: false,
                 save: true, log: "Disconnect and log in", logEnabled: true, classicThemes: true, homeThemes: false},
                {tag: "calculating", connected: true, homeview: false, dev: false, calculating: true,
                 save: true, log: "Disconnect and log in", logEnabled: false, classicThemes: true, homeThemes: false},
                {tag: "home view", connected: false, homeview: true, dev: false, calculating: false,
                 save: false, log: "Log in", logEnabled: true, classicThemes: false, homeThemes: true},
                {tag: "developer", connected: false, homeview: false, dev: true, calculating: false,
                 save: false, log: "Log in", logEnabled: true, classicThemes: true, homeThemes: true}
            ]
        }

        function test_menuAvailability(data) {
            if (data.connected)
                AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            AppTestHooks.setHomeviewMode(data.homeview)
            AppTestHooks.setDeveloperAccess(data.dev)
            pages["SelectDevice"].calculating = data.calculating
            for (const name of ["Save project", "Save project as", "Load project"])
                compare(entry([name]).enabled, data.save, name)
            verify(!entry(["Resume previous session"]).enabled)
            const log = entry([data.log])
            verify(log !== null, data.log)
            compare(log.enabled, data.logEnabled)
            compare(entry(["Appearance", "Dark high-contrast theme"]) !== null, data.classicThemes)
            compare(entry(["Appearance", "Homeview light theme"]) !== null, data.homeThemes)
            verify(entry(["Appearance", "OS theme"]) !== null)
            compare(entry(["Switch to classic mode"]), null)
            verify(entry(["Reset the page"]).enabled)
            compare(entry(["Exit"]).shortcut, "Ctrl + W")
        }

        function test_menuChoicesReachTheWindowsSignals() {
            const closing = spy("closeRequested")
            const region = spy("switchRegion")
            const language = spy("switchLanguage")
            const logIn = spy("logIn")
            const start = spy("goToStartPage")
            const menu = window.frame.mainMenu
            verify(menu.choose(["Exit"]))
            compare(closing.count, 1)
            compare(window.lastInteraction, "Exit")
            verify(menu.choose(["Server region", "Global"]))
            compare(region.signalArguments[0][0], ServerRegion.Global)
            compare(window.lastInteraction, "Switch Region > Global")
            verify(menu.choose(["Language", "Japanese"]))
            compare(language.signalArguments[0][0], "jp")
            compare(window.lastInteraction, "Language > Japanese")
            verify(menu.choose(["Text Size", "Large"]))
            compare(Session.fontSizeModifier, 1.125)
            verify(entry(["Text Size", "Large"]).bold)
            verify(!entry(["Text Size", "Normal"]).bold)
            Session.fontSizeModifier = 1.0
            verify(menu.choose(["Log in"]))
            compare(logIn.count, 1)
            verify(menu.choose(["Appearance", "Bright high-contrast theme"]))
            compare(Session.theme, ColourScheme.Bright)
            verify(menu.choose(["Appearance", "OS theme"]))
            verify(!menu.choose(["Appearance", "Toggle theme"]))
            verify(menu.choose(["Reset the page"]))
            compare(pages["SelectDevice"].chosen, ["reset"])
            // A page's label, submenu and swatch: only available options run.
            verify(!menu.choose(["This page"]))
            verify(entry(["This page"]).heading)
            compare(entry(["Targets", "Group 1"]).colour, "#d62728")
            verify(menu.choose(["Targets", "Group 1"]))
            verify(!menu.choose(["Targets", "Group 2"]))
            compare(pages["SelectDevice"].chosen, ["reset", 7])
            verify(!menu.choose(["Save project"]))
            AppTestHooks.setHomeviewAvailable(true)
            verify(menu.choose(["Switch to soundscape mode"]))
            compare(start.signalArguments[0][0], true)
            verify(menu.choose(["About"]))
            verify(named("aboutOverlay").visible)
            verify(!window.mouseOverEnabled)
        }

        function test_menuItemsAreBuiltAndClickable() {
            const menu = window.frame.mainMenu
            const closing = spy("closeRequested")
            mouseClick(named("menuButton"))
            tryCompare(menu, "opened", true)
            const exit = findChild(menu, "menu/Exit")
            verify(exit)
            mouseClick(exit)
            compare(closing.count, 1)
        }

        function openMainMenu() {
            const menu = window.frame.mainMenu
            mouseClick(named("menuButton"))
            tryCompare(menu, "opened", true)
            return menu
        }

        // The window's deactivation knows the menu's submenus, also those of a
        // rebuild while the menu is open.
        function test_mainMenuDeactivation_data() {
            return [{tag: "as opened", rebuild: false}, {tag: "rebuilt while open", rebuild: true}]
        }
        function test_mainMenuDeactivation(data) {
            const menu = openMainMenu()
            if (data.rebuild) {
                AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
                window.refreshMainMenu()
                verify(submenuItem(menu, "menu/Save project").available)
            }
            const appearance = submenuItem(menu, "menu/Appearance")
            mouseClick(appearance)
            verify(appearance.submenu.visible)
            compare(window.deactivationItem, menu)
            mouseClick(findChild(appearance.submenu, "menu/Appearance/Bright high-contrast theme"))
            compare(Session.theme, ColourScheme.Bright)
            verify(!menu.opened)
            verify(!appearance.submenu.visible)
            compare(window.deactivationItem, null)
            // A click elsewhere closes the menu and its open submenu.
            openMainMenu()
            const language = submenuItem(menu, "menu/Language")
            mouseClick(language)
            verify(language.submenu.visible)
            mouseClick(window.contentItem, 1500, 800)
            verify(!menu.opened)
            verify(!language.submenu.visible)
            compare(window.deactivationItem, null)
        }

        // ---- Help texts ----

        // Without a translation of its id a page's help says there is none
        // yet, readably: rich text would swallow the id's "<help text …>".
        function test_helpTexts_data() {
            return [
                {tag: "login", view: ViewName.UserLogin},
                {tag: "device", view: ViewName.SelectDevice},
                {tag: "measurement", view: ViewName.Measurement},
                {tag: "export", view: ViewName.ExportFilter},
                {tag: "environment", view: ViewName.Environment},
                {tag: "recording device", view: ViewName.SelectRecordDevice},
                {tag: "volume", view: ViewName.VolumeCalibration},
                {tag: "none for the filter export view", view: ViewName.FilterExport, missing: true},
                {tag: "none for a stranger", view: 99, missing: true}
            ]
        }

        function test_helpTexts(data) {
            const text = HelpTexts.selectHelpText(data.view)
            if (data.missing) {
                compare(text, "help text not found")
                return
            }
            verify(text.startsWith(HelpTexts.style))
            verify(text.indexOf("id:") < 0, text)
            verify(text.endsWith("<p class=\"text\">There is no help for this page yet.</p>"), text)
        }

        // ---- Popups that close on a click elsewhere ----

        function test_deactivation() {
            const first = createTemporaryObject(popupComponent, window.contentItem, {x: 100, y: 300})
            const second = createTemporaryObject(popupComponent, window.contentItem, {x: 600, y: 300})
            const child = createTemporaryObject(popupComponent, second, {x: 250, y: 0, width: 50, height: 50})
            const ignored = createTemporaryObject(popupComponent, window.contentItem, {x: 1000, y: 300})
            window.registerForDeactivation(first, [])
            window.registerForDeactivation(second, [ignored])
            compare(first.deactivations, 1)
            // Inside the item, in a child outside its bounds, in an ignore item: it stays.
            mouseClick(window.contentItem, 650, 350)
            mouseClick(window.contentItem, 870, 320)
            mouseClick(window.contentItem, 1050, 350)
            compare(second.deactivations, 0)
            // A child that lets clicks through does not count.
            child.clickThroughThis = true
            mouseClick(window.contentItem, 870, 320)
            compare(second.deactivations, 1)
            compare(window.deactivationItem, null)
            window.registerForDeactivation(first, [])
            window.deregisterForDeactivation(second)
            compare(window.deactivationItem, first)
            window.deregisterForDeactivation(first)
            mouseClick(window.contentItem, 1500, 800)
            compare(first.deactivations, 1)
        }

        // ---- Lightbox and debug panel ----

        function test_lightboxCloseButtonHiddenWhileBusy() {
            AppTestHooks.setHomeviewMode(true)
            window.showPage("homeview/Homeview")
            window.setLightboxMode(true)
            window.showPage("Measurement")
            const button = named("lightboxCloseButton")
            verify(button.visible)
            verify(!named("lightboxTitle").visible)
            // Sizes follow the surface the pages are shown on.
            compare(App.metrics.windowWidth, window.frame.lightboxContainer.width)
            verify(App.metrics.windowWidth < 1600)
            pages["Measurement"].calculating = true
            verify(!button.visible)
            pages["Measurement"].calculating = false
            verify(button.visible)
            const closing = spy("closeLightboxMode")
            mouseClick(button)
            compare(closing.count, 1)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-lightbox") !== "")
            window.setLightboxMode(false)
            compare(App.metrics.windowWidth, 1600)
        }

        function test_debugPanel() {
            window.errorString = "Something went wrong (42)"
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            keyClick(Qt.Key_F2)
            const panel = named("debugPanel")
            tryCompare(panel, "status", Loader.Ready)
            const info = findChild(panel.item, "debugInfo").text
            verify(info.startsWith("Tamsel Zazadiv session uuid: "))
            verify(info.indexOf("\nDevice uuid: ") > 0)
            verify(info.indexOf("\nDevice ip: ") > 0)
            verify(info.endsWith("\nLatest error: Something went wrong (42)"))
            compare(findChild(panel.item, "debugFeatures").text,
                    "supports grid: false\nsupports panelComposition: false\nsupports designsystem: false")
            Session.theme = ColourScheme.HvDark
            compare(findChild(panel.item, "debugFeatures").text,
                    "supports grid: true\nsupports panelComposition: true\nsupports designsystem: true")
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-debug-panel") !== "")
        }

        // ---- Pictures ----

        function submenuItem(menu, name) {
            return menu.entries.find(function (entry) { return entry.objectName === name }) || null
        }

        // Pixels of the item's rectangle in the window's picture that differ
        // from the rectangle's first pixel.
        function inkIn(picture, item, x, y, width, height) {
            const origin = item.mapToItem(window.contentItem, x, y)
            const background = picture.pixel(origin.x, origin.y)
            let ink = 0
            for (let px = Math.ceil(origin.x); px < origin.x + width; ++px) {
                for (let py = Math.ceil(origin.y); py < origin.y + height; ++py) {
                    const c = picture.pixel(px, py)
                    if (Math.abs(c.r - background.r) + Math.abs(c.g - background.g) + Math.abs(c.b - background.b) > 0.3)
                        ++ink
                }
            }
            return ink
        }

        function highlighted(menu) {
            return menu.entries.filter(function (e) { return e.highlighted }).map(function (e) { return e.objectName })
        }

        // A classic and a home-view theme; the home view's themes reach the
        // classic view through developer access or from an earlier session.
        function test_pictureClassicWithHelpToastAndMenu_data() {
            return [{tag: "dark", theme: ColourScheme.Dark, suffix: ""},
                    {tag: "home-view light", theme: ColourScheme.HvLight, suffix: "-hvlight"}]
        }
        function test_pictureClassicWithHelpToastAndMenu(data) {
            AppTestHooks.setDeveloperAccess(data.theme !== ColourScheme.Dark)
            Session.theme = data.theme
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            AppTestHooks.setCurrentProject("/tmp/Living room.kestroproject")
            window.showPage("Measurement")
            window.helpVisible = true
            window.showNotification(MessageId.Zazadived, {}, NotificationPolicy.Add)
            const menu = window.frame.mainMenu
            mouseClick(named("menuButton"))
            tryCompare(menu, "opened", true)
            // The appearance submenu, its current choice in bold.
            const appearance = submenuItem(menu, "menu/Appearance")
            verify(appearance)
            mouseClick(appearance)
            tryCompare(appearance.submenu, "visible", true)
            // The submenu counts as inside the main menu, the one item registered.
            compare(window.deactivationItem, menu)
            const current = data.theme === ColourScheme.Dark ? "menu/Appearance/Dark high-contrast theme"
                                                             : "menu/Appearance/Homeview light theme"
            verify(findChild(appearance.submenu, current).bold)
            verify(!findChild(appearance.submenu, "menu/Appearance/OS theme").bold)
            compare(highlighted(menu), ["menu/Appearance"])
            // Every submenu entry carries its arrow, whatever renders the scene.
            waitForRendering(window.contentItem)
            const picture = grabImage(window.contentItem)
            for (const name of ["menu/Text Size", "menu/Language", "menu/Server region", "menu/Appearance",
                                "menu/Accent colour"]) {
                const opener = submenuItem(menu, name)
                const arrow = findChild(opener, "submenuArrow")
                verify(arrow.visible, name)
                verify(inkIn(picture, opener, arrow.x, arrow.y, arrow.width, arrow.height) > 10, name)
            }
            wait(300)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-classic-menu" + data.suffix) !== "")
            // Native language names in their own script's font; the appearance
            // entry no longer lit.
            const language = submenuItem(menu, "menu/Language")
            mouseClick(language)
            tryCompare(language.submenu, "visible", true)
            verify(!appearance.submenu.visible)
            compare(highlighted(menu), ["menu/Language"])
            mouseMove(language.submenu.entries[1])
            compare(highlighted(menu), ["menu/Language"])
            compare(highlighted(language.submenu), [language.submenu.entries[1].objectName])
            wait(300)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-language-menu" + data.suffix) !== "")
            menu.close()
        }

        function test_designsystemPageLoadsItsSectionsInTheBackground() {
            const component = Qt.createComponent("qrc:/qml/views/homeview/DesignsystemDebug.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root, {objectName: "homeview/DesignsystemDebug"})
            window.addPage(page, false)
            AppTestHooks.setHomeviewMode(true)
            AppTestHooks.setDeveloperAccess(true)
            window.showPage("homeview/DesignsystemDebug")
            const sections = findChild(page, "designsystemSections")
            verify(sections.asynchronous)
            tryCompare(sections, "status", Loader.Ready, 10000)
            verify(!findChild(page, "designsystemSpinner").visible)
            verify(findChild(named("homeviewMenuBar"), "tab/Designsystem").visible)
            verify(findChild(named("homeviewMenuBar"), "tab/Designsystem").checked)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-designsystem") !== "")
            // Further down the kit's own progress bars and sliders.
            const slider = findChild(sections.item, "sampleSlider")
            verify(slider)
            verify(findChild(sections.item, "sampleProgressBar"))
            sections.item.contentY = Math.max(0, slider.mapToItem(sections.item.contentItem, 0, 0).y
                                                 - sections.item.height / 2)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-designsystem-kit") !== "")
        }

        function test_pictureHomeviewMenuBar() {
            AppTestHooks.setHomeviewMode(true)
            window.showPage("homeview/Homeview")
            verify(named("homeviewMenuBar").visible)
            verify(findChild(named("homeviewMenuBar"), "tab/Home").checked)
            verify(!findChild(named("homeviewMenuBar"), "tab/Designsystem").visible)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "MainWindow-homeview") !== "")
        }

        function test_homeviewSettingsMenu() {
            AppTestHooks.setHomeviewMode(true)
            window.showPage("homeview/Homeview")
            const switched = spy("switchLanguage")
            const menu = named("settingsMenu")
            mouseClick(findChild(named("settingsWidget"), "settingsButton"))
            verify(menu.visible)
            compare(window.deactivationItem, menu)
            const language = menu.findSubmenu("Language")
            mouseClick(language)
            tryCompare(language.submenu, "visible", true)
            verify(menu.findOption("language/" + Session.languageCode).checked)
            // The submenu opens beside its entry, right of the menu where the
            // window has room for it, else left of it.
            const sub = language.submenu
            if (menu.x + menu.width + sub.width + sub.shadowWidth / 2 <= named("homeviewMenuBar").width)
                compare(sub.x, menu.x + menu.width)
            else
                compare(sub.x + sub.width, menu.x)
            verify(sub.x + sub.width <= window.contentItem.width)
            compare(sub.y, menu.y + language.y)
            // The panel stands out from a page of its own colour: just below it the
            // page is darker than with the menu closed.
            const below = menu.mapToItem(window.contentItem, menu.width / 2, menu.height + 2)
            waitForRendering(window.contentItem)
            const open = grabImage(window.contentItem).pixel(below.x, below.y)
            verify(TestSupport.grabToArtefact(window, "MainWindow-homeview-settings-menu") !== "")
            menu.deactivate()
            waitForRendering(window.contentItem)
            const closed = grabImage(window.contentItem).pixel(below.x, below.y)
            verify(open.r + open.g + open.b < closed.r + closed.g + closed.b - 0.1,
                   "open " + open + ", closed " + closed)
            mouseClick(findChild(named("settingsWidget"), "settingsButton"))
            mouseClick(language)
            mouseClick(language.submenu.entries[2])
            compare(switched.count, 1)
            compare(switched.signalArguments[0][0], "de")
            verify(!menu.visible)
            verify(!language.submenu.visible)
        }

        // The account widget asks for the log-in page; the help widget's start
        // guide entry is there without a soundscape, its export is not.
        function test_homeviewAccountAndHelpWidgets() {
            AppTestHooks.setHomeviewMode(true)
            window.showPage("homeview/Homeview")
            const logIn = spy("logIn")
            const account = named("accountWidget")
            if (!Session.loggedIn) {
                compare(findChild(account, "accountButton").text, "Log in")
                mouseClick(findChild(account, "accountButton"))
                compare(logIn.count, 1)
            }
            const help = named("helpWidget")
            mouseClick(findChild(help, "helpButton"))
            const menu = named("helpMenu")
            verify(menu.visible)
            compare(window.deactivationItem, menu)
            verify(menu.findOption("startGuide").available)
            compare(menu.findOption("export").available, help.canExport)
            menu.deactivate()
        }
    }
}
