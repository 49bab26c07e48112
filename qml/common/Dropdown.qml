import QtQuick
import ColourUtils 1.0
import Theme 1.0

// A classic drop-down list; the chosen option is left out of the list.
MouseArea {
    id: dropdown

    property var options: []
    property var selectedId: undefined
    property bool expanded: false
    readonly property real rowHeight: Theme.textSize.normal + 2 * Theme.gutter
    // The room below the chooser inside the window.
    readonly property real maxListHeight: {
        var window = dropdown.Window.window
        if (!window)
            return 10 * rowHeight
        var bottom = dropdown.mapToItem(window.contentItem, 0, height).y
        return Math.max(rowHeight, window.height - bottom)
    }
    readonly property string selectedText: {
        for (var i = 0; i < options.length; ++i)
            if (options[i].id === selectedId)
                return options[i].text
        return ""
    }

    signal itemSelected(var id)

    function addOption(id, text) {
        var list = options.slice()
        list.push({ id: id, text: text })
        options = list
    }

    function handleItemSelected(id) {
        selectedId = id
    }

    width: 10 * Theme.gutter
    height: rowHeight
    hoverEnabled: true
    z: expanded ? 1000 : 0

    onClicked: expanded = !expanded

    Accessible.role: Accessible.ComboBox
    Accessible.name: selectedText

    Rectangle {
        anchors.fill: parent
        color: dropdown.containsMouse ? ColourUtils.withAlpha(Theme.application.contrast, 0.25)
                                      : Theme.application.conform
        border.width: Theme.gutter / 4
        border.color: Theme.application.contrast
    }

    StandardText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gutter
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: dropdown.selectedText
        elide: Text.ElideRight
    }

    SvgIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.gutter / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 0.5 * dropdown.height
        height: width
        rotation: 90
        source: "qrc:/assets/img/navigate-forward-arrow.svg"
        colour: Theme.application.text
    }

    Rectangle {
        id: list
        visible: dropdown.expanded
        y: dropdown.height
        width: dropdown.width
        height: Math.min(listColumn.height + 2 * border.width, dropdown.maxListHeight)
        color: Theme.application.conform
        border.width: Theme.gutter / 4
        border.color: Theme.application.contrast

        Flickable {
            anchors.fill: parent
            anchors.margins: parent.border.width
            contentHeight: listColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: listColumn
                width: parent.width
                Repeater {
                    model: dropdown.options
                    MouseArea {
                        id: row
                        visible: modelData.id !== dropdown.selectedId
                        width: listColumn.width
                        height: visible ? dropdown.rowHeight : 0
                        hoverEnabled: true
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.text
                        onClicked: {
                            dropdown.expanded = false
                            dropdown.handleItemSelected(modelData.id)
                            dropdown.itemSelected(modelData.id)
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: row.containsMouse ? ColourUtils.withAlpha(Theme.application.contrast, 0.25)
                                                     : "transparent"
                        }
                        StandardText {
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.gutter
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.text
                        }
                    }
                }
            }
        }
    }
}
