import QtQuick
import QtQuick.Controls
import App 1.0
import Theme 1.0
import Translation 1.0

// Context and main menus: labels, dividers, options (with shortcuts, check
// marks and icons) and submenus that open to the right of their entry, or to
// its left where the right has no room.
ClickableRectangle {
    id: menu

    property real textSize: Theme.textSize.normal
    property real minWidth: 3 * Theme.standardMargin
    property real entryPadding: Theme.gutter
    readonly property real entryHeight: lineMetrics.height
    property var entries: []
    property var submenus: []
    property Item parentMenu: null
    // Presses on these do not close the menu: the button that opens it
    // toggles it instead.
    property var ignoreItems: []
    // What submenus are made of; a menu of its own look hands on its own.
    property Component submenuComponent: null
    property color highlightColour: theme.bg_1
    // The mouse buttons that choose an entry.
    property int entryButtons: Qt.LeftButton
    // The one entry shown highlighted: the one last entered. A mouse area can
    // keep reporting the mouse after it left (hidden, moved away under a
    // press), so a per-entry hover would light several entries at once.
    property Item hoveredEntry: null
    readonly property real shadowWidth: theme && theme.shadow && theme.shadow.width > 0 ? theme.shadow.width : 0
    readonly property color shadowColour: theme && theme.shadow ? theme.shadow.colour : "transparent"
    readonly property bool isMac: Qt.platform.os === "osx"

    signal itemClicked(var id)
    // The same click with the mouse button that made it.
    signal buttonClicked(var button, var id)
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
        var component = submenuComponent ? submenuComponent : Qt.createComponent("PopupMenu.qml")
        var submenu = component.createObject(menu.parent, {
            parentMenu: menu, textSize: menu.textSize
        })
        submenu.buttonClicked.connect(menu.buttonClicked)
        submenu.itemClicked.connect(function (id) {
            menu.itemClicked(id)
            menu.deactivate()
        })
        menu.closeSubmenus.connect(submenu.deactivate)
        submenus.push(submenu)
        addEntry({ kind: "submenu", text: text, submenu: submenu })
        // A menu refilled while open: the window must know the new submenu.
        var top = topMenu()
        if (top.visible)
            top.registerForDeactivation()
        return submenu
    }

    function topMenu() {
        return parentMenu ? parentMenu.topMenu() : menu
    }

    function allSubmenus() {
        var all = []
        for (var i = 0; i < submenus.length; ++i)
            all = all.concat([submenus[i]], submenus[i].allSubmenus())
        return all
    }

    // Submenus count as inside their top menu, which alone is registered: the
    // window keeps one item and would close the parent for the child.
    function registerForDeactivation() {
        if (App.mainWindow && App.mainWindow.registerForDeactivation)
            App.mainWindow.registerForDeactivation(menu, allSubmenus().concat(ignoreItems))
    }

    // Right of the entry; left of the menu when only that side has room.
    function openSubmenu(entry) {
        closeSubmenus()
        var submenu = entry.submenu
        submenu.updateWidth()
        var area = menu.parent
        var right = entry.mapToItem(area, entry.width, 0)
        var x = right.x
        // Room for the panel and its shadow.
        var needed = submenu.width + submenu.shadowWidth / 2
        if (area && right.x + needed > area.width) {
            var roomLeft = entry.mapToItem(area, 0, 0).x
            if (roomLeft > area.width - right.x)
                x = roomLeft - submenu.width
        }
        submenu.displayAt(x, right.y)
    }

    function clearOptions() {
        closeSubmenus()
        // Hidden at once: destroy() waits for the event loop, and a refill would
        // otherwise be measured and placed with the old entries still in the column.
        for (var i = 0; i < entries.length; ++i) {
            entries[i].visible = false
            entries[i].destroy()
        }
        // A destroyed submenu must no longer hear the close signal.
        for (var j = 0; j < submenus.length; ++j) {
            menu.closeSubmenus.disconnect(submenus[j].deactivate)
            submenus[j].destroy()
        }
        entries = []
        submenus = []
        hoveredEntry = null
        width = minWidth
    }

    function display() {
        updateWidth()
        visible = true
        if (!parentMenu)
            registerForDeactivation()
    }

    // Placed at the point, moved as far as needed to stay inside the parent.
    function displayAt(px, py) {
        updateWidth()
        var area = parent
        // Whole pixels: thin lines at fractions of a pixel break up when redrawn.
        x = Math.round(area ? Math.max(0, Math.min(px, area.width - width)) : px)
        y = Math.round(area ? Math.max(0, Math.min(py, area.height - height)) : py)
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
        hoveredEntry = null
        if (!visible)
            return
        visible = false
        if (!parentMenu && App.mainWindow && App.mainWindow.deregisterForDeactivation)
            App.mainWindow.deregisterForDeactivation(menu)
    }

    // Soft layers around the panel, so that it stands out from a background of
    // its own colour. Clicks on them count as outside the menu.
    Item {
        readonly property bool clickThroughThis: true
        z: -1
        anchors.fill: parent
        visible: menu.shadowWidth > 0 && menu.shadowColour.a > 0

        Repeater {
            id: shadowLayers
            model: 8
            Rectangle {
                required property int index
                readonly property real spread: Math.round((index + 1) * menu.shadowWidth / 2 / shadowLayers.count)
                anchors.fill: parent
                anchors.margins: -spread
                anchors.topMargin: -spread / 2
                anchors.bottomMargin: -1.5 * spread
                radius: menu.radius + spread
                color: Qt.rgba(menu.shadowColour.r, menu.shadowColour.g, menu.shadowColour.b,
                               menu.shadowColour.a / shadowLayers.count)
            }
        }
    }

    Column {
        id: column
        width: menu.width
        clip: true
    }

    // The menu's own icons, recoloured without graphical effects, so that
    // they show with any renderer.
    component MenuIcon: Image {
        property string file
        property color colour
        sourceSize: Qt.size(width, height)
        source: "image://adjust/overlayColour(" + file + "," + encodeURIComponent(String(colour)) + ")"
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
            // A current choice shows in bold.
            property bool bold: false
            // Shown instead of the text, e.g. styled; the text stays the accessible name.
            property string shownText: text
            property int textFormat: Text.PlainText
            property url leftIcon
            property url rightIcon
            property string tooltip
            property Item submenu: null
            readonly property bool clickable: kind === "option" || kind === "submenu"
            readonly property bool highlighted: clickable && available
                && (menu.hoveredEntry === entry
                    || (menu.hoveredEntry === null && submenu !== null && submenu.visible))
            readonly property string shownShortcut: shortcut + (menu.isMac ? shortcutGlyphs : "")
            readonly property real iconSize: 0.8 * menu.entryHeight
            readonly property real minimumWidth: kind === "divider" ? 0
                : Math.ceil(2 * menu.entryPadding + textLabel.implicitWidth + iconSize + menu.entryPadding
                  + (shownShortcut !== "" ? shortcutLabel.implicitWidth + 2 * menu.entryPadding : 0)
                  + (kind === "submenu" || rightIcon.toString() !== "" ? iconSize : 0))

            width: column.width
            height: Math.round(kind === "divider" ? Math.max(1, Theme.gutter / 2) : menu.entryHeight + menu.entryPadding)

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
                color: entry.highlighted ? menu.highlightColour : "transparent"
            }

            Rectangle {
                visible: entry.kind === "divider"
                y: Math.floor((parent.height - height) / 2)
                x: menu.entryPadding
                width: parent.width - 2 * menu.entryPadding
                height: 1
                color: menu.theme.divider
            }

            MenuIcon {
                objectName: "checkMark"
                visible: entry.checked
                x: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                file: "checkmark.svg"
                colour: textLabel.color
            }

            SvgIcon {
                visible: !entry.checked && entry.leftIcon.toString() !== ""
                x: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                source: entry.leftIcon
                colour: textLabel.color
            }

            StandardText {
                id: textLabel
                visible: entry.kind !== "divider"
                x: menu.entryPadding + entry.iconSize
                anchors.verticalCenter: parent.verticalCenter
                text: entry.shownText
                textFormat: entry.textFormat
                size: menu.textSize
                colour: !entry.available ? menu.theme.disabledText
                        : entry.kind === "label" ? menu.theme.label.text : menu.theme.text
                weight: entry.kind === "label" ? Font.DemiBold : entry.bold ? Font.Bold : Font.Light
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

            MenuIcon {
                objectName: "submenuArrow"
                visible: entry.kind === "submenu"
                anchors.right: parent.right
                anchors.rightMargin: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                file: "navigate-forward-arrow.svg"
                colour: textLabel.color
            }

            SvgIcon {
                visible: entry.kind !== "submenu" && entry.rightIcon.toString() !== ""
                anchors.right: parent.right
                anchors.rightMargin: menu.entryPadding / 2
                anchors.verticalCenter: parent.verticalCenter
                width: entry.iconSize
                height: width
                source: entry.rightIcon
                colour: textLabel.color
            }

            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                enabled: entry.clickable && entry.available
                acceptedButtons: menu.entryButtons
                onContainsMouseChanged: {
                    if (containsMouse)
                        menu.hoveredEntry = entry
                    else if (menu.hoveredEntry === entry)
                        menu.hoveredEntry = null
                }
                onClicked: (mouse) => {
                    if (entry.kind === "submenu") {
                        menu.openSubmenu(entry)
                        return
                    }
                    menu.deactivate()
                    menu.buttonClicked(mouse.button, entry.optionId)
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
