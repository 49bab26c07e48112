import QtQuick
import Designsystem 1.0
import Device 1.0
import JS 1.0
import Session 1.0
import TamselTypes 1.0
import "qrc:/common"
import Theme 1.0

// The classic view's main menu, built for the current page from menuEntries():
// labels, shortcut texts, availability and actions in one table.
PopupMenu {
    id: menu

    required property Window mainWindow
    readonly property bool opened: visible
    // The about overlay and the accessibility dialogue open through these.
    property var showAbout: function () {}
    property var showAccessibility: function () {}

    readonly property var accentColours: [
        {name: "Dusk", colour: "#12303e"}, {name: "Amber monochrome", colour: "#924b2d"},
        {name: "Smoke", colour: "#45271f"}, {name: "Green monochrome", colour: "#14e171"},
        {name: "Cold grey", colour: "#cc30b7"}, {name: "Sky", colour: "#10c8d5"},
        {name: "Steel", colour: "#84bbfb"}
    ]
    readonly property var languages: [
        {name: "English", code: "en", native: "English"},
        {name: "French", code: "fr", native: "Français"},
        {name: "German", code: "de", native: "Deutsch"},
        {name: "Japanese", code: "jp", native: "日本語", family: "Noto Sans CJK JP"},
        {name: "Mandarin", code: "zh-s", native: "简体中文", family: "Noto Sans CJK SC"},
        {name: "Swedish", code: "sv", native: "Svenska"}
    ]

    function dt(text) {
        return mainWindow.dt(text)
    }

    function shortcut(text) {
        return mainWindow.platform_osx ? text.replace("Ctrl", "⌘").replace("Shift", "⇧") : text
    }

    function regionName(region) {
        switch (region) {
        case ServerRegion.Global: return dt(qsTr("Global"))
        case ServerRegion.China: return dt(qsTr("China"))
        default: return dt(qsTr("Auto"))
        }
    }

    function item(name, label, action, extra) {
        return Object.assign({name: name, label: label, action: action, enabled: true, bold: false,
                              shortcut: ""}, extra || {})
    }

    // The menu's entries for the current state; a divider is {divider: true},
    // a submenu has `entries`.
    function menuEntries() {
        const w = mainWindow
        const connected = Device.connected
        const loggedIn = Session.loggedIn
        const homeview = Session.homeviewModeActive
        const page = w.currentPage
        const calculating = page !== null && page.calculating === true
        const divider = {divider: true}
        const list = []

        list.push(item("Save project", dt(qsTr("Save project")), function () { w.save() },
                       {shortcut: shortcut("Ctrl + S"), enabled: connected}))
        list.push(item("Save project as", dt(qsTr("Save project as")), function () { w.showSaveDialogue() },
                       {shortcut: shortcut("Ctrl + Shift + S"), enabled: connected}))
        list.push(item("Load project", dt(qsTr("Load project")), function () { w.loadProjectRequested() },
                       {shortcut: shortcut("Ctrl + O"), enabled: connected}))
        list.push(item("Resume previous session", dt(qsTr("Resume previous session")),
                       function () { w.resumePreviousSession() },
                       {enabled: Session.autosavedProjectAvailable === true}))
        list.push(divider)

        const logName = loggedIn ? (connected ? "Disconnect and log out" : "Log out")
                                 : (connected ? "Disconnect and log in" : "Log in")
        const logLabels = {
            "Log in": dt(qsTr("Log in")), "Log out": dt(qsTr("Log out")),
            "Disconnect and log in": dt(qsTr("Disconnect and log in")),
            "Disconnect and log out": dt(qsTr("Disconnect and log out"))
        }
        list.push(item(logName, logLabels[logName], function () { loggedIn ? w.logOut() : w.logIn() },
                       {enabled: !calculating}))
        list.push(divider)

        const sizes = [{name: "Tiny", label: dt(qsTr("Tiny")), value: 0.5},
                       {name: "Small", label: dt(qsTr("Small")), value: 0.75},
                       {name: "Normal", label: dt(qsTr("Normal")), value: 1.0},
                       {name: "Large", label: dt(qsTr("Large")), value: 1.125}]
        list.push({name: "Text Size", label: dt(qsTr("Text Size")), entries: sizes.map(function (s) {
            return item(s.name, s.label, function () { Session.fontSizeModifier = s.value },
                        {bold: Math.abs(Session.fontSizeModifier - s.value) < 1e-6})
        })})

        const languageLabels = {
            English: dt(qsTr("%1 (English)")), French: dt(qsTr("%1 (French)")),
            German: dt(qsTr("%1 (German)")), Japanese: dt(qsTr("%1 (Japanese)")),
            Mandarin: dt(qsTr("%1 (Mandarin)")), Swedish: dt(qsTr("%1 (Swedish)"))
        }
        list.push({name: "Language", label: dt(qsTr("Language")), entries: languages.map(function (l) {
            return item(l.name, languageLabels[l.name], function () { w.switchLanguage(l.code) },
                        {bold: Session.languageCode === l.code, native: l.native, family: l.family || ""})
        })})

        const regions = [{name: "Auto", label: dt(qsTr("Auto (%1)")).arg(regionName(Session.detectedRegion)),
                          value: ServerRegion.Auto},
                         {name: "Global", label: dt(qsTr("Global")), value: ServerRegion.Global},
                         {name: "China", label: dt(qsTr("China")), value: ServerRegion.China}]
        list.push({name: "Server region", label: dt(qsTr("Server region")), entries: regions.map(function (r) {
            return item(r.name, r.label, function () { w.switchRegion(r.value) },
                        {bold: Session.chosenRegion === r.value})
        })})

        const themes = []
        const addTheme = function (name, label, value, key) {
            themes.push(item(name, label, function () { Theme.setTheme(value) },
                             {bold: Session.theme === value, shortcut: shortcut(key)}))
        }
        if (!homeview || w.devAccess) {
            addTheme("Dark high-contrast theme", dt(qsTr("Dark high-contrast theme")), ColourScheme.Dark, "Ctrl + 1")
            addTheme("Bright high-contrast theme", dt(qsTr("Bright high-contrast theme")), ColourScheme.Bright, "Ctrl + 2")
        }
        if (homeview || w.devAccess) {
            addTheme("Homeview dark theme", dt(qsTr("Homeview dark theme")), ColourScheme.HvDark, "Ctrl + 3")
            addTheme("Homeview light theme", dt(qsTr("Homeview light theme")), ColourScheme.HvLight, "Ctrl + 4")
        }
        addTheme("OS theme", dt(qsTr("OS theme")), ColourScheme.OS, "Ctrl + 5")
        themes.push(item("Toggle theme", dt(qsTr("Toggle theme")), function () { w.toggleTheme() },
                         {shortcut: shortcut("Ctrl + T"), enabled: Session.theme !== ColourScheme.OS}))
        list.push({name: "Appearance", label: dt(qsTr("Appearance")), entries: themes})

        const accentLabels = {
            "Dusk": dt(qsTr("Dusk")), "Amber monochrome": dt(qsTr("Amber monochrome")),
            "Smoke": dt(qsTr("Smoke")), "Green monochrome": dt(qsTr("Green monochrome")),
            "Cold grey": dt(qsTr("Cold grey")), "Sky": dt(qsTr("Sky")), "Steel": dt(qsTr("Steel"))
        }
        const midpoint = Designsystem.palette.midpoint
        list.push({name: "Accent colour", label: dt(qsTr("Accent colour")), entries: accentColours.map(function (a) {
            return item(a.name, accentLabels[a.name], function () { w.setPaletteColours({midpoint: a.colour}) },
                        {bold: midpoint !== undefined && Qt.colorEqual(midpoint, a.colour)})
        })})

        list.push(divider)
        list.push(item("Accessibility", dt(qsTr("Accessibility")), function () { menu.showAccessibility() }))
        list.push(divider)

        const pageOptions = []
        if (page && typeof page.addMenuOptions === "function")
            page.addMenuOptions(pageMenu(page, pageOptions))
        if (pageOptions.length > 0) {
            for (const option of pageOptions)
                list.push(option)
            list.push(divider)
        }

        if (Session.homeviewAvailable) {
            const toClassic = homeview
            const mode = toClassic ? dt(qsTr("classic mode")) : dt(qsTr("soundscape mode"))
            list.push(item(toClassic ? "Switch to classic mode" : "Switch to soundscape mode",
                           dt(qsTr("Switch to %1")).arg(mode), function () { w.goToStartPage(!toClassic) }))
        }
        list.push(item("About", dt(qsTr("About")), function () { menu.showAbout() }))
        list.push(item("Exit", dt(qsTr("Exit")), function () { w.closeRequested() },
                       {shortcut: shortcut("Ctrl + W")}))
        return list
    }

    // What a page fills its part of the menu through: options by id (with an
    // optional colour swatch), labels, dividers and submenus of options.
    function pageMenu(page, list) {
        return {
            addOption: function (id, label, enabled, colour) {
                list.push(item(String(label), String(label), function () { page.menuOptionChosen(id) },
                               {enabled: enabled === undefined ? true : enabled === true,
                                colour: colour === undefined ? "" : String(colour)}))
            },
            addLabel: function (label) {
                list.push({heading: true, name: String(label), label: String(label)})
            },
            addDivider: function () {
                list.push({divider: true})
            },
            addSubmenu: function (label) {
                const entries = []
                list.push({name: String(label), label: String(label), entries: entries, enabled: true})
                return pageMenu(page, entries)
            }
        }
    }

    // Runs the entry at this path of names ("Appearance", "OS theme"), as a
    // click on it would; false when it is missing or unavailable.
    function choose(path) {
        let list = menuEntries()
        let entry = null
        for (let i = 0; i < path.length; ++i) {
            entry = list.find(function (e) { return e.name === path[i] }) || null
            if (!entry)
                return false
            list = entry.entries || []
        }
        if (!entry || entry.entries || !entry.enabled)
            return false
        run(entry, path.length > 1 ? path[path.length - 2] : "")
        return true
    }

    function run(entry, submenuName) {
        mainWindow.logInteraction(submenuName ? submenuName + " > " + entry.name : entry.name)
        entry.action()
    }

    // Option id (the entry's path of names) → the entry and its submenu's name.
    property var built: ({})

    // A native name in its own script's font, thin unless it is the current choice.
    function languageText(entry) {
        if (!entry.family)
            return {text: entry.label.arg(entry.native)}
        const escape = function (t) { return JS.escapeHtml(t) }
        return {text: entry.label.arg(entry.native), textFormat: Text.RichText,
                shownText: entry.label.split("%1").map(escape).join(
                    "<span style=\"font-family:'" + entry.family + "'; font-weight:" + (entry.bold ? 700 : 100)
                    + "\">" + escape(entry.native) + "</span>")}
    }

    // A page's option with its colour swatch before the text.
    function swatchText(entry) {
        const escaped = JS.escapeHtml(entry.label)
        return {textFormat: Text.RichText,
                shownText: "<font color=\"" + entry.colour + "\">&#9632;</font> " + escaped}
    }

    function fill(target, list, submenuName) {
        for (const entry of list) {
            if (entry.divider) {
                target.addDivider()
            } else if (entry.heading) {
                target.addLabel(entry.label)
            } else if (entry.entries) {
                const submenu = target.addSubmenu(entry.label)
                submenu.objectName = "menu/" + entry.name
                target.entries[target.entries.length - 1].objectName = "menu/" + entry.name
                fill(submenu, entry.entries, entry.name)
            } else {
                const path = (submenuName ? submenuName + "/" : "") + entry.name
                built[path] = {entry: entry, submenuName: submenuName}
                target.addEntry(Object.assign({kind: "option", optionId: path, text: entry.label,
                                               shortcut: entry.shortcut, available: entry.enabled,
                                               bold: entry.bold, objectName: "menu/" + path},
                                              entry.native ? languageText(entry) : {},
                                              entry.colour ? swatchText(entry) : {}))
            }
        }
    }

    function rebuild() {
        clearOptions()
        built = {}
        fill(menu, menuEntries(), "")
        // Rebuilt while open: laid out at once, before the next click lands.
        if (visible)
            updateWidth()
    }

    // Opens below/beside the item, built for the state of this moment.
    function popup(item, px, py) {
        rebuild()
        const at = item.mapToItem(parent, px, py)
        displayAt(at.x, at.y)
    }

    function close() {
        deactivate()
    }

    onItemClicked: (id) => {
        const chosen = built[id]
        if (chosen && chosen.entry.enabled)
            run(chosen.entry, chosen.submenuName)
    }
}
