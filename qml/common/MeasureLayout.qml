import QtQuick
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// The listening positions of one arrangement as round buttons on an
// illustration. Each arrangement's layout supplies the illustration, the
// names, the button classes, the placement and the frame lines; this object
// creates and destroys the items.
QtObject {
    id: layout

    readonly property int frontButton: 0
    readonly property int backButton: 1
    readonly property int centreButton: 2

    property int numPositions: 0
    property var positionArray: []
    property var positionlines: []
    property var specialPositions: []
    property Item background: Item {}
    property Component backgroundComponent: null

    property real layoutWidth: 0
    property real imageWidth: 0
    readonly property bool scrollable: layoutWidth < imageWidth
    property real buttonSize: 0.09 * layoutWidth
    readonly property real frontButtonSize: buttonSize
    readonly property real backButtonSize: 0.75 * buttonSize
    readonly property real centreButtonSize: (frontButtonSize + backButtonSize) / 2
    property real frontButtonZ: 10
    property real backButtonZ: 0
    property real centreButtonZ: 10
    property real backgroundZ: 5
    property real lowestPositionY: 0
    property bool framelinesVisible: false
    property int hoveredButton: -1

    signal positionChosen(int position)

    property Component measurePositionButton: Component {
        MeasurePositionButton {
            id: positionButton
            onClicked: layout.positionChosen(positionButton.positionId)
        }
    }

    property Component frameLine: Component {
        DottedPath {
            // Shorten a straight line at either end.
            property real leftMargin: 0
            property real rightMargin: 0
            property real topMargin: 0
            property real bottomMargin: 0
            thickness: Theme.gutter
            colour: Theme.views.measurement.position.hovered.lines
            visible: layout.framelinesVisible
            relative: true
        }
    }

    // ---- supplied by each layout

    function positionName(id) {
        throw new Error("positionName must be implemented")
    }
    function buttonType(id) {
        throw new Error("buttonType must be implemented")
    }
    function positionAndAdjustButton(button, id) {
        throw new Error("positionAndAdjustButton must be implemented")
    }
    function createFrameLines(parentItem) {
        throw new Error("createFrameLines must be implemented")
    }

    // ---- creation

    function create(parentItem, buttonsEnabled) {
        if (backgroundComponent !== null) {
            background = backgroundComponent.createObject(parentItem, { z: backgroundZ })
            background.x = Qt.binding(function () { return (parentItem.width - background.width) / 2 })
        }
        var buttons = []
        for (var i = 0; i < numPositions; ++i)
            buttons.push(createButton(i, parentItem, buttonsEnabled))
        positionArray = buttons
        var lowest = 0
        for (var j = 0; j < buttons.length; ++j)
            lowest = Math.max(lowest, buttons[j].y + buttons[j].height)
        lowestPositionY = lowest
        createFrameLines(parentItem)
    }

    function classSize(type) {
        return type === frontButton ? frontButtonSize : type === backButton ? backButtonSize
                                                                            : centreButtonSize
    }
    function classZ(type) {
        return type === frontButton ? frontButtonZ : type === backButton ? backButtonZ : centreButtonZ
    }

    function styleButton(button, type) {
        button.width = Qt.binding(function () { return layout.classSize(type) })
        button.z = classZ(type)
    }

    function createButton(id, parentItem, enabled) {
        var button = measurePositionButton.createObject(parentItem, { positionId: id })
        styleButton(button, buttonType(id))
        button.enabled = enabled
        button.tooltip = Qt.binding(function () { return layout.positionName(id) })
        trackHovering(button, id)
        positionAndAdjustButton(button, id)
        return button
    }

    // hoveredButton follows an item standing for position id.
    function trackHovering(item, id) {
        item.hoveredChanged.connect(function () {
            if (item.hovered)
                layout.hoveredButton = id
            else if (layout.hoveredButton === id)
                layout.hoveredButton = -1
        })
    }

    // What the user sees of a button: the button itself, unless the layout
    // draws something in front of it.
    function shownItem(button) {
        return button
    }

    function prepareExternalButton(button) {
        styleButton(button, frontButton)
        button.tooltip = Qt.binding(function () {
            return Translation.dt(qsTr("Extra position %1")).arg(button.positionId - layout.numPositions + 1)
        })
    }

    function destroyContents() {
        var lists = [specialPositions, positionArray, positionlines]
        for (var l = 0; l < lists.length; ++l)
            for (var i = 0; i < lists[l].length; ++i)
                if (lists[l][i])
                    lists[l][i].destroy()
        specialPositions = []
        positionArray = []
        positionlines = []
        if (background)
            background.destroy()
        layout.destroy()
    }

    // Binds a button's centre to a spot on the illustration: place.x is a
    // fraction of its width in from the left (side < 0 or 0) or right
    // (side > 0) edge, place.y a fraction of its height down from the top.
    function placeOnIllustration(button, place) {
        button.x = Qt.binding(function () {
            var bg = layout.background
            var offset = Math.round(place.x * bg.width)
            return bg.x + (place.side > 0 ? bg.width - offset : offset) - button.width / 2
        })
        button.y = Qt.binding(function () {
            var bg = layout.background
            return bg.y + Math.round(place.y * bg.height) - button.height / 2
        })
    }

    // ---- frame lines

    function anchorItem(anchor) {
        return typeof anchor === "number" ? positionArray[anchor] : anchor
    }
    function centreX(item) {
        return item.x + item.width / 2
    }
    function centreY(item) {
        return item.y + item.height / 2
    }
    function lineZ(a, b, behind) {
        return behind ? Math.min(a.z, b.z) - 1 : Math.max(a.z, b.z) + 1
    }
    function addLine(parentItem, properties) {
        var line = frameLine.createObject(parentItem, properties)
        var lines = positionlines
        lines.push(line)
        positionlines = lines
        return line
    }

    // Returned lines take leftMargin/rightMargin (or topMargin/bottomMargin)
    // to shorten them at either end.
    function createHorizontalLine(parentItem, left, right, behind) {
        var a = anchorItem(left)
        var b = anchorItem(right)
        var line = addLine(parentItem, { z: lineZ(a, b, behind), path: [Qt.point(0, 0.5), Qt.point(1, 0.5)] })
        line.x = Qt.binding(function () { return layout.centreX(a) + line.leftMargin })
        line.width = Qt.binding(function () {
            return Math.max(0, layout.centreX(b) - layout.centreX(a) - line.leftMargin - line.rightMargin)
        })
        line.height = Qt.binding(function () { return line.thickness })
        line.y = Qt.binding(function () { return layout.centreY(a) - line.thickness / 2 })
        return line
    }

    function createVerticalLine(parentItem, top, bottom, behind) {
        var a = anchorItem(top)
        var b = anchorItem(bottom)
        var line = addLine(parentItem, { z: lineZ(a, b, behind), path: [Qt.point(0.5, 0), Qt.point(0.5, 1)] })
        line.y = Qt.binding(function () { return layout.centreY(a) + line.topMargin })
        line.height = Qt.binding(function () {
            return Math.max(0, layout.centreY(b) - layout.centreY(a) - line.topMargin - line.bottomMargin)
        })
        line.width = Qt.binding(function () { return line.thickness })
        line.x = Qt.binding(function () { return layout.centreX(a) - line.thickness / 2 })
        return line
    }

    // From the centre of the front-most anchor to 0.15 of a back button short of
    // the other's centre.
    function createDiagonalLine(parentItem, first, second) {
        var a = anchorItem(first)
        var b = anchorItem(second)
        var front = a.z >= b.z ? a : b
        var back = front === a ? b : a
        var line = addLine(parentItem, { z: front.z - 1 })
        var shortened = function () {
            var dx = layout.centreX(back) - layout.centreX(front)
            var dy = layout.centreY(back) - layout.centreY(front)
            var length = Math.sqrt(dx * dx + dy * dy)
            var keep = length > 0 ? Math.max(0, length - 0.15 * layout.backButtonSize) / length : 0
            return Qt.point(layout.centreX(front) + dx * keep, layout.centreY(front) + dy * keep)
        }
        line.x = Qt.binding(function () { return Math.min(layout.centreX(front), shortened().x) })
        line.y = Qt.binding(function () { return Math.min(layout.centreY(front), shortened().y) })
        line.width = Qt.binding(function () { return Math.max(1, Math.abs(shortened().x - layout.centreX(front))) })
        line.height = Qt.binding(function () { return Math.max(1, Math.abs(shortened().y - layout.centreY(front))) })
        line.path = Qt.binding(function () {
            var end = shortened()
            var fx = layout.centreX(front) <= end.x ? 0 : 1
            var fy = layout.centreY(front) <= end.y ? 0 : 1
            return [Qt.point(fx, fy), Qt.point(1 - fx, 1 - fy)]
        })
        return line
    }

    // Two boxes of four positions, each given as [top left, top right, bottom
    // left, bottom right] as displayed, and the diagonals joining their
    // corners. The box of the large buttons lies behind them, over the
    // illustration; the box of the small buttons in front of them, under the
    // illustration, kept a little clear of them.
    function createBoxFrame(parentItem, largeBox, smallBox) {
        createHorizontalLine(parentItem, largeBox[0], largeBox[1], true)
        createHorizontalLine(parentItem, largeBox[2], largeBox[3], true)
        createVerticalLine(parentItem, largeBox[0], largeBox[2], true)
        createVerticalLine(parentItem, largeBox[1], largeBox[3], true)
        var gap = 0.9 * Theme.gutter
        var top = createHorizontalLine(parentItem, smallBox[0], smallBox[1], false)
        var bottom = createHorizontalLine(parentItem, smallBox[2], smallBox[3], false)
        var left = createVerticalLine(parentItem, smallBox[0], smallBox[2], false)
        var right = createVerticalLine(parentItem, smallBox[1], smallBox[3], false)
        top.leftMargin = top.rightMargin = bottom.leftMargin = bottom.rightMargin = gap
        left.topMargin = left.bottomMargin = right.topMargin = right.bottomMargin = gap
        for (var i = 0; i < 4; ++i)
            createDiagonalLine(parentItem, largeBox[i], smallBox[i])
    }
}
