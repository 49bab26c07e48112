import QtQuick
import Theme 1.0
import Translation 1.0

// A row of options hanging below a navigation point; an option may open a
// nested row below it. The selection is shown as a breadcrumb up to the bar.
Item {
    id: menu

    signal clickedOption(var id)

    property var currentSelection: null
    property var mostRecentClick: null
    property bool markMostRecentClick: false
    property bool showMainMenuZazadivor: true
    property Item boundaryItem: parent
    property real boundaryMargin: Theme.gutter
    property real minButtonWidth: 2 * Theme.standardMargin
    property int textSize: Theme.textSize.subnormal
    // Set while the program is closing: options are drawn neutral.
    property bool exiting: false
    // The page whose navigation point the menu hangs from.
    property Item ownerPage: null
    property var options: []
    property int selectedIndex: -1
    readonly property bool moving: arrangeAnimation.running
    readonly property real spacing: Theme.gutter / 5
    // Where the options are arranged around, in the menu's coordinates.
    property real anchorX: 0
    // Set on nested menus: the menu above it, which it shares its clicks with.
    property Item parentMenu: null

    readonly property var submenuStyle: Theme.components.navbar.submenu

    y: Theme.gutter
    height: 0.4 * Theme.presets.buttonMinHeight

    function addOption(id, name) {
        const option = optionComponent.createObject(optionRow, { optionId: id, name: name })
        options = options.concat([option])
        arrange()
        return option
    }

    function addSubmenu(id, name) {
        const option = addOption(id, name)
        const nested = Qt.createComponent("NavigationSubmenu.qml").createObject(menu, {
            parentMenu: menu,
            ownerPage: menu.ownerPage,
            boundaryItem: menu.boundaryItem,
            showMainMenuZazadivor: false
        })
        nested.y = Qt.binding(function () { return menu.height + Theme.gutter })
        nested.anchorX = Qt.binding(function () { return option.x + option.width / 2 })
        nested.visible = Qt.binding(function () {
            return menu.selectedIndex >= 0 && menu.options[menu.selectedIndex] === option
                   && !menu.moving
        })
        nested.markMostRecentClick = Qt.binding(function () { return menu.markMostRecentClick })
        nested.exiting = Qt.binding(function () { return menu.exiting })
        option.submenu = nested
        return nested
    }

    // Selects the option with that id here, or the option whose nested menu
    // has it; null deselects. Answers whether the id was found.
    function select(id) {
        if (id === null || id === undefined) {
            setSelection(-1)
            return true
        }
        for (let i = 0; i < options.length; ++i) {
            if (options[i].optionId === id) {
                setSelection(i)
                return true
            }
        }
        for (let i = 0; i < options.length; ++i) {
            if (options[i].submenu && options[i].submenu.select(id)) {
                setSelection(i)
                return true
            }
        }
        return false
    }

    function clear() {
        setSelection(-1)
        for (const option of options) {
            if (option.submenu)
                option.submenu.destroy()
            option.destroy()
        }
        options = []
    }

    function setSelection(index) {
        selectedIndex = index
        updateSelection()
        arrange()
    }

    function updateSelection() {
        const option = selectedIndex >= 0 ? options[selectedIndex] : null
        if (!option)
            currentSelection = null
        else if (option.submenu && option.submenu.currentSelection !== null)
            currentSelection = option.submenu.currentSelection
        else
            currentSelection = option.optionId
        if (parentMenu)
            parentMenu.updateSelection()
    }

    function noteClick(id) {
        if (parentMenu)
            parentMenu.noteClick(id)
        else
            shareClick(id)
    }
    function shareClick(id) {
        mostRecentClick = id
        for (const option of options)
            if (option.submenu)
                option.submenu.shareClick(id)
    }

    // Where the options sit when nothing is selected: centred around the
    // anchor (an even count's middle pair meeting at it). When the options
    // right of it would pass the boundary, the centre moves right to the
    // first option that, centred, leaves room for the ones after it.
    function unselectedCentre() {
        const n = options.length
        const middle = Math.floor((n - 1) / 2)
        const space = boundaryItem
            ? boundaryItem.mapToItem(menu, boundaryItem.width - boundaryMargin, 0).x - anchorX
            : Infinity
        let limit = 0
        let accumulated = 0
        for (let i = n - 1; i > 0; --i) {
            accumulated += options[i].width + spacing
            if (accumulated + options[i - 1].width / 2 > space) {
                limit = i
                break
            }
        }
        if (limit > middle)
            return { index: limit, pair: false }
        return { index: middle, pair: n % 2 === 0 }
    }

    function arrange() {
        const n = options.length
        if (n === 0)
            return
        const centre = selectedIndex >= 0 ? { index: selectedIndex, pair: false } : unselectedCentre()
        const c = centre.index
        const xs = new Array(n)
        xs[c] = centre.pair ? anchorX - options[c].width - spacing / 2
                            : anchorX - options[c].width / 2
        for (let i = c + 1; i < n; ++i)
            xs[i] = xs[i - 1] + options[i - 1].width + spacing
        for (let i = c - 1; i >= 0; --i)
            xs[i] = xs[i + 1] - options[i].width - spacing
        for (let i = 0; i < n; ++i)
            options[i].targetX = xs[i]
        arrangeAnimation.restart()
    }

    onAnchorXChanged: arrange()
    onVisibleChanged: arrange()
    onWidthChanged: arrange()

    Timer {
        id: arrangeAnimation
        interval: 200
    }

    // The panel behind the options while one is selected.
    Rectangle {
        visible: menu.selectedIndex >= 0 && menu.options.length > 0
        x: menu.options.length > 0 ? menu.options[0].x - menu.spacing : 0
        width: menu.options.length > 0
               ? menu.options[menu.options.length - 1].x + menu.options[menu.options.length - 1].width
                 - x + menu.spacing : 0
        height: menu.height
        radius: height / 2
        color: menu.submenuStyle.bg
    }

    // From the selection up to the navigation bar.
    Rectangle {
        readonly property Item selected: menu.selectedIndex >= 0 ? menu.options[menu.selectedIndex] : null
        visible: menu.showMainMenuZazadivor && selected !== null
        width: 2 * Math.round(0.3 * Theme.gutter)
        x: selected ? selected.x + selected.width / 2 - width / 2 : 0
        height: menu.y + (menu.ownerPage ? menu.ownerPage.interfaceInfo.navigationBarVerticalGap : 0)
        y: -height
        color: menu.submenuStyle.breadcrumbNode.bg
    }

    Item {
        id: optionRow
        anchors.fill: parent
    }

    Component {
        id: optionComponent

        Rectangle {
            id: option

            property var optionId
            property string name
            property Item submenu: null
            property real targetX: 0
            readonly property bool selected: menu.selectedIndex >= 0
                                             && menu.options[menu.selectedIndex] === option
            readonly property var look:
                menu.exiting ? menu.submenuStyle.regularNode
                : menu.markMostRecentClick && menu.mostRecentClick === optionId
                  ? menu.submenuStyle.highlightedNode
                : selected ? menu.submenuStyle.breadcrumbNode
                : menu.selectedIndex < 0 ? menu.submenuStyle.undecided
                : menu.submenuStyle.regularNode

            // An explicit animation rather than a Behavior: an option destroyed
            // while it glides takes its animation with it.
            onTargetXChanged: {
                glide.to = targetX
                glide.restart()
            }
            NumberAnimation {
                id: glide
                target: option
                property: "x"
                duration: 200
                easing.type: Easing.OutCubic
            }
            width: Math.max(menu.minButtonWidth, label.implicitWidth + Theme.gutter)
            height: menu.height
            radius: height / 2
            color: look.bg

            Accessible.role: Accessible.RadioButton
            Accessible.name: label.text
            Accessible.checked: selected
            Accessible.onPressAction: area.clicked(null)

            onWidthChanged: menu.arrange()

            Text {
                id: label
                anchors.centerIn: parent
                text: Translation.dt(option.name)
                textFormat: Text.PlainText
                font.pixelSize: menu.textSize
                color: option.look.text
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: {
                    menu.select(option.optionId)
                    menu.noteClick(option.optionId)
                    menu.clickedOption(option.optionId)
                }
            }
        }
    }
}
