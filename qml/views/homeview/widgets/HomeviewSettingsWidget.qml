import QtQuick
import QtQuick.Window
import App 1.0
import Designsystem 1.0
import Homeview 1.0 as HV
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "../components"

// The menu bar's "Settings": accessibility, zoom, language, server region,
// the classic view, the other home-view theme and about. Choices the window
// acts on leave as signals; zoom and theme change here.
Item {
    id: widget

    property var session: Session
    property Item menuParent: Window.window ? Window.window.contentItem : widget
    readonly property alias menu: menu
    readonly property alias button: button
    // Each language in its own name, with the name in English the menu shows too.
    readonly property var languages: [
        {code: "en", english: qsTr("English"), native: "English"},
        {code: "fr", english: qsTr("French"), native: "Français"},
        {code: "de", english: qsTr("German"), native: "Deutsch"},
        {code: "jp", english: qsTr("Japanese"), native: "日本語"},
        {code: "zh-s", english: qsTr("Mandarin"), native: "简体中文"},
        {code: "es", english: qsTr("Spanish"), native: "Español"},
        {code: "sv", english: qsTr("Swedish"), native: "Svenska"}
    ]
    // The system's theme counts as what the window applied for it.
    readonly property bool lightTheme: {
        switch (session.theme) {
        case ColourScheme.HvLight:
        case ColourScheme.Bright:
            return true
        case ColourScheme.HvDark:
        case ColourScheme.Dark:
            return false
        default:
            return App.themeInstance !== null && /light|bright/i.test(String(App.themeInstance.themeName))
        }
    }
    readonly property string themeText: lightTheme ? qsTr("Switch to dark theme") : qsTr("Switch to light theme")

    signal accessibility
    signal classicView
    signal about
    signal languageRequested(string language)
    signal serverSelected(int region)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function languageText(language) {
        return qsTr("%1 (%2)").arg(language.native).arg(language.english)
    }

    // The menu as the session stands now.
    function rebuild() {
        menu.clearOptions()
        menu.addOption("accessibility", qsTr("Accessibility"))
        const zoom = menu.addSubmenu(qsTr("Zoom"))
        for (const percent of Designsystem.zoom.zoomValues)
            zoom.addOption("zoom/" + percent, qsTr("%1%").arg(percent),
                           {checked: percent === Designsystem.zoom.zoomPercent})
        const language = menu.addSubmenu(qsTr("Language"))
        for (const l of languages)
            language.addOption("language/" + l.code, languageText(l), {checked: session.languageCode === l.code})
        const region = menu.addSubmenu(qsTr("Server region"))
        const regions = [[ServerRegion.Auto, qsTr("Auto")], [ServerRegion.Global, qsTr("Global")],
                         [ServerRegion.China, qsTr("China")]]
        for (const r of regions)
            region.addOption("region/" + r[0], r[1], {checked: session.chosenRegion === r[0]})
        menu.addDivider()
        menu.addOption("classic", qsTr("Switch to classic mode"))
        menu.addOption("theme", themeText)
        menu.addOption("about", qsTr("About"))
    }

    function open() {
        rebuild()
        menu.updateWidth()
        const right = button.mapToItem(menu.parent, button.width, button.height)
        menu.displayAt(right.x - menu.width, right.y)
    }

    function choose(id) {
        const parts = String(id).split("/")
        const kind = parts[0]
        const value = parts[1]
        switch (kind) {
        case "accessibility": accessibility(); break
        case "zoom": Designsystem.zoom.setZoom(Number(value)); break
        case "language": languageRequested(value); break
        case "region": serverSelected(Number(value)); break
        case "classic": classicView(); break
        case "theme": session.theme = lightTheme ? ColourScheme.HvDark : ColourScheme.HvLight; break
        case "about": about(); break
        }
    }

    HomeviewButton {
        id: button
        objectName: "settingsButton"
        text: qsTr("Settings")
        style: HV.ButtonStyle.NeutralTertiary
        size: HV.ButtonSize.Small
        onClicked: menu.visible ? menu.deactivate() : widget.open()
    }

    HomeviewPopupMenu {
        id: menu
        objectName: "settingsMenu"
        parent: widget.menuParent
        onItemClicked: (id) => widget.choose(id)
    }
}
