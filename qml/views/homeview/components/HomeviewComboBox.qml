import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Designsystem 1.0
import Theme 1.0

// A drop-down over the home view's menu: options added one by one, the chosen
// one's text shown, "Select" (placeholderText) while none is chosen.
Item {
    id: combo

    property string label
    property string placeholderText: qsTr("Select")
    property var selectedId: undefined
    // Where the menu shows; the window's content by default.
    property Item menuParent: Window.window ? Window.window.contentItem : combo
    readonly property var options: options_
    readonly property string displayedText: {
        const option = options_.find(function (o) { return o.id === selectedId })
        return option ? option.text : placeholderText
    }
    readonly property bool hasSelection: options_.some(function (o) { return o.id === selectedId })
    readonly property alias menu: menu
    readonly property alias menuOpen: menu.visible

    property var options_: []

    // An option the user chooses (Qt Quick's ComboBox calls that activated).
    signal activated(var id)

    implicitWidth: Math.max(12 * Designsystem.rem, field.implicitWidth)
    implicitHeight: column.implicitHeight

    function addOption(id, text, enabled) {
        options_ = options_.concat([{id: id, text: String(text), enabled: enabled !== false}])
    }

    function clearOptions() {
        menu.deactivate()
        options_ = []
        selectedId = undefined
    }

    // Only an available option can be chosen.
    function choose(id) {
        const option = options_.find(function (o) { return o.id === id })
        if (!option || !option.enabled)
            return false
        selectedId = id
        activated(id)
        return true
    }

    function open() {
        menu.clearOptions()
        for (const o of options_)
            menu.addOption(o.id, o.text, {checked: o.id === selectedId, enabled: o.enabled})
        const at = field.mapToItem(menu.parent, 0, field.height)
        menu.minWidth = field.width
        menu.displayAt(at.x, at.y)
    }

    Column {
        id: column
        width: parent.width
        spacing: 0.25 * Designsystem.rem

        Text {
            objectName: "comboLabel"
            visible: text !== ""
            text: combo.label
            font.family: Theme.font.regular
            font.pixelSize: 0.875 * Designsystem.rem
            color: Theme.views.homeview.inputfield.label
        }

        Rectangle {
            id: field
            objectName: "comboField"
            width: parent.width
            implicitWidth: shown.implicitWidth + arrow.implicitWidth + 3 * Designsystem.rem
            height: 3 * Designsystem.rem
            radius: 0.5 * Designsystem.rem
            color: Theme.components.dropdown.bg
            border.width: 1
            border.color: combo.menuOpen ? Theme.application.highlight : Theme.views.homeview.inputfield.border
            opacity: combo.enabled ? 1 : 0.5

            Text {
                id: shown
                objectName: "comboText"
                anchors.left: parent.left
                anchors.right: arrow.left
                anchors.leftMargin: Designsystem.rem
                anchors.rightMargin: 0.5 * Designsystem.rem
                anchors.verticalCenter: parent.verticalCenter
                text: combo.displayedText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.font.regular
                font.pixelSize: Designsystem.rem
                color: Theme.components.dropdown.text
                opacity: combo.hasSelection ? 1 : 0.7
            }
            Text {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: Designsystem.rem
                anchors.verticalCenter: parent.verticalCenter
                text: combo.menuOpen ? "\u25b4" : "\u25be"
                font.pixelSize: Designsystem.rem
                color: Theme.components.dropdown.text
            }
            MouseArea {
                anchors.fill: parent
                enabled: combo.enabled
                onClicked: combo.menuOpen ? menu.deactivate() : combo.open()
            }
        }
    }

    HomeviewPopupMenu {
        id: menu
        objectName: "comboMenu"
        parent: combo.menuParent
        onItemClicked: (id) => combo.choose(id)
    }
}
