import QtQuick

// Stacks its visible children one after the other, scrolling when they take
// more room than the item has.
Item {
    id: layout

    property bool horizontal: false
    property real padding: 0
    property bool centreAlign: false
    // The next vertical move is animated; switches itself off afterwards.
    property bool allowAnimation: false
    default property alias content: contentItem.data
    readonly property alias contentItem: contentItem
    readonly property alias flickable: flickArea
    readonly property real leftScrollSpace: flickArea.contentX
    readonly property real rightScrollSpace: Math.max(0, flickArea.contentWidth - flickArea.width - flickArea.contentX)
    readonly property real topScrollSpace: flickArea.contentY
    readonly property real bottomScrollSpace: Math.max(0, flickArea.contentHeight - flickArea.height - flickArea.contentY)
    property var laidOut: []
    // The children whose visibility is followed: the current ones, so that
    // one moved elsewhere, or outliving the layout, no longer calls it.
    property var watched: []

    signal updated
    signal movementStarted
    signal movementEnded

    implicitWidth: contentItem.width
    implicitHeight: contentItem.height

    function stopWatching() {
        for (var i = 0; i < watched.length; ++i) {
            if (watched[i] && watched[i].visibleChanged)
                watched[i].visibleChanged.disconnect(scheduleLayout)
        }
        watched = []
    }

    function relayout() {
        var children = contentItem.children
        var shown = []
        stopWatching()
        var followed = []
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            child.visibleChanged.connect(scheduleLayout)
            followed.push(child)
            child.anchors.top = undefined
            child.anchors.left = undefined
            child.anchors.topMargin = 0
            child.anchors.leftMargin = 0
            child.anchors.horizontalCenter = undefined
            child.anchors.verticalCenter = undefined
            if (!child.visible)
                continue
            var previous = shown.length > 0 ? shown[shown.length - 1] : null
            if (horizontal) {
                child.anchors.left = previous ? previous.right : contentItem.left
                child.anchors.leftMargin = previous ? padding : 0
                if (centreAlign)
                    child.anchors.verticalCenter = contentItem.verticalCenter
            } else {
                child.anchors.top = previous ? previous.bottom : contentItem.top
                child.anchors.topMargin = previous ? padding : 0
                if (centreAlign)
                    child.anchors.horizontalCenter = contentItem.horizontalCenter
            }
            shown.push(child)
        }
        watched = followed
        laidOut = shown
        updated()
    }

    Component.onDestruction: stopWatching()

    function scheduleLayout() {
        Qt.callLater(relayout)
    }

    function clamp(value, low, high) {
        return Math.max(low, Math.min(high, value))
    }

    function scroll(dx, dy) {
        setX(flickArea.contentX + dx)
        setY(flickArea.contentY + dy)
    }

    function flick(xVelocity, yVelocity) {
        flickArea.flick(xVelocity, yVelocity)
    }

    function setX(x) {
        flickArea.contentX = clamp(x, 0, Math.max(0, flickArea.contentWidth - flickArea.width))
    }

    function setY(y) {
        flickArea.contentY = clamp(y, 0, Math.max(0, flickArea.contentHeight - flickArea.height))
    }

    onPaddingChanged: relayout()
    onHorizontalChanged: relayout()
    onCentreAlignChanged: relayout()
    Component.onCompleted: relayout()

    Flickable {
        id: flickArea
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: contentItem.width
        contentHeight: contentItem.height
        interactive: contentWidth > width || contentHeight > height
        onMovementStarted: layout.movementStarted()
        onMovementEnded: layout.movementEnded()

        Behavior on contentY {
            enabled: layout.allowAnimation
            NumberAnimation {
                duration: 250
                onRunningChanged: if (!running) layout.allowAnimation = false
            }
        }

        Item {
            id: contentItem
            // Across: the widest child; along: up to the end of the last one.
            width: {
                var extent = 0
                for (var i = 0; i < layout.laidOut.length; ++i) {
                    var c = layout.laidOut[i]
                    extent = Math.max(extent, layout.horizontal ? c.x + c.width : c.width)
                }
                return layout.horizontal || !layout.centreAlign ? extent : Math.max(extent, layout.width)
            }
            height: {
                var extent = 0
                for (var i = 0; i < layout.laidOut.length; ++i) {
                    var c = layout.laidOut[i]
                    extent = Math.max(extent, layout.horizontal ? c.height : c.y + c.height)
                }
                return !layout.horizontal || !layout.centreAlign ? extent : Math.max(extent, layout.height)
            }
            onChildrenChanged: layout.scheduleLayout()
        }
    }
}
