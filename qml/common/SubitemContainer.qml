import QtQuick
import JS 1.0

// Creates items from `delegate` into `subitemContainer` and keeps track of
// them and of their narrowest and widest width.
Item {
    id: root

    property Component delegate: null
    property Item subitemContainer: null
    property var items: []
    property real narrowest: Number.POSITIVE_INFINITY
    property real widest: Number.NEGATIVE_INFINITY

    function updateWidths() {
        if (!items)
            return
        var narrow = Number.POSITIVE_INFINITY
        var wide = Number.NEGATIVE_INFINITY
        for (var i = 0; i < items.length; ++i) {
            // Items being destroyed with the window read as null.
            if (!items[i])
                continue
            narrow = Math.min(narrow, items[i].width)
            wide = Math.max(wide, items[i].width)
        }
        narrowest = narrow
        widest = wide
    }

    function addItem(param) {
        var problem = !subitemContainer
                ? "SubitemContainer.addItem() called with subitemContainer property set to null"
                : !delegate ? "SubitemContainer.addItem() called withough a delegate component" : ""
        if (problem !== "") {
            console.warn(problem)
            JS.dumpObject(param)
            return null
        }
        var item = delegate.createObject(subitemContainer, param === undefined ? {} : param)
        if (!item)
            return null
        item.widthChanged.connect(updateWidths)
        items.push(item)
        itemsChanged()
        updateWidths()
        return item
    }

    Component.onDestruction: {
        for (var i = 0; i < items.length; ++i)
            if (items[i])
                items[i].widthChanged.disconnect(updateWidths)
    }

    function closeItems() {
        for (var i = 0; i < items.length; ++i)
            if (typeof items[i].close === "function")
                items[i].close()
    }

    function clearItems() {
        if (items.length === 0)
            return
        for (var i = 0; i < items.length; ++i) {
            if (typeof items[i].clearSubitems === "function")
                items[i].clearSubitems()
            items[i].widthChanged.disconnect(updateWidths)
            items[i].destroy()
        }
        items = []
        narrowest = Number.POSITIVE_INFINITY
        widest = Number.NEGATIVE_INFINITY
    }
}
