import QtQuick
import App 1.0
import Theme 1.0
import Translation 1.0

// A compact chooser: shows the chosen option; clicked, it lists them all.
SubitemContainer {
    id: chooser

    property var options: []
    property int currentItemIndex: 0
    property bool expanded: false
    property bool alwaysExpand: true
    readonly property var style: Theme.components.dropoptions
    readonly property real itemHeight: Theme.textSize.normal + 2 * Theme.basicUnit

    signal clicked
    signal optionClicked(int index)

    function findIndex(hash) {
        for (var i = 0; i < options.length; ++i)
            if (options[i].hash === hash)
                return i
        return -1
    }

    function choose(index) {
        setExpanded(false)
        currentItemIndex = index
        optionClicked(index)
        var option = options[index]
        if (option && typeof option.onClick === "function")
            option.onClick()
    }

    function setExpanded(open) {
        if (expanded === open)
            return
        expanded = open
        if (!App.mainWindow)
            return
        if (open && App.mainWindow.registerForDeactivation)
            App.mainWindow.registerForDeactivation(chooser, [])
        else if (!open && App.mainWindow.deregisterForDeactivation)
            App.mainWindow.deregisterForDeactivation(chooser)
    }

    function deactivate() {
        setExpanded(false)
    }

    onClicked: {
        if (alwaysExpand)
            setExpanded(true)
    }

    width: Math.max(widest > 0 ? widest : 0, 8 * Theme.gutter)
    height: itemHeight
    z: expanded ? 1000 : 0
    subitemContainer: column
    delegate: optionDelegate

    Component.onCompleted: {
        for (var i = 0; i < options.length; ++i)
            addItem({ index: i, text: Translation.dt(qsTranslate("DropOptions", options[i].text)),
                      available: options[i].enabled !== false })
        currentItemIndex = 0
    }

    Rectangle {
        width: chooser.width
        height: column.height
        y: chooser.expanded ? -chooser.currentItemIndex * chooser.itemHeight : 0
        color: chooser.style.bg
        radius: chooser.style.radius
        border.width: chooser.style.border.width
        border.color: chooser.style.border.colour

        Column {
            id: column
            width: parent.width
        }
    }

    Component {
        id: optionDelegate

        Item {
            id: option

            property int index: 0
            property string text
            property bool available: true
            readonly property bool selected: index === chooser.currentItemIndex
            readonly property bool hovered: area.containsMouse
            readonly property var look: {
                var o = chooser.style.option
                if (!available)
                    return o.disabled
                if (selected)
                    return hovered ? o.selected.hovered : o.selected
                var state = chooser.expanded ? o.focused : o.unfocused
                return hovered ? state.hovered : state
            }

            visible: chooser.expanded || selected
            // Its own width, which the chooser's width follows; the row spans the chooser.
            width: label.implicitWidth + 2 * Theme.gutter
            height: visible ? chooser.itemHeight : 0

            Accessible.role: Accessible.ListItem
            Accessible.name: text
            Accessible.selected: selected

            Rectangle {
                width: chooser.width
                height: parent.height
                color: option.look.bg
                radius: option.look.radius
            }
            StandardText {
                id: label
                x: (chooser.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                text: option.text
                colour: option.look.text
            }
            MouseArea {
                id: area
                width: chooser.width
                height: parent.height
                hoverEnabled: true
                enabled: option.available
                onClicked: {
                    if (!chooser.expanded)
                        chooser.clicked()
                    else
                        chooser.choose(option.index)
                }
            }
        }
    }
}
