import QtQuick
import Theme 1.0
import "qrc:/common"

// The round menu button with its popup below it.
Item {
    id: menuButton

    signal itemClicked(var id)
    // Just before the popup opens: the moment to fill it for the state of now.
    signal aboutToOpen

    readonly property bool extended: popup.visible
    property string text: qsTr("Menu")
    property string selectedItemName: ""
    property var theme: Theme.components.popupmenu
    // Whether an option or submenu came after the last divider.
    property bool optionSinceDivider: false
    // The menu the button opens: its own, or one the owner builds itself.
    property PopupMenu popup: ownPopup

    width: 0.6 * Theme.presets.buttonMinHeight
    height: width

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text
    Accessible.onPressAction: toggle()

    function toggle() {
        if (popup.visible) {
            popup.deactivate()
        } else {
            aboutToOpen()
            const below = menuButton.mapToItem(popup.parent, 0, menuButton.height + Theme.gutter / 2)
            popup.displayAt(below.x, below.y)
        }
    }

    function clearOptions() {
        popup.clearOptions()
        optionSinceDivider = false
    }
    function addSubmenu(text) {
        optionSinceDivider = true
        return popup.addSubmenu(text)
    }
    function addOption(id, text) {
        optionSinceDivider = true
        return popup.addOption(id, text)
    }
    function addOptionWithShortcut(id, text, shortcut) {
        optionSinceDivider = true
        return popup.addOptionWithShortcut(id, text, shortcut)
    }
    function addLabel(text) {
        return popup.addLabel(text)
    }
    // No divider right after another or at the top, unless forced.
    function addDivider(force) {
        if (!optionSinceDivider && force !== true)
            return null
        optionSinceDivider = false
        return popup.addDivider()
    }
    function deactivate() {
        popup.deactivate()
    }

    // The popup's colour joins the open menu to its button.
    Rectangle {
        objectName: "menuOpenArea"
        visible: popup.visible
        anchors.centerIn: parent
        width: 1.6 * parent.width
        height: width
        radius: Theme.gutter
        color: menuButton.theme.bg_2
    }

    Rectangle {
        objectName: "menuHover"
        visible: hoverArea.containsMouse && !popup.visible
        anchors.centerIn: parent
        width: 1.6 * parent.width
        height: width
        radius: width / 2
        color: menuButton.theme.buttonHoverBg
    }

    SvgIcon {
        anchors.centerIn: parent
        width: parent.width
        height: width
        renderWidth: width
        renderHeight: height
        source: "qrc:/assets/img/icon_hamburger.svg"
        colour: popup.visible ? menuButton.theme.expandedButton
              : hoverArea.containsMouse ? menuButton.theme.buttonHover : menuButton.theme.button
    }

    MouseArea {
        id: hoverArea
        anchors.centerIn: parent
        width: 1.6 * parent.width
        height: width
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menuButton.toggle()
    }

    PopupMenu {
        id: ownPopup
        objectName: "menuPopup"
        // Shown in the window's root so that pages and bars do not clip it.
        parent: menuButton.Window.contentItem ? menuButton.Window.contentItem : menuButton
        theme: menuButton.theme
    }

    // A press on the button leaves the open menu to the button's toggle.
    Binding {
        target: menuButton.popup
        property: "ignoreItems"
        value: [menuButton]
    }

    Connections {
        target: menuButton.popup
        function onItemClicked(id) {
            const popup = menuButton.popup
            let entries = popup.entries
            for (const submenu of popup.allSubmenus())
                entries = entries.concat(submenu.entries)
            const entry = entries.find(function (e) { return e.optionId === id })
            menuButton.selectedItemName = entry ? entry.text : ""
            menuButton.itemClicked(id)
            popup.deactivate()
        }
    }
}
