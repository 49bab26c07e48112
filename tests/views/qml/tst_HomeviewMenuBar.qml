import QtQuick
import QtTest
import BrightTheme 1.0
import Designsystem 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views/homeview/components"
import "qrc:/qml/views/homeview/widgets"

// The home view's menu bar: its tabs and the settings, account and help
// widgets over stand-ins for the session and the account.
Item {
    QtObject {
        id: session
        property int theme: ColourScheme.HvDark
        property string languageCode: "de"
        property int chosenRegion: ServerRegion.Global
        property bool loggedIn: false
        property string userEmail: ""
        property var userName: undefined
    }
    QtObject {
        id: account
        property var activeSoundscape: null
        property url logDirectory: "file:///tmp/tamsel-logs"
        property url defaultExportFolder: "file:///tmp/exports/"
        property var exported: []
        function exportActiveSoundscapeProject(url) {
            exported = exported.concat([String(url)])
            return true
        }
    }

    TestMainWindow {
        id: testWindow

        Rectangle {
            id: bar
            width: parent.width
            height: 3.5 * Designsystem.rem
            color: Theme.application.bg
            Row {
                x: 2 * Designsystem.rem
                height: parent.height
                spacing: Designsystem.rem
                HomeviewMenuButton { height: parent.height; text: "Home"; selected: true }
                HomeviewMenuButton { height: parent.height; text: "Soundscapes" }
                HomeviewMenuButton { height: parent.height; text: "Rooms" }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 2 * Designsystem.rem
                anchors.verticalCenter: parent.verticalCenter
                spacing: Designsystem.rem
                HomeviewSettingsWidget { id: settings; session: session }
                HomeviewAccountWidget { id: accountWidget; session: session }
                HomeviewHelpWidget { id: help; account: account }
            }
        }
    }

    SignalSpy { id: languageSpy; target: settings; signalName: "languageRequested" }
    SignalSpy { id: regionSpy; target: settings; signalName: "serverSelected" }
    SignalSpy { id: aboutSpy; target: settings; signalName: "about" }
    SignalSpy { id: classicSpy; target: settings; signalName: "classicView" }
    SignalSpy { id: accessibilitySpy; target: settings; signalName: "accessibility" }
    SignalSpy { id: logInSpy; target: accountWidget; signalName: "logIn" }
    SignalSpy { id: logOutSpy; target: accountWidget; signalName: "logOut" }

    TestCase {
        name: "HomeviewMenuBar"
        when: windowShown

        property var opened: []

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            accountWidget.openUrl = function (url) { opened = opened.concat([String(url)]) }
            help.openUrl = accountWidget.openUrl
        }
        function cleanupTestCase() {
            Designsystem.zoom.setZoom(100)
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            for (const w of [settings, accountWidget, help])
                w.menu.deactivate()
            for (const s of [languageSpy, regionSpy, aboutSpy, classicSpy, accessibilitySpy, logInSpy, logOutSpy])
                s.clear()
            opened = []
        }

        function texts(menu) {
            return menu.entries.filter(function (e) { return e.kind !== "divider" })
                               .map(function (e) { return e.text })
        }
        function checkedTexts(menu) {
            return menu.entries.filter(function (e) { return e.checked }).map(function (e) { return e.text })
        }

        function test_settingsEntriesFollowTheSession() {
            mouseClick(settings.button)
            const menu = settings.menu
            verify(menu.visible)
            compare(texts(menu), ["Accessibility", "Zoom", "Language", "Server region", "Switch to classic mode",
                                  "Switch to light theme", "About"])
            const zoom = menu.findSubmenu("Zoom").submenu
            compare(texts(zoom), ["50%", "75%", "100%", "125%", "150%"])
            compare(checkedTexts(zoom), [Designsystem.zoom.zoomPercent + "%"])
            const language = menu.findSubmenu("Language").submenu
            compare(texts(language), ["English (English)", "Français (French)", "Deutsch (German)",
                                      "日本語 (Japanese)", "简体中文 (Mandarin)", "Español (Spanish)",
                                      "Svenska (Swedish)"])
            compare(checkedTexts(language), ["Deutsch (German)"])
            const region = menu.findSubmenu("Server region").submenu
            compare(texts(region), ["Auto", "Global", "China"])
            compare(checkedTexts(region), ["Global"])
            // The menu stays inside the window at its right edge.
            verify(menu.x + menu.width <= testWindow.contentItem.width)
        }

        function test_settingsChoicesLeaveAsSignals() {
            const choose = function (id) {
                settings.open()
                const entry = settings.menu.findOption(id)
                verify(entry, id)
                if (entry.parent.parent !== settings.menu) {
                    // Open the submenu the entry sits in first.
                    for (const e of settings.menu.entries) {
                        if (e.kind === "submenu" && e.submenu.findOption(id))
                            mouseClick(e)
                    }
                }
                mouseClick(entry)
                verify(!settings.menu.visible)
            }
            choose("language/es")
            compare(languageSpy.signalArguments[0][0], "es")
            choose("region/" + ServerRegion.China)
            compare(regionSpy.signalArguments[0][0], ServerRegion.China)
            choose("about")
            choose("classic")
            choose("accessibility")
            compare([aboutSpy.count, classicSpy.count, accessibilitySpy.count], [1, 1, 1])
            choose("zoom/125")
            compare(Designsystem.zoom.zoomPercent, 125)
            choose("zoom/100")
            compare(Designsystem.zoom.zoomPercent, 100)
        }

        function test_themeEntryTogglesBetweenTheHomeviewThemes() {
            session.theme = ColourScheme.HvDark
            settings.open()
            compare(settings.menu.findOption("theme").text, "Switch to light theme")
            mouseClick(settings.menu.findOption("theme"))
            compare(session.theme, ColourScheme.HvLight)
            settings.open()
            compare(settings.menu.findOption("theme").text, "Switch to dark theme")
            mouseClick(settings.menu.findOption("theme"))
            compare(session.theme, ColourScheme.HvDark)
            // A classic choice still in the session counts by its brightness.
            session.theme = ColourScheme.Bright
            settings.open()
            compare(settings.menu.findOption("theme").text, "Switch to dark theme")
            mouseClick(settings.menu.findOption("theme"))
            compare(session.theme, ColourScheme.HvDark)
        }

        function test_accountShowsLogInNameOrEmail_data() {
            return [
                {tag: "logged out", loggedIn: false, name: undefined, email: "a@b.invalid", text: "Log in"},
                {tag: "e-mail only", loggedIn: true, name: undefined, email: "a@b.invalid", text: "a@b.invalid"},
                {tag: "empty name", loggedIn: true, name: "", email: "a@b.invalid", text: "a@b.invalid"},
                {tag: "name", loggedIn: true, name: "Ada", email: "a@b.invalid", text: "Ada"}
            ]
        }
        function test_accountShowsLogInNameOrEmail(data) {
            session.userName = data.name
            session.userEmail = data.email
            session.loggedIn = data.loggedIn
            compare(accountWidget.button.text, data.text)
            session.loggedIn = false
            session.userName = undefined
        }

        function test_accountClickLogsInOrOpensItsMenu() {
            session.loggedIn = false
            mouseClick(accountWidget.button)
            compare(logInSpy.count, 1)
            verify(!accountWidget.menu.visible)

            session.userEmail = "a@b.invalid"
            session.loggedIn = true
            mouseClick(accountWidget.button)
            compare(logInSpy.count, 1)
            verify(accountWidget.menu.visible)
            compare(texts(accountWidget.menu), ["Account", "Log out"])
            mouseClick(accountWidget.menu.findOption("account"))
            compare(opened, [String(accountWidget.accountPageAddress)])
            verify(String(accountWidget.accountPageAddress).indexOf(".invalid/") > 0)
            mouseClick(accountWidget.button)
            mouseClick(accountWidget.menu.findOption("logOut"))
            compare(logOutSpy.count, 1)
            // Logging out elsewhere closes the menu.
            mouseClick(accountWidget.button)
            session.loggedIn = false
            verify(!accountWidget.menu.visible)
        }

        function test_helpEntriesAndTheirAvailability_data() {
            return [
                {tag: "no soundscape", soundscape: null, canExport: false},
                {tag: "without a project", soundscape: {name: "Evening", hasProject: false}, canExport: false},
                {tag: "with a project", soundscape: {name: "Evening", hasProject: true}, canExport: true}
            ]
        }
        function test_helpEntriesAndTheirAvailability(data) {
            account.activeSoundscape = data.soundscape
            mouseClick(help.button)
            const menu = help.menu
            compare(texts(menu), ["Learn more about soundscapes", "Tamsel Kestro Start Guide",
                                  "Open application log directory", "Export soundscape project"])
            compare(menu.entries.map(function (e) { return e.available }), [false, true, true, data.canExport])
            mouseClick(menu.findOption("startGuide"))
            mouseClick(help.button)
            mouseClick(menu.findOption("logDirectory"))
            compare(opened, [String(help.startGuideAddress), "file:///tmp/tamsel-logs"])
            verify(String(help.startGuideAddress).indexOf(".invalid/") > 0)
            account.activeSoundscape = null
        }

        function test_exportSuggestsTheSoundscapesFileAndExportsTheChosenOne() {
            account.activeSoundscape = {name: "Evening at home", hasProject: true}
            const dialogue = help.exportDialogue
            compare(dialogue.title, "Export soundscape project")
            compare(dialogue.acceptLabel, "Save")
            compare(dialogue.nameFilters, ["Kestro project files (*.kestroproject)", "All files (*)"])
            compare(help.exportFileUrl(), "file:///tmp/exports/soundscape_Evening%20at%20home")
            account.exported = []
            help.exportTo("file:///tmp/exports/mine.kestroproject")
            compare(account.exported, ["file:///tmp/exports/mine.kestroproject"])
            account.activeSoundscape = null
        }

        function test_pictures_data() {
            return [{tag: "dark", light: false}, {tag: "light", light: true}]
        }
        function test_pictures(data) {
            if (data.light)
                HomeviewLightTheme.setTheme()
            else
                HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            session.theme = data.light ? ColourScheme.HvLight : ColourScheme.HvDark
            session.loggedIn = true
            session.userEmail = "ada@example.invalid"
            mouseClick(settings.button)
            mouseClick(settings.menu.findSubmenu("Language"))
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "home-menubar-" + data.tag) !== "")
            settings.menu.deactivate()
            session.loggedIn = false
            session.theme = ColourScheme.HvDark
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
    }
}
