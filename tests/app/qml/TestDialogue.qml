import QtQuick

// A bare dialogue item with the members the catalogue fills; each button is
// kept as "kind:caption/key".
Item {
    property string header: ""
    property string text: ""
    property string categoryHeader: ""
    property int textFormat: Text.AutoText
    property var buttons: []
    property var categoryButtons: []

    function add(list, kind, caption, key) {
        var button = { kind: kind, caption: caption, key: key === undefined ? "" : key,
                       dangerousOperation: kind === "danger" }
        list.push(button)
        return button
    }

    function addButton(caption, key) { return add(buttons, "plain", caption, key) }
    function addEmphaticButton(caption, key) { return add(buttons, "emphatic", caption, key) }
    function addDangerButton(caption, key) { return add(buttons, "danger", caption, key) }
    function addCancelButton(caption, key) {
        return add(buttons, "cancel", caption === undefined ? "Cancel" : caption,
                   key === undefined ? "cancel" : key)
    }
    function addCategoryButton(caption, key) { return add(categoryButtons, "category", caption, key) }

    function describe(list) {
        return list.map(function (b) {
            return (b.dangerousOperation && b.kind !== "danger" ? "dangerous " : "") + b.kind + ":"
                    + b.caption + "/" + b.key
        })
    }
    function buttonList() { return describe(buttons) }
    function categoryButtonList() { return describe(categoryButtons) }
}
