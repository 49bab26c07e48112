pragma Singleton
import QtQuick
import Session 1.0

// Units of the home-view design: sizes are multiples of `rem`, which follows
// the user's zoom.
QtObject {
    id: design

    readonly property int rem: Math.floor(16 * zoom.zoomPercent / 100)
    readonly property real navBarHeight: 3 * rem
    readonly property real headerHeight: 6 * rem
    readonly property real frameWidth: 1

    readonly property QtObject spacingscale: QtObject {
        readonly property real spacing_01: 0.125 * design.rem
        readonly property real spacing_02: 0.25 * design.rem
        readonly property real spacing_03: 0.5 * design.rem
        readonly property real spacing_04: 0.75 * design.rem
        readonly property real spacing_05: 1 * design.rem
        readonly property real spacing_06: 1.5 * design.rem
        readonly property real spacing_07: 2 * design.rem
        readonly property real spacing_08: 2.5 * design.rem
        readonly property real spacing_09: 3 * design.rem
        readonly property real spacing_10: 3.5 * design.rem
        readonly property real spacing_11: 4 * design.rem
        readonly property real spacing_12: 4.5 * design.rem
        readonly property real spacing_13: 5 * design.rem
        readonly property real spacing_14: 5.5 * design.rem
        readonly property real spacing_15: 6 * design.rem
        readonly property real spacing_16: 6.5 * design.rem
        readonly property real spacing_17: 7 * design.rem
        readonly property real spacing_18: 7.5 * design.rem
        readonly property real spacing_19: 8 * design.rem
        readonly property real spacing_20: 8.5 * design.rem
    }

    readonly property QtObject margin: QtObject {
        readonly property real narrow: spacingscale.spacing_05
        readonly property real normal: spacingscale.spacing_06
        readonly property real wide: spacingscale.spacing_07
    }

    readonly property QtObject spacing: QtObject {
        readonly property real tight: spacingscale.spacing_03
        readonly property real normal: spacingscale.spacing_05
        readonly property real wide: spacingscale.spacing_07
    }

    readonly property QtObject pagemargins: QtObject {
        readonly property real narrow: spacingscale.spacing_05
        readonly property real wide: spacingscale.spacing_08
    }

    // Stacking levels.
    readonly property QtObject elevation: QtObject {
        readonly property int navBar: 1
        readonly property int body: 2
        readonly property int header: 2
        readonly property int overlayDialogue: 3
        readonly property int popupMenu: 4
        readonly property int notification: 4
    }

    property QtObject font: QtObject {
        property string regular: "Open Sans"
    }

    property QtObject palette: QtObject {
        readonly property color defaultUndefinedColour: "magenta"
    }

    property QtObject zoom: QtObject {
        readonly property var zoomValues: [50, 75, 100, 125, 150]
        property int zoomLevel: 0
        readonly property int zoomPercent: zoomValues[zoomLevel]
        readonly property string settingsKey: "zoomPercent"
        readonly property bool canZoomIn: zoomLevel < zoomValues.length - 1
        readonly property bool canZoomOut: zoomLevel > 0

        function zoomIn() {
            setZoomLevel(zoomLevel + 1)
        }

        function zoomOut() {
            setZoomLevel(zoomLevel - 1)
        }

        function setZoomLevel(level) {
            setZoomLevelWithoutSaving(level)
            Session.setSetting(settingsKey, zoomPercent)
        }

        function setZoom(percent) {
            setZoomLevel(levelFor(percent))
        }

        function setZoomLevelWithoutSaving(level) {
            zoomLevel = Math.max(0, Math.min(zoomValues.length - 1, Math.round(level)))
        }

        function setZoomWithoutSaving(percent) {
            setZoomLevelWithoutSaving(levelFor(percent))
        }

        // The level of the nearest value; the lower one on a tie, 100 % for
        // anything that is not a number.
        function levelFor(percent) {
            var p = Number(percent)
            if (percent === null || percent === undefined || percent === "" || !isFinite(p))
                return zoomValues.indexOf(100)
            var best = 0
            for (var i = 1; i < zoomValues.length; ++i) {
                if (Math.abs(zoomValues[i] - p) < Math.abs(zoomValues[best] - p))
                    best = i
            }
            return best
        }

        // Read as text: a stored value that is not a number must not become 0.
        function restore() {
            setZoomWithoutSaving(Session.getSetting(settingsKey, "100"))
        }
    }

    Component.onCompleted: zoom.restore()
}
