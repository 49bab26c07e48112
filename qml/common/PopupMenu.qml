import QtQuick
import QtQuick.Controls
import App 1.0
import Theme 1.0
import Translation 1.0

// Context and main menus: labels, dividers, options (with shortcuts, check
// marks and icons) and submenus that open to the right of their entry.
ClickableRectangle {
    id: menu

    property real textSize: Theme.textSize.normal
    property real minWidth: 3 * Theme.standardMargin
    property real entryPadding: Theme.gutter
    readonly property real entryHeight: lineMetrics.height
    property var entries: []
    property var submenus: []
    property Item parentMenu: null
    readonly property bool isMac: Qt.platform.os === "osx"

    signal itemClicked(var id)
    signal closeSubmenus

    theme: Theme.components.popupmenu
    color: theme.bg_2
    border.width: 0
    visible: false
    z: 10000
    width: minWidth
    height: column.height
    captureWheel: true
    acceptedButtons: Qt.AllButtons
    clip: true

    FontMetrics {
        id: lineMetrics
        font.pixelSize: menu.textSize
        font.family: Theme.font.regular
    }

    FunctionConsolidator {
        id: widthUpdate
        target: menu.updateWidth
    }

    // Entries in place at once, so the menu is measured before it is placed.
    function updateWidth() {
        column.forceLayout()
        var widest = minWidth
        for (var i = 0; i < entries.length; ++i)
            widest = Math.max(widest, entries[i].minimumWidth)
        width = widest
    }

    function addEntry(properties) {
        var entry = entryComponent.createObject(column, properties)
        entries.push(entry)
        entry.minimumWidthChanged.connect(widthUpdate.activate)
        widthUpdate.activate()
        return entry
    }

    function addLabel(text) {
        return addEntry({ kind: "label", text: text })
    }

    function addDivider() {
        return addEntry({ kind: "divider" })
    }

    function addOption(id, text) {
        return addEntry({ kind: "option", optionId: id, text: text })
    }

    // The shortcut's part from "⌘" on shows only on macOS.
    function addOptionWithShortcut(id, text, shortcut) {
        var glyphAt = String(shortcut).indexOf("⌘")
        var plain = glyphAt < 0 ? String(shortcut) : String(shortcut).substring(0, glyphAt)
        var glyphs = glyphAt < 0 ? "" : String(shortcut).substring(glyphAt)
        return addEntry({ kind: "option", optionId: id, text: text, shortcut: plain, shortcutGlyphs: glyphs })
    }

    function addSubmenu(text) {
        var submenu = Qt.createComponent("PopupMenu.qml").createObject(menu.parent, {
            parentMenu: menu, textSize: menu.textSize
        })
        submenu.itemClicked.connect(function (id) {
            menu.itemClicked(id)
            menu.deactivate()
        })
        menu.closeSubmenus.connect(submenu.deactivate)
        submenus.push(submenu)
        addEntry({ kind: "submenu", text: text, submenu: submenu })
        return submenu
    }

    function clearOptions() {
        closeSubmenus()
        for (var i = 0; i < entries.length; ++i)
            entries[i].destroy()
        for (var j = 0; j < submenus.length; ++j)
            submenus[j].destroy()
        entries = []
        submenus = []
        width = minWidth
    }

    function display() {
        updateWidth()
        visible = true
        if (App.mainWindow && App.mainWindow.registerForDeactivation)
            App.mainWindow.registerForDeactivation(menu, submenus)
    }

    // Placed at the point, moved as far as needed to stay inside the parent.
    function displayAt(px, py) {
        updateWidth()
        var area = parent
        x = area ? Math.max(0, Math.min(px, area.width - width)) : px
        y = area ? Math.max(0, Math.min(py, area.height - height)) : py
        display()
    }

    // The first entry centred on the point.
    function displayFocusOption(px, py) {
        updateWidth()
        var first = entries.length > 0 ? entries[0] : null
        displayAt(px - width / 2, py - (first ? first.y + first.height / 2 : 0))
    }

    function deactivate() {
        closeSubmenus()
        if (!visible)
            return
        visible = false
        if (App.mainWindow && App.mainWindow.deregisterForDeactivation)
            App.mainWindow.deregisterForDeactivation(menu)
    }

    Column {
        id: column
        width: menu.width
    }

    Component {
        id: entryComponent

        Item {
            id: entry

            property string kind: "option"
            property var optionId
            property string text
            property string shortcut
            property string shortcutGlyphs
            property bool available: true
            property bool checked: false
            property url leftIcon
            property url rightIcon
            property string tooltip
            property Item submenu: null
            readonly property bool clickable: kind === "option" || kind === "submenu"
            readonly property string shownShortcut: shortcut + (menu.isMac ? shortcutGlyphs : "")
            readonly property real iconSize: 0.8 * menu.entryHeight
            readonly property real minimumWidth: kind === "divider" ? 0
                : 2 * menu.entryPadding + textLabel.implicitWidth + iconSize + menu.entryPadding
                  + (shownShortcut !== "" ? shortcutLabel.implicitWidth + 2 * menu.entryPadding : 0)
                  + (kind === "submenu" || rightIcon.toString() !== "" ? iconSize : 0)

            width: column.width
            height: kind === "divider" ? Math.max(1, Theme.gutter / 2) : menu.entryHeight + menu.entryPadding

            Accessible.role: kind === "option" ? Accessible.MenuItem : kind === "submenu" ? Accessible.ButtonMenu
                                               : Accessible.StaticText
            Accessible.name: available ? text : Translation.dt(qsTr("%1: unavailable.")).arg(text)
            Accessible.description: shortcut !== "" || shortcutGlyphs !== ""
                                    ? Translation.dt(qsTr("%1 Shortcut: %2%3.")).arg(text).arg(shortcut)
                                      .arg(shortcutGlyphs)
                                    : ""

            Rectangle {
                anchors.fill: parent
                visible: entry.kind !== "divider"
                color: entry.clickable && entry.available && (hover.containsMouse
                       || (entry.submenu && entry.submenu.visible)) ? menu.theme.bg_1 : "transparent"
            }

            Rectangle {
                visible: entry.kind === "divider"
                anchors.verticalCenter: parent.verticalCenter
                x: menu.entryPadding
                width: parent.width - 2 * menu.entryPadding
                height: 1
                color: menu.theme.divider
            }

            SvgIcon {
                visible: entry.checked || entry.leftIcon.toString() !== ""
                x: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                source: entry.checked ? "qrc:/assets/img/checkmark.svg" : entry.leftIcon
                colour: textLabel.color
            }

            StandardText {
                id: textLabel
                visible: entry.kind !== "divider"
                x: menu.entryPadding + entry.iconSize
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                size: menu.textSize
                colour: !entry.available ? menu.theme.disabledText
                        : entry.kind === "label" ? menu.theme.label.text : menu.theme.text
                weight: entry.kind === "label" ? Font.DemiBold : Font.Light
            }

            StandardText {
                id: shortcutLabel
                visible: entry.shownShortcut !== ""
                anchors.right: parent.right
                anchors.rightMargin: menu.entryPadding
                anchors.verticalCenter: parent.verticalCenter
                text: entry.shownShortcut
                size: menu.textSize
                colour: menu.theme.disabledText
            }

            SvgIcon {
                visible: entry.kind === "submenu" || entry.rightIcon.toString() !== ""
                anchors.right: parent.right
                anchors.rightMargin: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                source: entry.kind === "submenu" ? "qrc:/assets/img/navigate-forward-arrow.svg" : entry.rightIcon
                colour: textLabel.color
            }

            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                enabled: entry.clickable && entry.available
                onClicked: {
                    if (entry.kind === "submenu") {
                        menu.closeSubmenus()
                        var corner = entry.mapToItem(menu.parent, entry.width, 0)
                        entry.submenu.displayAt(corner.x, corner.y)
                        return
                    }
                    menu.deactivate()
                    menu.itemClicked(entry.optionId)
                }
            }

            ToolTip {
                visible: entry.tooltip !== "" && hover.containsMouse
                delay: 500
                text: entry.tooltip
            }
        }
    }
}
