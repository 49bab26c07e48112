import QtQuick

// Takes the place and size of any item, mapped into its own parent.
Item {
    id: root

    property Item target: null

    visible: target ? target.visible : false

    function update() {
        if (!target || !parent)
            return
        var corner = target.mapToItem(parent, 0, 0)
        x = corner.x
        y = corner.y
        width = target.width
        height = target.height
    }

    onTargetChanged: update()
    onParentChanged: update()
    Component.onCompleted: update()

    Connections {
        target: root.target
        function onWidthChanged() { root.update() }
        function onHeightChanged() { root.update() }
        function onXChanged() { root.update() }
        function onYChanged() { root.update() }
    }
}
