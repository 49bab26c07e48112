import QtQuick
import QtTest
import Account 1.0
import BrightTheme 1.0
import Device 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Session 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import ViewsTestHooks 1.0
import "qrc:/qml/views/homeview"
import "qrc:/qml/views/homeview/soundscape-editor/EditorRules.js" as Rules

// The soundscape editor page over the real account, device and session, fed
// through the test hooks, with a stand-in for the soundscape control.
Item {
    SoundscapeControlDouble {
        id: control
    }

    TestMainWindow {
        id: testWindow
        SoundscapeEditor {
            id: page
            anchors.fill: parent
            control: control
        }
    }

    SignalSpy {
        id: bassSpy
        target: page
        signalName: "bassSlider"
    }
    SignalSpy {
        id: trebleSpy
        target: page
        signalName: "trebleSlider"
    }
    SignalSpy {
        id: targetSpy
        target: page
        signalName: "updateTargetPlot"
    }
    SignalSpy {
        id: deletionSpy
        target: page
        signalName: "soundscapeDeletionRequested"
    }

    TestCase {
        id: testCase
        name: "SoundscapeEditor"
        when: windowShown

        // Evening is calibrated, Morning is not; Party keeps groups of its own
        // whose last pair has no input on this device.
        property var uuids: []
        readonly property string evening: uuids[0] || ""
        readonly property string morning: uuids[1] || ""
        readonly property string party: uuids[2] || ""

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
        function findAllNamed(item, name, found) {
            if (!item)
                return found
            if (item.objectName === name)
                found.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                findAllNamed(kids[i], name, found)
            return found
        }
        function plot() {
            return findNamed(page, "plot")
        }
        // The list's panels, in list order.
        function panels() {
            const view = findNamed(page, "soundscapePanels")
            const found = []
            for (let i = 0; i < view.count; ++i)
                found.push(view.itemAtIndex(i))
            return found
        }
        function activePanel() {
            const panels = testCase.panels()
            for (let i = 0; i < panels.length; ++i)
                if (panels[i].active)
                    return panels[i]
            return null
        }
        function activate(uuid) {
            Account.activateSoundscape(uuid)
            compare(Account.activeSoundscapeUuid, uuid)
        }
        // A gentle curve so that pictures show something like a room.
        function curve(offset, ripple) {
            const x = []
            const y = []
            for (let i = 0; i <= 200; ++i) {
                const f = 20 * Math.pow(1200, i / 200)
                x.push(f)
                y.push(offset + ripple * Math.sin(i / 9) - (f < 40 ? (40 - f) / 2 : 0))
            }
            return { "x": x, "y": y }
        }
        function fillLine(name, offset, ripple) {
            const line = plot().getGraphLine(name)
            const c = curve(offset, ripple)
            ViewsTestHooks.setLineData(line, c.x, c.y)
            return line
        }

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            TestSupport.registerShippedFonts()
            ViewsTestHooks.connectSimulatedProcessor(true)
            openSharedRoom()
        }
        function openSharedRoom() {
            uuids = ViewsTestHooks.openRoomWithSoundscapes([
                { "name": "Evening", "calibrated": true },
                { "name": "Morning", "calibrated": false },
                { "name": "Party <b>loud</b>", "calibrated": true, "groups": [1, 1, 2, 3, 4, 4, 7, 7] }
            ])
            compare(uuids.length, 3)
        }
        function cleanupTestCase() {
            ViewsTestHooks.closeRoom()
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            // A case may have opened a room of its own.
            if (Account.soundscapeMap[evening] === undefined)
                openSharedRoom()
            activate(evening)
            page.showMeasured = true
            page.showCorrected = true
            page.tileHoveredChannelId = Rules.noChannel
            page.selectGroup(page.groupOrder[0])
        }

        function test_groupsFollowTheSoundscapeElseTheDevice() {
            compare(page.channelToGroup, Device.defaultGroups)
            compare(page.groupOrder.length, 4)
            compare(page.groupMap[page.groupOrder[0]], [0, 1])
            compare(page.groupMap[page.groupOrder[3]], [4, 5])
            compare(findAllNamed(page, "groupTitle", []).map(t => t.text),
                    ["Group 1", "Group 2", "Group 3", "Group 4"])

            // The row folds to its header strip and opens again.
            const row = findNamed(page, "channelGroups")
            compare(row.height, 10 * page.rem)
            mouseClick(findNamed(row, "channelsHeader"))
            compare(row.height, 3.5 * page.rem)
            verify(!findNamed(row, "expandGroupButton").visible)
            mouseClick(findNamed(row, "channelsHeader"))
            compare(row.height, 10 * page.rem)

            // Selecting a channel clears the group and back.
            page.selectGroup(page.groupOrder[3])
            compare(page.selectedChannels, [4, 5])
            page.selectChannel(2)
            compare(page.selectedGroupId, -1)
            compare(page.selectedChannels, [2])
            page.selectGroup(page.groupOrder[1])
            compare(page.selectedChannelId, -1)

            // Another soundscape's own groups replace the device's and select their first group.
            page.selectGroup(page.groupOrder[2])
            activate(party)
            compare(page.channelToGroup, [1, 1, 2, 3, 4, 4, 7, 7])
            compare(page.groupOrder, [1, 2, 3, 4, 7])
            compare(page.selectedGroupId, 1)
            compare(page.selectedChannels, [0, 1])
        }

        function test_channelTilesSelectAndMarkHovered() {
            const first = findNamed(page, "group" + page.groupOrder[0])
            waitForRendering(testWindow.contentItem)
            mouseClick(findNamed(first, "expandGroupButton"))
            const tile = findNamed(page, "channelTile1")
            verify(tile !== null)
            // Where the row puts the tiles once it has laid them out.
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "soundscape-editor-channels")
            compare(findNamed(tile, "channelName").text, Session.getChannelName(1))
            mouseMove(tile, tile.width / 2, tile.height / 2)
            tryCompare(page, "plotHoveredChannelId", 1)
            mouseClick(tile)
            compare(page.selectedChannels, [1])
            mouseMove(page, 1, 1)
            tryCompare(page, "plotHoveredChannelId", Rules.noChannel)
            mouseClick(findNamed(first, "expandGroupButton"))
            tryVerify(function () { return findNamed(page, "channelTile1") === null })
        }

        function test_activeInput_data() {
            return [
                { tag: "nothing stored", store: [], select: "group0", bass: 0, treble: 0 },
                { tag: "first channel of the group", store: [[0, 4.5, -1], [1, 9, 2]], select: "group0",
                  bass: 4.5, treble: -1 },
                { tag: "the selected channel", store: [[0, 4.5, -1], [1, 9, 2]], select: "channel1",
                  bass: 9, treble: 2 },
                { tag: "never stored reads as 0", store: [[0, NaN, 3]], select: "group0", bass: 0, treble: 3 },
                { tag: "another input only", store: [[3, 6, 1]], select: "group0", bass: 0, treble: 0 }
            ]
        }
        function test_activeInput(data) {
            // A fresh soundscape each time: stored shelves stay with their soundscape.
            const fresh = ViewsTestHooks.openRoomWithSoundscapes([{ "name": "Fresh", "calibrated": true }])
            activate(fresh[0])
            for (let i = 0; i < data.store.length; ++i)
                ViewsTestHooks.storeShelves(fresh[0], data.store[i][0], data.store[i][1], data.store[i][2])
            if (data.select === "channel1")
                page.selectChannel(1)
            else
                page.selectGroup(page.groupOrder[0])
            compare(page.bassShelf, data.bass)
            compare(page.trebleShelf, data.treble)
            const last = targetSpy.signalArguments[targetSpy.count - 1]
            compare([last[0], last[1]], [data.bass, data.treble])
        }

        function test_shelvesOnlyWhereTheSelectionHasAnInput() {
            activate(party)
            verify(Device.equalizerSupported)
            page.selectGroup(4)
            verify(page.selectedChannelsHasInput)
            verify(page.showShelves)
            verify(findNamed(page, "bassHandle").visible)
            verify(findNamed(page, "bassBand").visible)
            compare(plot().getGraphLine("target").visible, true)

            // Channels 6 and 7 are not on this device.
            page.selectGroup(7)
            verify(!page.selectedChannelsHasInput)
            verify(!page.showShelves)
            verify(!findNamed(page, "bassHandle").visible)
            verify(!findNamed(page, "trebleHandle").visible)
            verify(!findNamed(page, "trebleBand").visible)
            compare(page.bassShelf, 0)
            compare(plot().getGraphLine("target").visible, false)
        }

        function test_lineVisibilityAndStyle_data() {
            // Group 0 holds channels 0 and 1; speaker and input indices equal channels here.
            return [
                { tag: "measured of the group", line: "measured-0", hover: Rules.noChannel, visible: true, alpha: 0.4, dotted: true },
                { tag: "standard correction of the group", line: "kestro-1", hover: Rules.noChannel, visible: true, alpha: 0.4, dotted: false },
                { tag: "another channel", line: "veltra-2", hover: Rules.noChannel, visible: false, alpha: 0.4, dotted: false },
                { tag: "another channel hovered", line: "veltra-2", hover: 2, visible: true, alpha: 0.8, dotted: false },
                { tag: "upmix of the group hovered", line: "kestroUpmix-0", hover: 0, visible: true, alpha: 0.8, dotted: false },
                { tag: "measured switched off", line: "measured-1", hover: Rules.noChannel, measured: false, visible: false, alpha: 0.4, dotted: true },
                { tag: "corrected switched off", line: "bassControl-0", hover: 0, corrected: false, visible: false, alpha: 0.8, dotted: false },
                { tag: "measured stays with corrected off", line: "measured-0", hover: Rules.noChannel, corrected: false, visible: true, alpha: 0.4, dotted: true }
            ]
        }
        function test_lineVisibilityAndStyle(data) {
            page.tileHoveredChannelId = data.hover
            page.showMeasured = data.measured !== false
            page.showCorrected = data.corrected !== false
            const line = fillLine(data.line, -5, 2)
            compare(line.visible, data.visible)
            compare(line.thickness, 1)
            compare(line.penStyle, data.dotted ? Qt.DotLine : Qt.SolidLine)
            fuzzyCompare(line.colour.a, data.alpha, 0.01)
            compare(line.z > 0, data.alpha > 0.5)
            // Styles follow later changes too, not only the line's arrival.
            page.tileHoveredChannelId = Rules.noChannel
            page.showMeasured = true
            page.showCorrected = true
            compare(line.visible, ["measured-0", "measured-1", "kestro-1", "kestroUpmix-0", "bassControl-0"]
                    .indexOf(data.line) >= 0)
            fuzzyCompare(line.colour.a, 0.4, 0.01)

            const target = plot().getGraphLine("target")
            compare(target.thickness, 3)
            verify(Qt.colorEqual(target.colour, page.highlightColour))
        }

        function test_aLineUnderThePointerIsHovered() {
            const line = plot().getGraphLine("kestro-1")
            ViewsTestHooks.setLineData(line, [20, 1000, 20000], [-20, -20, -20])
            verify(line.visible)
            const x = plot().xDataToPixel(1000)
            const y = plot().yDataToPixel(-20)
            mouseMove(plot(), x, y)
            tryCompare(page, "plotHoveredChannelId", 1)
            fuzzyCompare(line.colour.a, 0.8, 0.01)
            verify(line.z > 0)
            mouseMove(plot(), x, plot().yDataToPixel(-45))
            tryCompare(page, "plotHoveredChannelId", Rules.noChannel)
            fuzzyCompare(line.colour.a, 0.4, 0.01)
            ViewsTestHooks.setLineData(line, [], [])
        }

        function test_rangeFactor() {
            // 48 kHz on 1000 pixels with 128-pixel handles.
            const k = Rules.rangeFactor(48000, 1000, 128)
            fuzzyCompare(k, 3.3865, 0.0001)
            fuzzyCompare(20 / k, 5.906, 0.001)
            fuzzyCompare(24000 * k, 81276, 2)
            compare(Rules.rangeFactor(48000, 1000, 0), 1)
            compare(Rules.rangeFactor(48000, 200, 128), 1)

            // The page widens its window by the factor of its own width and handles.
            const area = plot().viewArea
            const expected = Rules.rangeFactor(Session.sampleRate, plot().width, 8 * page.rem)
            verify(expected > 1)
            fuzzyCompare(area.left, 20 / expected, 1e-6)
            fuzzyCompare(area.right, Session.sampleRate / 2 * expected, 1e-3)
            compare(area.bottom, -50)
            compare(area.top, 25)
            compare(area.xAxisUnit, "Hz")
            compare(area.yAxisUnit, "dB")
            verify(area.logarithmicX)
        }

        function test_snap_data() {
            return [
                { tag: "back near 0 from far", value: 0.4, start: 3, snapped: 0 },
                { tag: "near 0 after a long drag", value: -0.7, start: 2, snapped: 0 },
                { tag: "near 0 after a short drag", value: 0.4, start: 0.8, snapped: 0.4 },
                { tag: "a hair over 1 back towards 0", value: 0.45, start: 1.5, snapped: 0 },
                { tag: "half steps after a drag over 0.5", value: 3.26, start: 2, snapped: 3.5 },
                { tag: "half steps downwards", value: -2.2, start: -1, snapped: -2 },
                { tag: "tenths after a small drag", value: 3.26, start: 3, snapped: 3.3 },
                { tag: "under 0.75 but only 2 away", value: 0.6, start: 2.5, snapped: 0.5 },
                { tag: "rounds to 0 but only 1 away", value: 0.3, start: 1.2, snapped: 0.5 },
                { tag: "no movement", value: 4, start: 4, snapped: 4 }
            ]
        }
        function test_snap(data) {
            compare(Rules.snapShelf(data.value, data.start), data.snapped)
        }

        function test_handlesShowDragAndSnap() {
            ViewsTestHooks.storeShelves(evening, 0, 6, -1.5)
            const bass = findNamed(page, "bassHandle")
            const treble = findNamed(page, "trebleHandle")
            compare(findNamed(bass, "handleText").text, "<b>Bass</b> +6.0 dB")
            compare(findNamed(treble, "handleText").text, "<b>Treble</b> -1.5 dB")
            compare(bass.Accessible.name, "Bass gain")
            compare(treble.Accessible.name, "Treble gain")
            compare(bass.Accessible.description, "Value is given in decibel.")
            // Each handle sits at its shelf's level.
            fuzzyCompare(bass.y + bass.height / 2, plot().y + plot().yDataToPixel(6), 0.5)
            fuzzyCompare(treble.y + treble.height / 2, plot().y + plot().yDataToPixel(-1.5), 0.5)

            bassSpy.clear()
            bass.dragTo(8.04, false)
            bass.dragTo(9.23, true)
            compare(bassSpy.count, 3)
            compare(bassSpy.signalArguments[0][0], [0, 1])
            fuzzyCompare(bassSpy.signalArguments[1][1], 9.23, 0.01)
            compare(bassSpy.signalArguments[2][1], 9)

            trebleSpy.clear()
            page.selectChannel(1)
            treble.dragTo(0.33, true)
            compare(trebleSpy.count, 2)
            compare(trebleSpy.signalArguments[1][0], [1])
            compare(trebleSpy.signalArguments[1][1], 0.3)

            // With a pointer: the handle follows it and settles where the shelf is stored.
            page.selectGroup(page.groupOrder[0])
            bassSpy.clear()
            const from = bass.height / 2
            mousePress(bass, bass.width / 2, from)
            mouseMove(bass, bass.width / 2, from - 20)
            mouseMove(bass, bass.width / 2, from - 40)
            mouseRelease(bass, bass.width / 2, from - 40)
            verify(bassSpy.count >= 2)
            const last = bassSpy.signalArguments[bassSpy.count - 1][1]
            compare(Rules.snapShelf(last, 6), last)
            verify(last > 6)
            ViewsTestHooks.storeShelves(evening, 0, last, -1.5)
            fuzzyCompare(bass.y + bass.height / 2, plot().y + plot().yDataToPixel(last), 0.5)
        }

        function test_theListAndTheActivePanel() {
            const panels = testCase.panels()
            compare(panels.length, 3)
            const names = panels.map(p => findNamed(p, "soundscapeName"))
            compare(names.map(t => t.text), Account.soundscapes.map(s => s.name))
            compare(names.filter(t => t.text === "Party <b>loud</b>")[0].textFormat, Text.PlainText)
            compare(findNamed(page, "availableSlots").text,
                    "Available slots: %1 of %2".arg(Device.numFreeFilterSlots).arg(Device.numFilterSlots))
            compare(findNamed(page, "createSoundscapeButton").enabled,
                    Account.soundscapes.length < Account.maximumSoundscapeCount)
            compare(findNamed(page, "plotSoundscapeName").text, "Evening")

            const panel = activePanel()
            compare(panel.uuid, evening)
            verify(findNamed(panel, "details").visible)
            compare(findNamed(panel, "storedSwitch").text, "Store on device")
            verify(findNamed(panel, "storedSwitch").enabled)
            verify(/^\d\d [^ ]+ \d{4} at \d\d:\d\d$/.test(findNamed(panel, "changedText").text),
                   findNamed(panel, "changedText").text)
            compare(findNamed(panel, "filterType").text, "Not calibrated")
            const slider = findNamed(panel, "offsetGainSlider")
            compare(slider.from, Device.gainTrimMinimum)
            compare(slider.to, Device.gainTrimMaximum)
            compare(slider.stepSize, Device.gainTrimStepSize)

            // A click on another panel activates it; only the active one is open.
            mouseClick(panels.filter(p => p.uuid === morning)[0], 20, 20)
            compare(Account.activeSoundscapeUuid, morning)
            verify(!findNamed(panels.filter(p => p.uuid === evening)[0], "details").visible)
        }

        function clickTrackAt(track, value) {
            const hw = track.handle.width
            const position = (value - track.from) / (track.to - track.from)
            mouseClick(track, track.leftPadding + hw / 2 + position * (track.availableWidth - hw), track.height / 2)
        }
        // The offset gain is the device's gain trim of the active slot: moving it
        // on the soundscape stored there sets the device's value, on any other
        // soundscape it leaves the device alone.
        function test_theOffsetGainTrimsTheDeviceForTheSoundscapeInItsSlot() {
            verify(ViewsTestHooks.connectEngine())
            try {
                // The processor's stored filter comes in as a soundscape of its own.
                const own = ViewsTestHooks.openRoomWithSoundscapes([{ "name": "Evening", "calibrated": true }])
                const stored = Account.soundscapes.filter(s => s.filterStoredOnDevice)
                compare(stored.length, 1)
                activate(stored[0].uuid)
                tryVerify(function () { return Device.filterActive })
                Device.activeSlotGainTrim = 0
                let slider = findNamed(activePanel(), "offsetGainSlider")
                compare([slider.from, slider.to, slider.stepSize], [-12, 12, 0.25])
                verify(slider.enabled)
                compare(findNamed(slider, "sliderValue").text, "+0.00 dB")

                // A click on the track where +0.5 dB sits.
                clickTrackAt(findNamed(slider, "sliderTrack"), 0.5)
                tryCompare(Device, "activeSlotGainTrim", 0.5)
                compare(slider.value, 0.5)
                compare(findNamed(slider, "sliderValue").text, "+0.50 dB")
                // The device's value comes back into the slider.
                Device.activeSlotGainTrim = -1.25
                compare(slider.value, -1.25)

                // Another soundscape switches the device's filter off: the slider
                // rests and the device keeps its value.
                activate(own[0])
                tryVerify(function () { return !Device.filterActive })
                slider = findNamed(activePanel(), "offsetGainSlider")
                verify(!slider.enabled)
                const before = Device.activeSlotGainTrim
                clickTrackAt(findNamed(slider, "sliderTrack"), -2)
                wait(50)
                compare(Device.activeSlotGainTrim, before)
            } finally {
                Device.activeSlotGainTrim = 0
                ViewsTestHooks.disconnectEngine()
                ViewsTestHooks.connectSimulatedProcessor(true)
                openSharedRoom()
            }
        }

        function test_creatingStopsAtTheRoomsMaximum() {
            const button = findNamed(page, "createSoundscapeButton")
            const tip = findNamed(page, "soundscapeList").maximumToolTip
            verify(button.enabled)
            mouseMove(button, button.width / 2, button.height / 2)
            wait(1200)
            verify(!tip.visible)

            // A full room: as many soundscapes as the device's slots and the spare ones allow.
            const full = []
            for (let i = 0; i < Account.maximumSoundscapeCount; ++i)
                full.push({ "name": "Soundscape " + (i + 1), "calibrated": false })
            compare(ViewsTestHooks.openRoomWithSoundscapes(full).length, full.length)
            verify(!button.enabled)
            mouseMove(page, 1, 1)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(!tip.visible)
            tryVerify(function () { return tip.visible }, 3000)
            compare(tip.text, "The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.")
            tryCompare(tip, "opacity", 1)
            TestSupport.grabToArtefact(testWindow, "soundscape-editor-full-room")
            mouseMove(page, 1, 1)
            tryVerify(function () { return !tip.visible })
        }

        function test_optionsFollowTheCalibration_data() {
            return [
                { tag: "calibrated", which: "evening", enabled: true },
                { tag: "not calibrated", which: "morning", enabled: false }
            ]
        }
        function test_optionsFollowTheCalibration(data) {
            const uuid = data.which === "evening" ? evening : morning
            activate(uuid)
            const panel = activePanel()
            const menu = panel.optionsMenu
            mouseClick(findNamed(panel, "optionsButton"))
            verify(menu.visible)
            const options = ["rename", "calibrate", "device", "duplicate", "delete"]
            compare(menu.entries.map(e => e.optionId), options)
            const items = {}
            for (const id of options)
                items[id] = menu.findOption(id)
            compare(items.rename.text, "Rename soundscape")
            compare(items.calibrate.text, "Calibrate soundscape")
            compare(items.device.text, "Store on device")
            compare(items.duplicate.text, "Duplicate soundscape")
            compare(items.delete.text, "Delete soundscape")
            compare(items.device.available, data.enabled)
            compare(items.duplicate.available, data.enabled)
            verify(items.calibrate.available)
            // The whole menu shows on the page, beside the narrow list.
            const at = menu.mapToItem(page, 0, 0)
            verify(at.x >= 0 && at.x + menu.width <= page.width && at.y + menu.height <= page.height)
            if (data.enabled) {
                waitForRendering(testWindow.contentItem)
                TestSupport.grabToArtefact(testWindow, "soundscape-editor-options")
            }

            menu.itemClicked("calibrate")
            compare(control.lastCall(), { "name": "calibrateSoundscape", "uuid": uuid })
            verify(!menu.visible)
            if (data.enabled) {
                menu.itemClicked("device")
                compare(control.lastCall(), { "name": "exportSoundscape", "uuid": uuid })
                menu.itemClicked("duplicate")
                compare(control.lastCall(), { "name": "duplicateSoundscape", "uuid": uuid })
            }
            deletionSpy.clear()
            menu.itemClicked("delete")
            compare(deletionSpy.count, 1)
            compare(deletionSpy.signalArguments[0][0], uuid)

            // The switch stores the soundscape on the device; its state follows the device.
            const storedSwitch = findNamed(panel, "storedSwitch")
            compare(storedSwitch.enabled, data.enabled)
            if (data.enabled) {
                mouseClick(storedSwitch)
                compare(control.lastCall(), { "name": "exportSoundscape", "uuid": uuid })
                verify(!storedSwitch.checked)
            }
        }

        function test_anUncalibratedSoundscapeAsksForACalibration() {
            activate(morning)
            verify(!page.soundscapeCalibrated)
            verify(!plot().visible)
            verify(findNamed(page, "calibrationHint").visible)
            compare(findNamed(page, "calibrationText").text,
                    "Calibrate your soundscape to experience the full potential.")
            verify(!findNamed(page, "correctedChip").enabled)
            verify(!findNamed(page, "editSoundscapeButton").enabled)
            verify(!findNamed(page, "bassHandle").visible)
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "soundscape-editor-uncalibrated")
            mouseClick(findNamed(page, "calibrateNowButton"))
            compare(control.lastCall(), { "name": "calibrateSoundscape", "uuid": morning })

            activate(evening)
            verify(plot().visible)
            verify(!findNamed(page, "calibrationHint").visible)
            mouseClick(findNamed(page, "editSoundscapeButton"))
            compare(control.lastCall(), { "name": "advancedEdit", "uuid": evening })
            // The chips switch their families.
            mouseClick(findNamed(page, "measuredChip"))
            verify(!page.showMeasured)
            mouseClick(findNamed(page, "measuredChip"))
            verify(page.showMeasured)
        }

        function test_pictureInBothThemes() {
            ViewsTestHooks.storeShelves(evening, 0, 4, 1.5)
            page.selectGroup(page.groupOrder[0])
            for (let i = 0; i < 6; ++i) {
                fillLine("measured-" + i, -6 + i, 3)
                fillLine("kestro-" + i, -1 + 0.3 * i, 0.6)
            }
            fillLine("target", 0, 0)
            page.tileHoveredChannelId = 1
            for (const [theme, name] of [[HomeviewDarkTheme, "soundscape-editor"],
                                         [HomeviewLightTheme, "soundscape-editor-light"]]) {
                theme.setTheme()
                testWindow.color = Theme.application.bg
                waitForRendering(testWindow.contentItem)
                verify(TestSupport.grabToArtefact(testWindow, name) !== "")
            }
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            page.tileHoveredChannelId = Rules.noChannel
        }

        // Last: the room goes.
        function test_zzWithoutARoomThePageIsVeiled() {
            verify(!findNamed(page, "veil").visible)
            verify(findNamed(page, "body").enabled)
            ViewsTestHooks.closeRoom()
            verify(findNamed(page, "veil").visible)
            verify(!findNamed(page, "body").enabled)
            compare(page.activeSoundscapeName, "Select soundscape")
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "soundscape-editor-no-room")
        }
    }
}
