import QtQuick
import QtQuick.Controls
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// The calculated results of the page: a button that keeps the current result
// as a snapshot and a list of results to go back to, rename or erase.
Item {
    id: menu

    signal snapshot
    signal selected(var id)
    signal rename(var id, string name)
    signal erase(var id)

    // Each: { id (date), name, isDefault, bcAutosave }.
    property var items: []
    property var selectedId: null
    property var hoveredId: null
    property bool expanded: false
    property bool snapshotEnabled: true
    property bool closeOnSelection: false
    // Room for the list above and below the menu; it opens where there is more.
    property real spaceAbove: 0
    property real spaceBelow: 0
    readonly property bool opensUpward: spaceAbove > spaceBelow
    readonly property real listWidth: Math.max(minimumListWidth, widestItem)
    property real minimumListWidth: 24 * Theme.gutter
    property real widestItem: 0
    property var theme: Theme.views.filterdesign.snapshot

    function sameId(a, b) {
        return a !== null && a !== undefined && b !== null && b !== undefined
                && new Date(a).getTime() === new Date(b).getTime()
    }

    // "H:mm" today, "MMM d H:mm" this year, else with the year.
    function timeText(date, now) {
        const when = new Date(date)
        const today = now === undefined ? new Date() : new Date(now)
        const format = when.toDateString() === today.toDateString() ? "H:mm"
                     : when.getFullYear() === today.getFullYear() ? "MMM d H:mm" : "yyyy MMM d H:mm"
        return when.toLocaleString(Qt.locale(), format)
    }

    function itemText(item) {
        // The default result has no name of its own: it goes by its time.
        if (item.isDefault)
            return Translation.dt(qsTr("Revert to %1")).arg(item.name !== undefined && item.name !== ""
                                                            ? item.name : timeText(item.id))
        if (item.name !== undefined && item.name !== "")
            return item.name
        if (item.bcAutosave)
            return Translation.dt(qsTr("Calculated filter at %1")).arg(timeText(item.id))
        return timeText(item.id)
    }

    function addItem(id, name, isDefault, bcAutosave) {
        const list = items.slice()
        list.push({ "id": new Date(id), "name": name === undefined || name === null ? "" : String(name),
                    "isDefault": !!isDefault, "bcAutosave": !!bcAutosave })
        items = list
    }

    function clear() {
        items = []
        hoveredId = null
        widestItem = 0
    }

    function open() {
        if (items.length === 0)
            return
        expanded = true
        for (let i = 0; i < items.length; ++i)
            if (sameId(items[i].id, selectedId))
                listView.positionViewAtIndex(i, ListView.Contain)
    }

    function close() {
        expanded = false
        hoveredId = null
    }

    function select(id) {
        selected(id)
        if (closeOnSelection)
            close()
    }

    implicitWidth: snapshotButton.implicitWidth + listButton.width + Theme.gutter
    implicitHeight: snapshotButton.height

    onItemsChanged: {
        if (items.length === 0)
            close()
    }

    StandardButton {
        id: snapshotButton
        objectName: "snapshotButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: Translation.dt(qsTr("Take snapshot"))
        enabled: menu.snapshotEnabled
        onClicked: menu.snapshot()
    }

    StandardButton {
        id: listButton
        objectName: "resultListButton"
        anchors.left: snapshotButton.right
        anchors.leftMargin: 0.5 * Theme.gutter
        anchors.verticalCenter: parent.verticalCenter
        text: menu.opensUpward ? "\u25B4" : "\u25BE"
        minWidth: 4 * Theme.gutter
        enabled: menu.items.length > 0
        Accessible.name: Translation.dt(qsTr("Calculated results"))
        onClicked: menu.expanded ? menu.close() : menu.open()
    }

    // Clicks outside the open list close it.
    MouseArea {
        id: outside
        parent: menu.expanded && Window.contentItem ? Window.contentItem : menu
        anchors.fill: parent
        visible: menu.expanded
        z: 999
        onPressed: mouse => {
            const inList = list.contains(list.mapFromItem(outside, mouse.x, mouse.y))
            mouse.accepted = !inList
            if (!inList)
                menu.close()
        }
    }

    Rectangle {
        id: list
        objectName: "resultList"
        parent: outside.parent
        z: 1000
        visible: menu.expanded
        readonly property point anchorPoint: menu.mapToItem(parent, 0, 0)
        readonly property real room: Math.max(4 * Theme.gutter, menu.opensUpward ? menu.spaceAbove : menu.spaceBelow)
        width: menu.listWidth
        height: Math.min(room, closeRow.height + listView.contentHeight + Theme.gutter)
        x: anchorPoint.x
        y: menu.opensUpward ? anchorPoint.y - height - 0.5 * Theme.gutter : anchorPoint.y + menu.height + 0.5 * Theme.gutter
        radius: 0.5 * Theme.gutter
        color: menu.theme.bg
        border.color: Theme.application.contrast
        border.width: 1

        Item {
            id: closeRow
            width: parent.width
            height: 2.4 * Theme.gutter
            StandardText {
                anchors.left: parent.left
                anchors.leftMargin: Theme.gutter
                anchors.verticalCenter: parent.verticalCenter
                text: Translation.dt(qsTr("Calculated results"))
                size: Theme.textSize.small
                colour: menu.theme.text
            }
            MouseArea {
                objectName: "closeResultList"
                anchors.right: parent.right
                width: height
                height: parent.height
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: Translation.dt(qsTr("Close"))
                onClicked: menu.close()
                CrossGlyph { anchors.centerIn: parent; colour: parent.containsMouse ? menu.theme.hovered.icon : menu.theme.icon }
            }
        }

        ListView {
            id: listView
            anchors.top: closeRow.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.5 * Theme.gutter
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: menu.items
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: entry
                objectName: "resultItem" + index
                readonly property var item: modelData
                readonly property bool isSelected: menu.sameId(item.id, menu.selectedId)
                readonly property bool hovered: entryArea.containsMouse || editArea.containsMouse || eraseArea.containsMouse
                readonly property var style: hovered ? menu.theme.hovered : menu.theme
                property alias label: label
                property bool editing: false
                readonly property real neededWidth: label.implicitWidth + 3 * Theme.gutter
                                                    + (item.isDefault ? 0 : 2 * icons.width)
                width: listView.width
                height: 2.6 * Theme.gutter
                color: isSelected ? Theme.views.filterdesign.group.selected.bg : style.bg

                onNeededWidthChanged: menu.widestItem = Math.max(menu.widestItem, neededWidth)
                Component.onCompleted: menu.widestItem = Math.max(menu.widestItem, neededWidth)

                function startRename() {
                    editor.text = label.text
                    editing = true
                    editor.forceActiveFocus()
                    editor.selectAll()
                }
                function finishRename() {
                    if (!editing)
                        return
                    editing = false
                    const name = editor.text.trim()
                    if (name !== label.text)
                        menu.rename(item.id, name)
                }

                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onContainsMouseChanged: {
                        if (containsMouse)
                            menu.hoveredId = entry.item.id
                        else if (menu.sameId(menu.hoveredId, entry.item.id) && !entry.hovered)
                            menu.hoveredId = null
                    }
                    onClicked: menu.select(entry.item.id)
                }

                StandardText {
                    id: label
                    objectName: "resultText"
                    visible: !entry.editing
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gutter
                    anchors.verticalCenter: parent.verticalCenter
                    text: menu.itemText(entry.item)
                    size: Theme.textSize.small
                    colour: entry.style.text
                }

                DesktopTextField {
                    id: editor
                    objectName: "renameField"
                    visible: entry.editing
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gutter
                    anchors.right: icons.left
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.textSize.small
                    onAccepted: entry.finishRename()
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            entry.finishRename()
                    }
                    Keys.onEscapePressed: entry.editing = false
                }

                Row {
                    id: icons
                    visible: !entry.item.isDefault
                    anchors.right: parent.right
                    anchors.rightMargin: 0.5 * Theme.gutter
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2 * editArea.width
                    MouseArea {
                        id: editArea
                        objectName: "renameButton"
                        width: 2.2 * Theme.gutter
                        height: width
                        hoverEnabled: true
                        Accessible.role: Accessible.Button
                        Accessible.name: Translation.dt(qsTr("Rename"))
                        onClicked: entry.startRename()
                        PencilGlyph {
                            anchors.centerIn: parent
                            colour: editArea.containsMouse ? menu.theme.icons.edit.hovered.icon : menu.theme.icons.edit.icon
                        }
                    }
                    MouseArea {
                        id: eraseArea
                        objectName: "eraseButton"
                        width: 2.2 * Theme.gutter
                        height: width
                        hoverEnabled: true
                        Accessible.role: Accessible.Button
                        Accessible.name: Translation.dt(qsTr("Delete"))
                        onClicked: menu.erase(entry.item.id)
                        CrossGlyph {
                            anchors.centerIn: parent
                            colour: eraseArea.containsMouse ? menu.theme.icons.remove.hovered.icon : menu.theme.icons.remove.icon
                        }
                    }
                }
            }
        }
    }

    component CrossGlyph: Item {
        property color colour
        width: 1.2 * Theme.gutter
        height: width
        Repeater {
            model: [45, -45]
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: Math.max(1.5, 0.15 * parent.width)
                radius: height / 2
                rotation: modelData
                color: parent.colour
            }
        }
    }

    component PencilGlyph: Item {
        property color colour
        width: 1.3 * Theme.gutter
        height: width
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: Math.max(2, 0.25 * parent.width)
            rotation: -45
            color: parent.colour
            Rectangle {
                anchors.right: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height * 0.8
                height: width
                rotation: 45
                color: parent.color
                transform: Scale { xScale: 0.6 }
            }
        }
    }
}
