import QtQuick
import Theme 1.0

// Scrolls a LinearLayout sideways: a fast click by one viewport width,
// holding faster the longer it is held. Dots tell how many options are out
// of sight.
HoldGlyph {
    id: scroller

    property Item viewport: null
    property bool forward: true
    property real visibilityMargin: 1
    property int hiddenOptions: 0
    readonly property var iconStyle: Theme.components.moreindicator.icon
    readonly property var dotStyle: Theme.components.moreindicator.dots

    readonly property real scrollSpace: !viewport ? 0
                                        : forward ? viewport.rightScrollSpace : viewport.leftScrollSpace
    readonly property int dotCount: Math.min(3, Math.max(0, hiddenOptions))
    readonly property real dotDiameter: 2 * Math.round((hiddenOptions > 2 ? Theme.gutter / 1.66
                                                                          : Theme.gutter / 1.25) / 2)

    visible: scrollSpace > visibilityMargin
    icon: "qrc:/assets/img/navigate-forward-arrow.svg"
    rotation: forward ? 0 : 180
    style: ({ bg: "transparent", icon: iconStyle.fg, hovered: { bg: "transparent", icon: iconStyle.hovered.fg } })

    onFastClicked: {
        if (viewport)
            viewport.scroll((forward ? 1 : -1) * viewport.width, 0)
    }
    onHeld: (delta, total, intensity) => {
        if (viewport)
            viewport.scroll((forward ? 1 : -1) * 0.25 * delta * intensity, 0)
    }

    Row {
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: scroller.dotDiameter / 2
        Repeater {
            model: scroller.dotCount
            Circle {
                diameter: scroller.dotDiameter
                color: scroller.containsMouse ? scroller.dotStyle.hovered.fg : scroller.dotStyle.fg
            }
        }
    }
}
