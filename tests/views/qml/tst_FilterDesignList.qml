import QtQuick
import QtTest
import BrightTheme 1.0
import Device 1.0
import Session 1.0
import TamselTypes 1.0
import TamselTest 1.0
import TestSupport 1.0
import ViewsTestHooks 1.0
import "qrc:/qml/views"
import "qrc:/qml/views/support/ChannelSelection.js" as Selection
import "qrc:/qml/views/support/VeltraRules.js" as VeltraRules

// The filter-design page's channel list on the simulated processor, with a
// stand-in presenter: selection by clicks, regrouping by drag and drop, the
// technology sidebar, the menus and the multi-speaker widgets. The page's
// signals are recorded in place of the controller.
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

    // Every page signal the list, the sidebar and the menus emit, in order.
    property var emitted: []
    function record(name, args) {
        emitted = emitted.concat([name + "(" + Array.prototype.slice.call(args).join(",") + ")"])
    }
    Connections {
        target: page
        function onMoveToGroup() { record("moveToGroup", arguments) }
        function onAddBassControlGroup() { record("addBassControlGroup", arguments) }
        function onLeaveGroup() { record("leaveGroup", arguments) }
        function onMoveGroupToGroup() { record("moveGroupToGroup", arguments) }
        function onLeaveBassControl() { record("leaveBassControl", arguments) }
        function onMenuOptionSelected() { record("menuOptionSelected", arguments) }
        function onSetGroupTargetDesignMode() { record("setGroupTargetDesignMode", arguments) }
        function onLoadTargetCurve() { record("loadTargetCurve", arguments) }
        function onSaveTargetCurve() { record("saveTargetCurve", arguments) }
        function onLoadDefaultTargetCurve() { record("loadDefaultTargetCurve", arguments) }
        function onDelayGainEnabled() { record("delayGainEnabled", arguments) }
        function onResetPeak() { record("resetPeak", arguments) }
        function onResetCurtains() { record("resetCurtains", arguments) }
        function onConvertShelvesToPoints() { record("convertShelvesToPoints", arguments) }
        function onSpeakerSupportFreqChanged() { record("speakerSupportFreqChanged", arguments) }
    }
    SignalSpy { id: selectionSpy; target: page; signalName: "selectionChanged" }

    TestCase {
        name: "FilterDesignList"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name && item.visible !== false)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function findHidden(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = findHidden(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function group(channel) { return Session.groupForChannel(channel) }
        function groupBox(id) { return findNamed(page, "group" + id) }
        function channelRow(channel) { return findNamed(page, "channel" + channel) }
        function clickRow(item, modifiers) {
            mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, modifiers || Qt.NoModifier)
        }
        function clickHeader(id, modifiers) {
            const box = groupBox(id)
            mouseClick(findNamed(box, "groupName"), 2, 4, Qt.LeftButton, modifiers || Qt.NoModifier)
        }
        // A press on the source, moves in steps onto the target, a release there.
        function dragTo(source, target, tx, ty) {
            mousePress(source, source.width / 2, source.height / 2)
            for (let i = 1; i <= 4; ++i)
                mouseMove(source, source.width / 2 + 3 * i, source.height / 2 + 3 * i)
            const at = target.mapFromItem(source, source.width / 2 + 12, source.height / 2 + 12)
            for (let i = 1; i <= 5; ++i)
                mouseMove(target, at.x + (tx - at.x) * i / 5, at.y + (ty - at.y) * i / 5)
            mouseRelease(target, tx, ty)
        }

        function connect(withSubwoofer, correction) {
            ViewsTestHooks.connectSimulatedProcessor(withSubwoofer)
            ViewsTestHooks.setSelectedCorrection(correction)
            page.bestAvailableBcType = withSubwoofer ? Correction.BC_Full : Correction.Kestro
            page.initMenu()
            page.updateGroups()
            // Control points everywhere: the shelves rule is tested on its own.
            for (const g of page.groupIds)
                ViewsTestHooks.setTargetDesignMode(g, TargetDesignMode.Controlpoints)
            waitForRendering(page)
        }

        function initTestCase() {
            BrightTheme.setTheme()
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            page.attachPresenter(presenter)
        }

        function init() {
            // A click of the case before may still hold the sidebar.
            tryVerify(function () { return !findNamed(page, "technologySidebar").blocked })
            connect(true, Correction.Kestro)
            page.mode = 0
            page.applySelection([0])
            emitted = []
            selectionSpy.clear()
        }

        function cleanup() {
            testWindow.deactivateAll()
            ViewsTestHooks.setSelectedCorrection(Correction.Kestro)
            ViewsTestHooks.setPositions([], [])
        }

        // The simulated processor's groups: front pair, centre, subwoofer, surround pair.
        function test_listOfGroups() {
            compare(page.standardGroups.length, 4)
            compare(findNamed(groupBox(group(0)), "groupName").text, "Group 1")
            compare(findNamed(groupBox(group(4)), "groupName").text, "Group 4")
            compare(page.channelsOfGroup(group(0)), [0, 1])
            compare(findNamed(channelRow(2), "channelName").text, Session.getChannelName(2))
            verify(!findNamed(page, "unmanagedTitle"))
            // A new device selects channel 0 alone.
            page.applySelection([1, 2])
            ViewsTestHooks.connectSimulatedProcessor(true)
            compare(page.selectedChannels, [0])
        }

        function test_selectionByClicks_data() {
            return [
                { tag: "click", start: [0], clicks: [["channel", 2, false]], expected: [2] },
                { tag: "ctrl adds", start: [0], clicks: [["channel", 2, true]], expected: [0, 2] },
                { tag: "ctrl removes", start: [0, 2], clicks: [["channel", 2, true]], expected: [0] },
                { tag: "ctrl on the only one keeps it", start: [2], clicks: [["channel", 2, true]], expected: [2] },
                { tag: "group click", start: [2], clicks: [["group", 4, false]], expected: [4, 5] },
                { tag: "ctrl group adds", start: [2], clicks: [["group", 0, true]], expected: [0, 1, 2] },
                { tag: "ctrl whole group removes", start: [0, 1, 2], clicks: [["group", 0, true]], expected: [2] },
                { tag: "ctrl partial group completes", start: [0, 2], clicks: [["group", 0, true]], expected: [0, 1, 2] }
            ]
        }

        function test_selectionByClicks(data) {
            page.applySelection(data.start)
            selectionSpy.clear()
            for (const click of data.clicks) {
                const modifiers = click[2] ? Qt.ControlModifier : Qt.NoModifier
                if (click[0] === "channel")
                    clickRow(channelRow(click[1]), modifiers)
                else
                    clickHeader(group(click[1]), modifiers)
            }
            compare(page.selectedChannels, data.expected)
            compare(selectionSpy.count, JSON.stringify(data.start) === JSON.stringify(data.expected) ? 0 : 1)
            // The group selection follows.
            for (const g of page.groupIds)
                compare(page.groupSelection[g] === true, data.expected.some(function (c) { return group(c) === g }))
        }

        // One shelves group at a time; control-points groups stay beside it.
        function test_oneShelvesGroupAtATime() {
            ViewsTestHooks.setTargetDesignMode(group(0), TargetDesignMode.Shelves)
            ViewsTestHooks.setTargetDesignMode(group(2), TargetDesignMode.Shelves)
            ViewsTestHooks.setTargetDesignMode(group(4), TargetDesignMode.Controlpoints)
            page.applySelection([0])
            clickRow(channelRow(4), Qt.ControlModifier)
            compare(page.selectedChannels, [0, 4])
            clickRow(channelRow(2), Qt.ControlModifier)
            compare(page.selectedChannels, [2, 4])
            verify(page.shelvesShown())
            compare(page.shelfGroup(), group(2))
            ViewsTestHooks.setTargetDesignMode(group(0), TargetDesignMode.Controlpoints)
            ViewsTestHooks.setTargetDesignMode(group(2), TargetDesignMode.Controlpoints)
        }

        // With bass control, the bass-control plot shows channels in bass control only.
        function test_bassControlSelection() {
            connect(true, Correction.BC_Full)
            ViewsTestHooks.addToBassControl(0)
            page.updateGroups()
            const managed = group(0)
            verify(Session.isInBassControl(managed))
            clickHeader(managed, Qt.NoModifier)
            verify(page.bassControlPlotShown)
            // Ctrl with a mixed selection keeps only the new channel.
            page.applySelection([0, 2])
            waitForRendering(page)
            clickRow(channelRow(4), Qt.ControlModifier)
            compare(page.selectedChannels, [4])
            verify(!page.bassControlPlotShown)
            // A group toggled in beside others outside bass control stays alone.
            clickHeader(managed, Qt.ControlModifier)
            compare(page.selectedChannels, [0, 1])
            // Ctrl adds an outside channel while none was selected.
            page.applySelection([0, 1])
            waitForRendering(page)
            clickRow(channelRow(2), Qt.ControlModifier)
            compare(page.selectedChannels, [0, 1, 2])
            // Joining bass control leaves the bass-control plot without outside channels.
            page.joinBassControl(4)
            compare(emitted, ["addBassControlGroup(4)"])
            compare(page.selectedChannels, [0, 1])
            // A click on the sidebar selects the bass group.
            page.selectBassGroup()
            compare(page.selectedChannels, page.channelsOfGroup(Session.bassGroupId))
        }

        function test_listWithBassControl() {
            connect(true, Correction.BC_Full)
            ViewsTestHooks.addToBassControl(0)
            ViewsTestHooks.addToBassControl(2)
            page.updateGroups()
            compare(page.managedGroups.length, 2)
            const bass = groupBox(Session.bassGroupId)
            verify(bass)
            compare(findNamed(bass, "groupName").text, "Bass channel")
            const front = findNamed(groupBox(group(0)), "groupName").text
            verify(front === "Concatenated set" || front.startsWith("Symmetric set "), front)
            verify(findNamed(page, "unmanagedTitle").visible)
            compare(findNamed(page, "managedTitle").text, "Managed channels")
            compare(findNamed(groupBox(group(2)), "crossoverLabel").text,
                    Math.round(page.crossoverOf(group(2))) + " Hz")
            // The managed boxes sit in the sidebar's list, above the unmanaged title.
            const list = findNamed(page, "managedGroups")
            verify(groupBox(group(0)).parent === list)
            page.applySelection([0, 1])
            mouseMove(page, page.width - 5, page.height - 5)
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "filter-design-list")
        }

        function test_dragAndDrop_data() {
            return [
                { tag: "channel to another group", what: "channel", from: 2, to: "group", target: 4,
                  expected: (g) => ["moveToGroup(2," + g(4) + ")"] },
                { tag: "channel to its own group", what: "channel", from: 4, to: "group", target: 5, expected: (g) => [] },
                { tag: "channel to the managed list", what: "channel", from: 2, to: "managed",
                  expected: (g) => ["addBassControlGroup(2)"] },
                { tag: "channel released outside", what: "channel", from: 4, to: "plot", expected: (g) => ["leaveGroup(4)"] },
                { tag: "group to another group", what: "group", from: 2, to: "group", target: 4,
                  expected: (g) => ["moveGroupToGroup(" + g(2) + "," + g(4) + ")"] },
                { tag: "group on itself", what: "group", from: 4, to: "group", target: 5, expected: (g) => [] },
                { tag: "group to the managed list", what: "group", from: 4, to: "managed",
                  expected: (g) => ["addBassControlGroup(" + g(4) + ")"] },
                { tag: "managed group to a standard group", what: "group", from: 0, to: "group", target: 4,
                  expected: (g) => ["leaveBassControl(" + g(0) + ")"] },
                { tag: "managed group to the drop area", what: "group", from: 0, to: "unmanaged",
                  expected: (g) => ["leaveBassControl(" + g(0) + ")"] },
                { tag: "managed group released outside", what: "group", from: 0, to: "plot",
                  expected: (g) => ["leaveBassControl(" + g(0) + ")"] },
                { tag: "group onto a managed group", what: "group", from: 4, to: "group", target: 0,
                  expected: (g) => ["moveGroupToGroup(" + g(4) + "," + g(0) + ")"] },
                { tag: "channel onto a managed group", what: "channel", from: 2, to: "group", target: 0,
                  expected: (g) => ["moveToGroup(2," + g(0) + ")"] },
                { tag: "managed channel does not move", what: "channel", from: 0, to: "group", target: 4, expected: (g) => [] }
            ]
        }

        function test_dragAndDrop(data) {
            connect(true, Correction.BC_Full)
            ViewsTestHooks.addToBassControl(0)
            page.updateGroups()
            waitForRendering(page)
            emitted = []
            const source = data.what === "channel" ? channelRow(data.from) : findNamed(groupBox(group(data.from)), "groupName")
            let target
            if (data.to === "group")
                target = groupBox(group(data.target))
            else if (data.to === "managed")
                target = findNamed(page, "managedGroups").parent
            else if (data.to === "unmanaged")
                target = findNamed(page, "unmanagedDrop")
            else
                target = findNamed(page, "magnitudePlot")
            verify(source && target)
            // The managed list takes drops below its boxes.
            dragTo(source, target, target.width / 2,
                   data.to === "managed" ? target.height - 5 : Math.min(target.height / 2, 3 * 12))
            compare(emitted, data.expected(group))
            verify(!findNamed(page, "dragProxy"))
        }

        // Dragging past the list's bottom edge scrolls by three times the overshoot.
        function test_edgeScrolling() {
            const list = findNamed(page, "channelList")
            list.anchors.bottom = undefined
            list.height = 150
            waitForRendering(page)
            const row = channelRow(0)
            list.setY(row.mapToItem(list.contentItem, 0, 0).y)
            verify(list.bottomScrollSpace > 20)
            mousePress(row, 10, 5)
            mouseMove(list, 20, list.height / 2)
            mouseMove(list, 20, list.height / 2 + 10)
            const before = list.topScrollSpace
            mouseMove(list, 20, list.height + 4)
            fuzzyCompare(list.topScrollSpace - before, 12, 1.5)
            mouseRelease(list, 20, list.height + 4)
            list.anchors.bottom = findNamed(page, "scrollDown").top
        }

        function test_columnAndGroupModeBoxes() {
            const all = findNamed(page, "allShelvesBox").children[0]
            const wasChecked = all.checked
            mouseClick(all)
            compare(emitted, ["setGroupTargetDesignMode(" + Session.allGroupsId + ","
                              + (wasChecked ? TargetDesignMode.Controlpoints : TargetDesignMode.Shelves) + ")"])
            // The group's boxes follow the session and ask for the other mode.
            const box = groupBox(group(2))
            ViewsTestHooks.setTargetDesignMode(group(2), TargetDesignMode.Controlpoints)
            verify(findNamed(box, "pointsBox").checked)
            verify(!findNamed(box, "shelvesBox").checked)
            mouseClick(findNamed(box, "shelvesBox"))
            compare(emitted[1], "setGroupTargetDesignMode(" + group(2) + "," + TargetDesignMode.Shelves + ")")
            ViewsTestHooks.setTargetDesignMode(group(2), TargetDesignMode.Shelves)
            verify(findNamed(box, "shelvesBox").checked)
            verify(!findNamed(box, "pointsBox").checked)
            page.mode = 1
            verify(!findNamed(page, "allShelvesBox"))
            verify(!findNamed(box, "pointsBox"))
        }

        function entryTexts() {
            const texts = []
            for (let c of [Correction.Kestro, Correction.BC_Upmix, Correction.BC_Full, Correction.Veltra]) {
                const entry = findNamed(page, "sidebarEntry" + c)
                if (entry)
                    texts.push(findNamed(entry, "entryText").text)
            }
            return texts
        }

        function test_sidebarEntries() {
            compare(entryTexts(), ["Tamsel Kestro®", "Bass management", "Dazi Zavariv™", "Sorvel™"])
            const sidebar = findNamed(page, "technologySidebar")
            compare(sidebar.options.filter(function (o) { return o.spacer }).length, 8)
            verify(findNamed(findNamed(page, "sidebarEntry" + Correction.Kestro), "checkMark"))
            compare(sidebar.hoverText(Correction.BC_Full), "Tamsel Kestro® and Tamsel Dazi Zavariv™ Room Correction technologies")
            connect(false, Correction.Kestro)
            compare(entryTexts(), ["Tamsel Kestro®", "Sorvel™"])
        }

        // A second click within 100 ms is ignored; so are the current entry and
        // a multi-speaker entry that cannot be used yet.
        function test_sidebarClicks() {
            const spy = emitted
            ViewsTestHooks.setPositions([true, true, true, true], [false, false, true, false])
            mouseClick(findNamed(page, "sidebarEntry" + Correction.BC_Upmix))
            mouseClick(findNamed(page, "sidebarEntry" + Correction.BC_Full))
            compare(emitted, ["menuOptionSelected(" + Correction.BC_Upmix + ")"])
            const sidebar = findNamed(page, "technologySidebar")
            compare(sidebar.blockInterval, 100)
            tryVerify(function () { return !sidebar.blocked })
            mouseClick(findNamed(page, "sidebarEntry" + Correction.BC_Full))
            mouseClick(findNamed(page, "sidebarEntry" + Correction.Kestro))
            compare(emitted.length, 2)
            tryVerify(function () { return !sidebar.blocked })
            mouseClick(findNamed(page, "sidebarEntry" + Correction.Kestro))
            compare(emitted.length, 2)
            page.disableMenuButtons = true
            mouseClick(findNamed(page, "sidebarEntry" + Correction.BC_Upmix))
            compare(emitted.length, 2)
            page.disableMenuButtons = false
        }

        function test_veltraEntry_data() {
            return [
                { tag: "no valid main position", measured: [false, true, true, true], bad: [], clickable: false,
                  hover: "The main position must be valid to use Sorvel™" },
                { tag: "bad ones do not count", measured: [true, true, true], bad: [false, true, false], clickable: false,
                  hover: "Measure at least 3 positions to use Sorvel™" },
                { tag: "enough", measured: [true, true, true], bad: [], clickable: true, hover: "Use Sorvel™ as correction technology" }
            ]
        }

        function test_veltraEntry(data) {
            ViewsTestHooks.setPositions(data.measured, data.bad)
            const sidebar = findNamed(page, "technologySidebar")
            compare(sidebar.hoverText(Correction.Veltra), data.hover)
            compare(sidebar.entryStyle(Correction.Veltra), data.clickable ? "regular" : "disabled")
            mouseClick(findNamed(page, "sidebarEntry" + Correction.Veltra))
            compare(emitted, data.clickable ? ["menuOptionSelected(" + Correction.Veltra + ")"] : [])
        }

        // A facade like the main window's, recording what the page adds.
        function recordingMenu(into) {
            return {
                addLabel: function (label) { into.push("label " + label) },
                addDivider: function () { into.push("divider") },
                addOption: function (id, label, enabled) { into.push(id + " " + label + (enabled === false ? " (off)" : "")) },
                addSubmenu: function (label) { into.push("submenu " + label); return recordingMenu(into) }
            }
        }

        function test_mainMenu() {
            connect(true, Correction.BC_Full)
            const lines = []
            page.addMenuOptions(recordingMenu(lines))
            const n = page.menuGroupIds().length
            compare(n, 3)
            compare(lines, ["label Filter Design", "divider",
                            "submenu Save target curve", "20004 Bass group", "20000 Group 1", "20001 Group 2", "20002 Group 3",
                            "submenu Load target curve", "10003 All groups", "10004 Bass group",
                            "10000 Group 1", "10001 Group 2", "10002 Group 3",
                            "submenu Set default target curve", "30003 All groups", "30004 Bass group",
                            "30000 Group 1", "30001 Group 2", "30002 Group 3",
                            "200000 " + (Session.delayGainEnabled ? "Disable delay/gain" : "Enable delay/gain")])
            page.mode = 1
            const impulse = []
            page.addMenuOptions(recordingMenu(impulse))
            compare(impulse.length, 2)
            page.mode = 0

            page.menuOptionChosen(9999)
            page.menuOptionChosen(30001)
            page.menuOptionChosen(30003)
            page.menuOptionChosen(30004)
            page.menuOptionChosen(200000)
            page.menuOptionChosen(100003)
            compare(emitted, ["loadDefaultTargetCurve(" + page.menuGroupIds()[1] + ")",
                              "loadDefaultTargetCurve(" + Session.allGroupsId + ")",
                              "loadDefaultTargetCurve(" + Session.bassGroupId + ")",
                              "delayGainEnabled(" + !Session.delayGainEnabled + ")", "resetPeak(3)"])
            // Load and save open the dialogue for the group; its URL goes on as it is.
            page.menuOptionChosen(10002)
            compare(page.targetDialogGroup, page.menuGroupIds()[2])
            verify(!page.targetDialogSaving)
            page.targetFileChosen("file:///home/u/t.targetcurve")
            page.menuOptionChosen(20003)
            verify(page.targetDialogSaving)
            compare(page.targetDialogGroup, Session.allGroupsId)
            page.targetFileChosen("file:///home/u/my%20curve.targetcurve")
            compare(emitted.slice(5), ["loadTargetCurve(" + page.menuGroupIds()[2] + ",file:///home/u/t.targetcurve)",
                                       "saveTargetCurve(" + Session.allGroupsId + ",file:///home/u/my%20curve.targetcurve)"])
            page.deactivated()
            compare(page.menuSubmenus.length, 0)
        }

        function test_targetDialogue() {
            page.openTargetDialog(false, group(0))
            const dialog = page.targetCurveDialogue
            compare(dialog.title, "Choose a saved target curve")
            compare(dialog.nameFilters, ["Kestro target curve (*.targetcurve *.txt)", "All files (*)"])
            dialog.close()
            page.openTargetDialog(true, group(0))
            compare(dialog.title, "Save target curve to file")
            dialog.close()
        }

        function test_groupPopup() {
            page.setRecommendCurtainFreq(group(0), 30, 300)
            page.setLeftCurtain(group(0), 30)
            page.setRightCurtain(group(0), 300)
            const name = findNamed(groupBox(group(0)), "groupName")
            mouseClick(name, 2, 4, Qt.RightButton)
            compare(page.contextEntryTexts(), ["Save target curve", "Load target curve", "Restore default target", "Reset curtains"])
            verify(!findNamed(page, "contextEntry3").available)
            mouseClick(findNamed(page, "contextEntry2"))
            compare(emitted, ["loadDefaultTargetCurve(" + group(0) + ")"])
            page.setLeftCurtain(group(0), 40)
            mouseClick(name, 2, 4, Qt.RightButton)
            verify(findNamed(page, "contextEntry3").available)
            mouseClick(findNamed(page, "contextEntry3"))
            compare(emitted[1], "resetCurtains(" + group(0) + ")")
            // Impulse mode: one entry per channel, available when its peak moved.
            page.mode = 1
            page.setImpulsePeakTime(0, false, 5)
            page.setDefaultImpulsePeakTime(0, 4)
            page.setImpulsePeakTime(1, false, 4)
            page.setDefaultImpulsePeakTime(1, 4)
            mouseClick(channelRow(1), 5, 5, Qt.RightButton)
            compare(page.contextEntryTexts(), ["Restore default peak for " + Session.getChannelName(0),
                                               "Restore default peak for " + Session.getChannelName(1)])
            verify(findNamed(page, "contextEntry0").available)
            verify(!findNamed(page, "contextEntry1").available)
            mouseClick(findNamed(page, "contextEntry0"))
            compare(emitted[2], "resetPeak(0)")
        }

        function test_controlPointPlaces_data() {
            const near = Session.transitionMultHalf
            return [
                { tag: "between", f: 100, index: 1, tooltip: "" },
                { tag: "below the curtain", f: 15, tooltip: "Add control points between the curtains" },
                { tag: "close to a curtain", f: 20 * near * 0.99, tooltip: "Control points must be a small distance from the curtains" },
                { tag: "close to a point", f: 61, tooltip: "Control point frequencies should be spaced apart" }
            ]
        }

        function test_controlPointPlaces(data) {
            const g = group(0)
            page.setLeftCurtain(g, 20)
            page.setRightCurtain(g, 500)
            page.clearBreakpoints(g)
            page.addBreakpoint(g, 0, Qt.point(60, 0))
            page.addBreakpoint(g, 1, Qt.point(200, 0))
            const place = page.controlPointPlace(g, data.f)
            compare(place.tooltip, data.tooltip)
            compare(place.index, data.index)
        }

        function test_magnitudePopup() {
            const g = group(0)
            ViewsTestHooks.setTargetDesignMode(g, TargetDesignMode.Controlpoints)
            ViewsTestHooks.setTargetDesignMode(group(4), TargetDesignMode.Shelves)
            page.applySelection([0, 4])
            page.setLeftCurtain(g, 20)
            page.setRightCurtain(g, 500)
            page.clearBreakpoints(g)
            const plot = findNamed(page, "magnitudePlot")
            page.openMagnitudeMenu(plot.xDataToPixelCoord(100), plot.yDataToPixelCoord(3))
            compare(page.contextEntryTexts(), ["Add control point to ", "Convert shelves to control points", "Reset zoom"])
            verify(!findNamed(page, "contextEntry2").available)
            compare(findNamed(page, "contextEntry2").tooltip, "Already fully zoomed out")
            mouseClick(findNamed(page, "contextEntry0"))
            compare(page.breakpoints(g).length, 1)
            fuzzyCompare(page.breakpoints(g)[0].x, 100, 1)
            page.openMagnitudeMenu(plot.xDataToPixelCoord(100), plot.yDataToPixelCoord(3))
            mouseClick(findNamed(page, "contextEntry1"))
            compare(emitted, ["convertShelvesToPoints(" + group(4) + ")"])
            ViewsTestHooks.setTargetDesignMode(group(4), TargetDesignMode.Controlpoints)
        }

        function test_selectionRulesOnTheirOwn() {
            // Two channels; the second alone in a shelves group; nothing in bass control.
            const ctx = { count: 3, groupOf: function (c) { return c < 2 ? 7 : 9 },
                          inBassControl: function () { return false }, shelves: function (g) { return true } }
            compare(Selection.clickChannel([0, 1], 2, true, ctx), [2])
            compare(Selection.clickGroup([2], 7, false, ctx), [0, 1])
            compare(Selection.settle([0], [], ctx), [0])
        }

        function test_crossTermBudget_data() {
            return [
                { tag: "unlimited unit", maxima: [-1], used: [12], cost: [3], affordable: true },
                { tag: "fits", maxima: [-1, 4], used: [0, 2], cost: [1, 2], affordable: true },
                { tag: "exceeds", maxima: [-1, 4], used: [0, 3], cost: [0, 2], affordable: false },
                { tag: "no cost, already over", maxima: [-1, 4], used: [0, 5], cost: [], affordable: false }
            ]
        }

        function test_crossTermBudget(data) {
            compare(VeltraRules.canAffordActivation(data.maxima, data.used, data.cost), data.affordable)
        }

        function test_lowerSupportHandle_data() {
            return [
                { tag: "released at 20.4", release: 20.4, expected: 20 },
                { tag: "released at 21.4", release: 21.4, expected: 20 },
                { tag: "released at 23", release: 23, expected: 23 },
                { tag: "released below 20", release: 19.2, expected: 20 }
            ]
        }

        function test_lowerSupportHandle(data) {
            compare(VeltraRules.releaseLowerSupport(data.release), data.expected)
        }

        function test_lowerSupportResistance() {
            compare(VeltraRules.dragLowerSupport(30, 25), { "shown": 30, "infraBass": false })
            compare(VeltraRules.dragLowerSupport(15, 20), { "shown": 19, "infraBass": false })
            compare(VeltraRules.dragLowerSupport(15, 25), { "shown": 18, "infraBass": true })
            compare(VeltraRules.dragLowerSupport(5, 20), { "shown": 18, "infraBass": true })
        }

        function test_numberTexts() {
            compare(VeltraRules.numberText(5.126, "dB"), "5.13 dB")
            compare(VeltraRules.numberText(55.55, "Hz"), "55.5 Hz")
            compare(VeltraRules.numberText(120.6, "Hz"), "121 Hz")
            compare(VeltraRules.parseNumber("12,5"), 12.5)
            verify(isNaN(VeltraRules.parseNumber("abc")))
            verify(isNaN(VeltraRules.parseNumber("")))
        }

        function openVeltra() {
            ViewsTestHooks.setPositions([true, true, true], [])
            connect(true, Correction.Veltra)
            ViewsTestHooks.fillVeltraSettings()
            mouseClick(findNamed(groupBox(group(0)), "veltraSettingsButton"))
            const panel = findNamed(page, "veltraPanel" + group(0))
            verify(panel && panel.visible)
            return panel
        }

        function test_veltraPanel() {
            const panel = openVeltra()
            compare(page.selectedChannels, [0, 1])
            // Support from the subwoofer's group: within the budget it can be switched on.
            const sub = findNamed(panel, "supporter" + group(3))
            verify(sub)
            const on = findNamed(sub, "supportOn")
            compare(on.enabled, page.canAffordActivation(group(0), group(3)))
            if (on.enabled) {
                mouseClick(on)
                verify(page.isOn(Session.getVeltraSetting(VeltraParameter.On, group(0), group(3))))
                verify(findNamed(groupBox(group(3)), "groupName").font.bold)
            }
            // A typed value the session does not keep leaves the stored one.
            const high = Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyHigh, group(0), group(3)))
            verify(!panel.writeNumber(VeltraParameter.SupportFrequencyHigh, group(3), "abc"))
            compare(Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyHigh, group(0), group(3))), high)
            // Above the group's own frequency the session keeps its limit: rejected too.
            verify(!panel.writeNumber(VeltraParameter.SupportFrequencyHigh, group(3), "500"))
            verify(Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyHigh, group(0), group(3))) <= 80)
            verify(panel.writeNumber(VeltraParameter.SupportFrequencyHigh, group(3), "75,5"))
            compare(Number(Session.getVeltraSetting(VeltraParameter.SupportFrequencyHigh, group(0), group(3))), 75.5)
            compare(findNamed(findNamed(panel, "supporter" + group(3)), "numberText") !== null, true)
            // The subwoofer on the second unit costs two cross terms for the front pair.
            compare(page.crossTermDots(group(0), group(3)).length, 2)
            const dots = findNamed(findNamed(page, "supportRange" + group(3)), "crossTermDots")
            compare(dots.children.length - 1, 2)
            mouseMove(page, page.width - 5, page.height - 5)
            waitForRendering(page)
            TestSupport.grabToArtefact(testWindow, "multi-speaker-panel")
            mouseClick(findNamed(panel, "closeVeltraPanel"))
            verify(!panel.visible)
        }

        // The subwoofer's group chooses its LFE reference speaker by name.
        function test_lfeReference() {
            openVeltra()
            mouseClick(findNamed(groupBox(group(3)), "veltraSettingsButton"))
            const panel = findNamed(page, "veltraPanel" + group(3))
            verify(panel && panel.visible)
            const row = findNamed(panel, "lfeReference")
            compare(row !== null, Session.showLfeRefernce && Session.groupContainsLFE(group(3)))
            if (!row)
                return
            const choice = row.children[1]
            compare(choice.model, [Session.getChannelName(3)])
            choice.activated(0)
            compare(Number(Session.getVeltraSetting(VeltraParameter.ReferenceSpeakerOverride, group(3), group(3))),
                    Session.speakerIndexForChannel(3))
        }

        // "Support ON" stays off while the pair would exceed a unit's maximum.
        function test_supportOnOverBudget() {
            const panel = openVeltra()
            const maxima = page.crossTermMaxima()
            compare(maxima, [-1, 4])
            for (const other of page.menuGroupIds()) {
                if (other === group(0))
                    continue
                const box = findNamed(findNamed(panel, "supporter" + other), "supportOn")
                const affordable = page.canAffordActivation(group(0), other)
                const on = page.isOn(Session.getVeltraSetting(VeltraParameter.On, group(0), other))
                compare(box.enabled, on || affordable)
                if (!on && !affordable) {
                    box.handleClick(true)
                    verify(!page.isOn(Session.getVeltraSetting(VeltraParameter.On, group(0), other)))
                }
            }
        }

        // The support range's lower handle: every step reaches the controller,
        // the release snaps to 20 Hz from just above.
        function test_supportRangeDrag() {
            openVeltra()
            const g = group(4)
            Session.setVeltraSetting(VeltraParameter.On, group(0), g, true)
            const bar = findNamed(page, "supportRange" + g)
            verify(bar)
            mouseMove(bar, bar.width / 2, bar.height / 2)
            const handle = findHidden(bar, "lowerHandle")
            tryVerify(function () { return handle.visible })
            const plot = findNamed(page, "magnitudePlot")
            const target = plot.xDataToPixelCoord(20.4)
            const start = handle.mapToItem(plot, handle.width / 2, handle.height / 2)
            mousePress(handle, handle.width / 2, handle.height / 2)
            mouseMove(handle, handle.width / 2 + (target - start.x) / 2, handle.height / 2)
            mouseMove(handle, handle.width / 2 + (target - start.x), handle.height / 2)
            mouseRelease(handle, handle.width / 2 + (target - start.x), handle.height / 2)
            const lows = emitted.filter(function (e) { return e.startsWith("speakerSupportFreqChanged(" + VeltraParameter.SupportFrequencyLow) })
            verify(lows.length >= 2)
            compare(lows[lows.length - 1], "speakerSupportFreqChanged(" + VeltraParameter.SupportFrequencyLow + "," + group(0) + "," + g + ",20)")
            // Right click: reset of the lower bound, unavailable without a default from the design.
            mouseClick(bar, 2, bar.height / 2, Qt.RightButton)
            compare(page.contextEntryTexts(), ["Reset support range lower bound"])
            compare(findNamed(page, "contextEntry0").available,
                    isFinite(Number(Session.getDefaultVeltraParameter(VeltraParameter.SupportFrequencyLow, group(0), g))))
        }

        // Drags, popup choices and mode changes reach the cloud log, placed on this page.
        function test_interactionsAreLogged() {
            TestSupport.startRecordingLogEvents()
            dragTo(channelRow(2), groupBox(group(4)), 20, 20)
            mouseClick(findNamed(groupBox(group(0)), "groupName"), 2, 4, Qt.RightButton)
            mouseClick(findNamed(page, "contextEntry2"))
            page.mode = 1
            const events = TestSupport.recordedLogEvents()
            TestSupport.stopRecordingLogEvents()
            const seen = events.filter(function (e) { return e.values.location === "Filter Design" })
                               .map(function (e) { return e.values.name + "/" + e.values.action })
            compare(seen, ["channel 2/drag", "Restore default target/click", "Impulse response/click"])
        }

        function test_filterLabels() {
            page.setChannelData(["Left", "Right"])
            const labels = page.filterLabelList
            compare(labels.channelLabels.length, 2)
            compare(labels.nameOf(5), "-invalid-")
            page.clearVeltraFilterLabels()
            compare(labels.channelLabels.length, 0)
        }
    }
}
