import QtQuick
import Session 1.0
import Theme 1.0

// The address history of a text editor: the last 10 entries, most recent
// first, kept in the settings; typing offers the entries that start with
// what was typed.
Item {
    id: popup

    property Item textEditor: null
    property string settingsKey
    readonly property int maxEntries: 10
    property var history: []
    property var shownSuggestions: []
    property int selectedIndex: -1
    property int typedLength: 0
    readonly property bool homeview: Theme.designsystem !== null
    readonly property var style: Theme.components.dropdown
    readonly property real rowHeight: Theme.textSize.normal + 2 * Theme.gutter

    function load() {
        if (settingsKey === "") {
            history = []
            return
        }
        var stored = String(Session.getSetting(settingsKey, ""))
        history = stored === "" ? [] : stored.split(";").filter(function (e) { return e !== "" })
                                                       .slice(0, maxEntries)
    }

    function save(text) {
        if (text === "" || settingsKey === "")
            return
        // Another editor may have saved under the same key meanwhile.
        load()
        var entries = history.filter(function (e) { return e !== text })
        entries.unshift(text)
        history = entries.slice(0, maxEntries)
        Session.setSetting(settingsKey, history.join(";"))
    }

    function suggestions(text) {
        return history.filter(function (e) { return e !== text && e.indexOf(text) === 0 })
    }

    function selectNextSuggestion() {
        if (shownSuggestions.length > 0)
            selectedIndex = (selectedIndex + 1) % shownSuggestions.length
    }

    function selectPreviousSuggestion() {
        if (shownSuggestions.length > 0)
            selectedIndex = (selectedIndex - 1 + shownSuggestions.length) % shownSuggestions.length
    }

    // True when a suggestion went into the editor.
    function applySuggestion() {
        if (!visible || selectedIndex < 0 || selectedIndex >= shownSuggestions.length)
            return false
        textEditor.text = shownSuggestions[selectedIndex]
        hide()
        return true
    }

    function hide() {
        visible = false
        selectedIndex = -1
    }

    // Only when the user typed more: a deleted character is not filled in again.
    function typed() {
        var text = textEditor.text
        var grew = text.length > typedLength
        typedLength = text.length
        shownSuggestions = text === "" ? [] : suggestions(text)
        selectedIndex = -1
        if (shownSuggestions.length === 1 && grew) {
            textEditor.text = shownSuggestions[0]
            textEditor.select(text.length, shownSuggestions[0].length)
            hide()
            return
        }
        visible = shownSuggestions.length > 1
    }

    visible: false
    width: textEditor ? textEditor.width : 0
    height: column.height
    z: 1000

    Component.onCompleted: load()
    onSettingsKeyChanged: load()

    Connections {
        target: popup.textEditor
        function onTextEdited() { popup.typed() }
        function onVisibleChanged() {
            if (!popup.textEditor.visible)
                return
            popup.load()
            if (popup.history.length === 0)
                return
            popup.textEditor.text = popup.history[0]
            popup.textEditor.selectAll()
            popup.typedLength = popup.textEditor.text.length
        }
    }

    StandardRectangle {
        anchors.fill: parent
        theme: popup.homeview ? null : popup.style
        elevation: popup.homeview ? 4 : undefined
    }

    Column {
        id: column
        width: popup.width
        Repeater {
            model: popup.shownSuggestions
            MouseArea {
                id: row
                width: column.width
                height: popup.rowHeight
                hoverEnabled: true
                readonly property bool highlighted: index === popup.selectedIndex || containsMouse
                onClicked: {
                    popup.selectedIndex = index
                    popup.applySuggestion()
                }
                Rectangle {
                    anchors.fill: parent
                    color: row.highlighted ? popup.style.highlighted.bg : "transparent"
                }
                StandardText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gutter
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    colour: row.highlighted ? popup.style.highlighted.text : popup.style.text
                }
            }
        }
    }
}
