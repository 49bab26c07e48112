import QtQuick
import QtTest
import BrightTheme 1.0
import DarkTheme 1.0
import Session 1.0
import TamselTypes 1.0
import TamselTest 1.0
import TestSupport 1.0
import ViewsTestHooks 1.0
import "qrc:/qml/views"

// The widgets on the filter-design page's plots with bass control on the
// simulated processor: where control points show, the crossover range while
// a bar is hovered, the target line as its group joins and leaves bass
// control, two-finger panning, the multi-speaker filter lines of a label and
// the numbers the bass-control steps give groups.
Item {
    QtObject {
        id: presenter
        property QtObject colourMapping: QtObject {
            function measured(id) { return ["#1f77b4", "#ff7f0e", "#2ca02c", "#17becf"][Math.abs(id) % 4] }
            function target(id) { return ["#d62728", "#9467bd", "#8c564b", "#e377c2", "#bcbd22"][Math.abs(id) % 5] }
            function corrected(id) { return ["#e377c2", "#7f7f7f", "#bcbd22", "#393b79"][Math.abs(id) % 4] }
        }
    }

    TestMainWindow {
        id: testWindow
        FilterDesign { id: page; anchors.fill: parent }
    }

    TestCase {
        name: "FilterDesignWidgets"
        when: windowShown

        readonly property int centre: 2

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function group(channel) { return Session.groupForChannel(channel) }
        function plot(name) { return findNamed(page, name) }

        function initTestCase() {
            BrightTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            page.attachPresenter(presenter)
        }

        // The processor with bass control chosen and the centre (a group of
        // its own, whose id stays as it joins and leaves) in bass control.
        function init() {
            ViewsTestHooks.connectSimulatedProcessor(true)
            ViewsTestHooks.setSelectedCorrection(Correction.BC_Full)
            page.bestAvailableBcType = Correction.BC_Full
            page.initMenu()
            page.initGui()
            page.mode = 0
            ViewsTestHooks.addToBassControl(centre)
            compare(group(centre), centre)
            verify(Session.isInBassControl(centre))
            for (const g of page.groupIds)
                ViewsTestHooks.setTargetDesignMode(g, TargetDesignMode.Controlpoints)
            page.setGroupCrossover(centre, 100)
            page.applySelection([centre])
            verify(page.bassControlPlotShown)
            waitForRendering(page)
        }

        function cleanup() {
            testWindow.deactivateAll()
            mouseMove(page, 5, page.height - 5)
            for (const g of page.groupIds)
                page.clearTarget(g)
            ViewsTestHooks.setSelectedCorrection(Correction.Kestro)
        }

        // The group's control points at these frequencies, shown as the page shows them.
        function pointsAt(g, frequencies) {
            for (const f of frequencies)
                page.addBreakpoint(g, page.breakpoints(g).length, Qt.point(f, 0))
            waitForRendering(page)
            return frequencies.map(function (f, i) { return findNamed(page, "controlPoint" + g + "_" + i) })
        }

        // A member's points from its crossover / √2 up; the bass group's,
        // not selected, up to the highest shown crossover × √2; a drag stays
        // in the window.
        function test_controlPointsShowInTheirWindow() {
            const bass = Session.bassGroupId
            ViewsTestHooks.setTargetDesignMode(bass, TargetDesignMode.Controlpoints)
            const crossover = page.crossoverOf(centre)
            const members = pointsAt(centre, [0.6 * crossover, 0.8 * crossover, 2000])
            const bassPoints = pointsAt(bass, [0.5 * crossover, 1.35 * crossover, 2 * crossover])
            compare(members.map(function (p) { return p.visible }), [false, true, true])
            verify(findNamed(page, "controlPoints" + bass).visible)
            compare(bassPoints.map(function (p) { return p.visible }), [true, true, false])
            TestSupport.grabToArtefact(testWindow, "filter-design-bass-control-points")
            DarkTheme.setTheme()
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-bass-control-points-dark")
            BrightTheme.setTheme()

            page.dragControlPoint(centre, 1, 0.8 * crossover, 0.3 * crossover, 0)
            compare(page.breakpoints(centre)[1].x, crossover / Math.SQRT2)
            verify(members[1].visible)

            // Selected, the bass group's points all show.
            page.applySelection(page.channelsOfGroup(bass))
            waitForRendering(page)
            verify(bassPoints[2].visible)
        }

        function test_hoveringACrossoverDimsWhatNoCrossoverTakes() {
            const shade = findNamed(page, "crossoverRangeShade")
            verify(!shade.visible)
            const bar = findNamed(page, "crossoverBar" + centre)
            verify(bar.visible)
            mouseMove(bar, bar.width / 2, bar.height / 2)
            tryVerify(function () { return shade.visible })
            const magnitude = plot("magnitudePlot")
            const below = findNamed(shade, "crossoverShadeBelow")
            const above = findNamed(shade, "crossoverShadeAbove")
            fuzzyCompare(below.width, magnitude.xDataToPixelCoord(Session.crossoverMin), 1)
            fuzzyCompare(above.x, magnitude.xDataToPixelCoord(page.deviceCrossoverMax), 1)
            fuzzyCompare(above.x + above.width, shade.width, 1)
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-crossover-hover")
            DarkTheme.setTheme()
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-crossover-hover-dark")
            BrightTheme.setTheme()
            mouseMove(page, 5, page.height - 5)
            tryVerify(function () { return !shade.visible })
        }

        // Drawn while the group stands outside bass control, then moved in and
        // out again: the shared bass part and the outline follow each move.
        function test_targetLineFollowsBassControl() {
            ViewsTestHooks.leaveBassControl(centre)
            compare(group(centre), centre)
            verify(!Session.isInBassControl(centre))
            page.setLeftCurtain(centre, 60)
            page.setLeftCurtain(Session.bassGroupId, 25)
            const targets = plot("targetPlot")
            const target = targets.getGraphLine("target" + centre)
            ViewsTestHooks.setLineData(target, [20, 100, 1000, 10000], [2, 0, 0, -2])
            const outline = targets.getGraphLine("outline" + centre)
            const shared = targets.getGraphLine("sharedBass" + centre)
            verify(target.visible)
            verify(!shared.visible)
            compare(outline.sourceLowLimit, 60)

            ViewsTestHooks.addToBassControl(centre)
            compare(group(centre), centre)
            verify(shared.visible)
            compare(shared.source, target)
            compare(outline.sourceLowLimit, 25)
            compare(shared.sourceHighLimit, page.crossoverOf(centre))

            ViewsTestHooks.leaveBassControl(centre)
            verify(!shared.visible)
            compare(outline.sourceLowLimit, 60)
        }

        // Two fingers moved together take the view with them: what was under
        // them stays under them, the span kept.
        function test_twoFingersPan() {
            const magnitude = plot("magnitudePlot")
            const area = magnitude.viewArea
            area.setWindow(area.xAxis, 50, 2000)
            area.setWindow(area.yAxis, -30, 10)
            const ratio = area.right / area.left
            const x = magnitude.width / 2
            const y = magnitude.height / 2
            const heldFrequency = magnitude.xPixelToDataCoord(x)
            const heldGain = magnitude.yPixelToDataCoord(y)
            // Touched where the plot is; the page's gestures take the fingers.
            const touch = touchEvent(magnitude)
            touch.press(0, magnitude, x - 60, y).press(1, magnitude, x + 60, y).commit()
            for (let step = 1; step <= 10; ++step)
                touch.move(0, magnitude, x - 60 + 12 * step, y + 6 * step)
                     .move(1, magnitude, x + 60 + 12 * step, y + 6 * step).commit()
            touch.release(0, magnitude, x + 60, y + 60).release(1, magnitude, x + 180, y + 60).commit()
            fuzzyCompare(magnitude.xPixelToDataCoord(x + 120), heldFrequency, 0.02 * heldFrequency)
            fuzzyCompare(magnitude.yPixelToDataCoord(y + 60), heldGain, 0.5)
            fuzzyCompare(area.right / area.left, ratio, 0.05 * ratio)
        }

        // A speaker's label emphasises the filters into that speaker.
        function test_filterLabelEmphasisesItsSpeakersLines() {
            ViewsTestHooks.setSelectedCorrection(Correction.Veltra)
            page.displayVmxShowFiltersBox = true
            findNamed(page, "showFiltersOption").checked = true
            page.applySelection([0])
            page.setChannelData(["Left", "Right", "Centre"])
            const magnitude = plot("magnitudePlot")
            const input = Session.inputIndexForChannel(0)
            const intoSecond = magnitude.getGraphLine("veltraFilter" + input + ":1")
            const intoFirst = magnitude.getGraphLine("veltraFilter" + input + ":0")
            const otherInput = magnitude.getGraphLine("veltraFilter1:0")
            waitForRendering(page)
            const labels = page.filterLabelList.channelLabels
            compare(labels.length, 3)
            mouseClick(labels[1])
            compare(page.filterLabelList.selectedChannel, 1)
            compare(intoSecond.thickness, 3)
            compare(intoFirst.thickness, 1.5)
            compare(otherInput.thickness, 1.5)
            TestSupport.grabToArtefact(testWindow, "filter-design-filter-labels")
            page.clearVeltraFilterLabels()
            findNamed(page, "showFiltersOption").checked = false
            page.displayVmxShowFiltersBox = false
        }

        // The steps of the optimisation name groups as the channel list does.
        function test_bassControlStepsUseTheListsNumbers() {
            ViewsTestHooks.addToBassControl(0)
            const front = group(0)
            verify(page.displayNumbers[front] > 0)
            const progress = findNamed(page, "bcProgress")
            progress.clear()
            progress.addStep(page.channelsOfGroup(front), false)
            progress.addStep([centre], true)
            compare(progress.stepElements[0].text,
                    "Group " + page.displayNumbers[front] + " (" + Session.getChannelName(0) + ", "
                    + Session.getChannelName(1) + ")")
            compare(progress.stepElements[1].text,
                    "Group " + page.displayNumbers[centre] + " (" + Session.getChannelName(centre) + ")")
            progress.clear()
        }
    }
}
