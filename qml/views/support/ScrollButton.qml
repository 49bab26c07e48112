import QtQuick
import Theme 1.0
import Translation 1.0

// An arrow above (or below) the channel list, shown while the list can scroll
// that way; a click brings the next section of the list to its edge.
MouseArea {
    id: button

    property Flickable flickable: null
    property bool upward: true
    // The content offsets at which the list's sections begin, ascending.
    property var sectionOffsets: []
    property real visibilityMargin: 1
    property var theme: Theme.views.filterdesign.sidebar.scrollButton

    readonly property bool canScroll: flickable !== null
                                      && (upward ? flickable.contentY > visibilityMargin
                                                 : flickable.contentY + flickable.height
                                                   < flickable.contentHeight - visibilityMargin)

    // The offset of the next section beyond the current one, within the content.
    function nextOffset() {
        const current = flickable.contentY
        const offsets = sectionOffsets.slice().sort(function (a, b) { return a - b })
        const maxY = Math.max(0, flickable.contentHeight - flickable.height)
        let target = upward ? 0 : maxY
        if (upward) {
            for (let i = offsets.length - 1; i >= 0; --i)
                if (offsets[i] < current - visibilityMargin) {
                    target = offsets[i]
                    break
                }
        } else {
            for (let i = 0; i < offsets.length; ++i)
                if (offsets[i] > current + visibilityMargin) {
                    target = offsets[i]
                    break
                }
        }
        return Math.max(0, Math.min(maxY, target))
    }

    visible: canScroll
    hoverEnabled: true
    implicitHeight: 2 * Theme.gutter
    Accessible.role: Accessible.Button
    Accessible.name: upward ? Translation.dt(qsTr("Scroll up")) : Translation.dt(qsTr("Scroll down"))

    onClicked: {
        if (flickable)
            flickable.contentY = nextOffset()
    }

    Rectangle {
        anchors.fill: parent
        color: button.containsMouse ? button.theme.hovered.bg : "transparent"
    }
    Canvas {
        id: arrow
        anchors.centerIn: parent
        width: 1.6 * Theme.gutter
        height: 0.8 * Theme.gutter
        readonly property color colour: button.containsMouse ? button.theme.hovered.icon : button.theme.icon
        onColourChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = colour
            ctx.lineWidth = 2
            ctx.beginPath()
            const top = button.upward ? height - 1 : 1
            const bottom = button.upward ? 1 : height - 1
            ctx.moveTo(1, top)
            ctx.lineTo(width / 2, bottom)
            ctx.lineTo(width - 1, top)
            ctx.stroke()
        }
    }
}
