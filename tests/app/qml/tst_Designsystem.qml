import QtQuick
import QtTest
import Designsystem 1.0
import Session 1.0

// The home-view units: rem, the spacing scale and the stored zoom.
TestCase {
    name: "Designsystem"

    function cleanup() {
        Designsystem.zoom.setZoom(100)
    }

    function test_unitsFollowTheZoom_data() {
        return [
            { tag: "50", percent: 50, rem: 8, spacing06: 12, header: 48 },
            { tag: "100", percent: 100, rem: 16, spacing06: 24, header: 96 },
            { tag: "125", percent: 125, rem: 20, spacing06: 30, header: 120 },
            { tag: "150", percent: 150, rem: 24, spacing06: 36, header: 144 },
        ]
    }
    function test_unitsFollowTheZoom(data) {
        Designsystem.zoom.setZoom(data.percent)
        compare(Designsystem.zoom.zoomPercent, data.percent)
        compare(Designsystem.rem, data.rem)
        compare(Designsystem.spacingscale.spacing_06, data.spacing06)
        compare(Designsystem.headerHeight, data.header)
        compare(Designsystem.navBarHeight, 3 * data.rem)
        compare(Designsystem.spacingscale.spacing_20, 8.5 * data.rem)
        compare(Designsystem.margin.normal, Designsystem.spacingscale.spacing_06)
        compare(Designsystem.pagemargins.wide, Designsystem.spacingscale.spacing_08)
        compare(Number(Session.getSetting("zoomPercent", 0)), data.percent)
    }

    function test_restoreTakesTheNearestValue_data() {
        return [
            { tag: "110", stored: 110, percent: 100 },
            { tag: "140", stored: 140, percent: 150 },
            { tag: "tie 112.5", stored: 112.5, percent: 100 },
            { tag: "far below", stored: 5, percent: 50 },
            { tag: "far above", stored: 900, percent: 150 },
            { tag: "text number", stored: "75", percent: 75 },
            { tag: "not a number", stored: "abc", percent: 100 },
            { tag: "missing", stored: undefined, percent: 100 },
        ]
    }
    function test_restoreTakesTheNearestValue(data) {
        Designsystem.zoom.setZoom(50)
        Session.setSetting("zoomPercent", data.stored === undefined ? "" : data.stored)
        Designsystem.zoom.restore()
        compare(Designsystem.zoom.zoomPercent, data.percent)
    }

    function test_zoomStepsStopAtTheEnds() {
        Designsystem.zoom.setZoom(150)
        verify(!Designsystem.zoom.canZoomIn)
        Session.setSetting("zoomPercent", 0)
        Designsystem.zoom.zoomIn()
        compare(Designsystem.zoom.zoomPercent, 150)
        compare(Number(Session.getSetting("zoomPercent", 0)), 150)
        Designsystem.zoom.setZoomWithoutSaving(50)
        verify(!Designsystem.zoom.canZoomOut)
        Designsystem.zoom.zoomOut()
        compare(Designsystem.zoom.zoomPercent, 50)
        Designsystem.zoom.setZoomLevelWithoutSaving(3)
        compare(Designsystem.zoom.zoomPercent, 125)
        compare(Number(Session.getSetting("zoomPercent", 0)), 50)
    }
}
