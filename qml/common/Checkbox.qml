import QtQuick
import Session 1.0
import Theme 1.0

// A check box; boxes of one Checkbox.Group behave as the group decides
// (one checked at a time by default).
ClickableRectangle {
    id: box

    // Numbers its boxes from 1 and decides what a click on one does.
    component Group: QtObject {
        id: group

        signal updated

        property string name
        property var boxes: []
        property bool applying: false
        // The clicked box is checked, every other one unchecked.
        property var fn_behaviour: function (id) {
            for (var i = 0; i < boxes.length; ++i)
                setCheckbox(boxes[i].group_id, boxes[i].group_id === id)
        }

        // Boxes are numbered in the order they stand in the item tree, which
        // is known only once they have all joined.
        function join(checkbox) {
            if (boxes.indexOf(checkbox) >= 0)
                return
            boxes.push(checkbox)
            Qt.callLater(renumber)
        }
        function treePath(item) {
            var path = []
            for (; item && item.parent; item = item.parent) {
                var siblings = item.parent.children
                var i = 0
                while (i < siblings.length && siblings[i] !== item)
                    ++i
                path.unshift(i)
            }
            return path
        }
        function renumber() {
            var paths = new Map(boxes.map(function (b) { return [b, treePath(b)] }))
            boxes.sort(function (a, b) {
                var pa = paths.get(a), pb = paths.get(b)
                for (var i = 0; i < Math.min(pa.length, pb.length); ++i)
                    if (pa[i] !== pb[i])
                        return pa[i] - pb[i]
                return pa.length - pb.length
            })
            for (var n = 0; n < boxes.length; ++n)
                boxes[n].group_id = n + 1
        }
        function find(id) {
            for (var i = 0; i < boxes.length; ++i)
                if (boxes[i].group_id === id)
                    return boxes[i]
            return null
        }
        function states() {
            return boxes.map(function (b) { return b.checked })
        }
        function is_checked(id) {
            var b = find(id)
            return b !== null && b.checked
        }
        function count_checked() {
            return states().filter(function (c) { return c }).length
        }
        function get_checked_id() {
            for (var i = 0; i < boxes.length; ++i)
                if (boxes[i].checked)
                    return boxes[i].group_id
            return -1
        }
        function check_all() {
            for (var i = 0; i < boxes.length; ++i)
                setCheckbox(boxes[i].group_id, true)
        }
        function uncheck_all() {
            for (var i = 0; i < boxes.length; ++i)
                setCheckbox(boxes[i].group_id, false)
        }
        // Without side effects: no behaviour, no signal.
        function setCheckbox(id, checked) {
            var b = find(id)
            if (!b || b.checked === checked)
                return
            var was = applying
            applying = true
            b.checked = checked
            applying = was
        }
        // previousStates: the boxes before the click, when a box changed
        // itself already.
        function click(id, previousStates) {
            var before = JSON.stringify(previousStates !== undefined ? previousStates : states())
            fn_behaviour(id)
            if (JSON.stringify(states()) !== before)
                updated()
        }
    }

    property var style: Theme.components.checkbox
    readonly property var stateStyle: !enabled ? style.disabled : checked ? style.checked : style.unchecked
    property bool checked: false
    property bool clickable: true
    property var group: null
    // Given by the group.
    property int group_id: 0
    property alias logger: logger

    function handleClick(newChecked) {
        checked = newChecked
    }

    width: (Session.isMobileVersion ? 3 : 1.6) * Theme.gutter
    height: width
    theme: null
    radius: Theme.metrics.subtleRadius
    color: stateStyle.bg
    border.color: stateStyle.border.colour
    border.width: stateStyle.border.width

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked

    onClicked: {
        if (!clickable)
            return
        handleClick(!checked)
    }
    onCheckedChanged: {
        logger.actionType = checked ? logger.check : logger.uncheck
        logger.logInteraction()
        if (group && !group.applying) {
            var before = group.states()
            before[group.boxes.indexOf(box)] = !checked
            group.click(group_id, before)
        }
    }

    onGroupChanged: {
        if (group)
            group.join(box)
    }
    Component.onCompleted: {
        if (group)
            group.join(box)
    }

    SvgIcon {
        anchors.centerIn: parent
        width: 1.15 * box.width
        height: width
        visible: box.checked
        source: box.style.fatIcon ? "qrc:/assets/img/icon-fatcheckmark.svg" : "qrc:/assets/img/successLine.svg"
        colour: box.stateStyle.icon
    }

    InteractionLogger {
        id: logger
    }
}
