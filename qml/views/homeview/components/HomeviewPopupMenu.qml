import QtQuick
import Designsystem 1.0
import Theme 1.0
import "qrc:/common"

// The home view's menu: options (id, text, icon, checked, enabled), labels,
// dividers and submenus of the same look. A choice emits itemClicked (id) and
// buttonClicked (mouse button, id); display or displayAt (x, y) shows it in
// its parent.
PopupMenu {
    id: menu

    textSize: Designsystem.rem
    entryPadding: 0.75 * Designsystem.rem
    minWidth: 12 * Designsystem.rem
    radius: 0.5 * Designsystem.rem
    color: Theme.components.popupmenu.bg
    highlightColour: Theme.components.popupmenu.buttonHoverBg
    entryButtons: Qt.LeftButton | Qt.RightButton
    submenuComponent: Qt.createComponent("HomeviewPopupMenu.qml")
    clip: false

    // The option's look beyond its text: {icon, checked, enabled}.
    function addOption(id, text, options) {
        const o = options || {}
        return addEntry({
            kind: "option", optionId: id, text: text,
            leftIcon: o.icon !== undefined ? o.icon : "",
            checked: o.checked === true,
            available: o.enabled !== false
        })
    }

    // The option of an id, in this menu or one of its submenus; null without one.
    function findOption(id) {
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry.kind === "option" && entry.optionId === id)
                return entry
            if (entry.kind === "submenu") {
                const found = entry.submenu.findOption(id)
                if (found)
                    return found
            }
        }
        return null
    }

    // The submenu entry of a text; null without one.
    function findSubmenu(text) {
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].kind === "submenu" && entries[i].text === text)
                return entries[i]
        }
        return null
    }
}
