import QtQuick
import QtTest
import BrightTheme 1.0
import Designsystem 1.0
import HomeviewDarkTheme 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views/homeview/widgets"

// The Home page's soundscape drawer over stand-ins for the device and the
// account: opening and closing it, its columns and its cards.
Item {
    QtObject {
        id: device
        property int numFilterSlots: 4
        property bool filterActive: false
        function toggleFiltering() { filterActive = !filterActive }
    }
    QtObject {
        id: account
        property var soundscapes: [{uuid: "s1", name: "Evening"}, {uuid: "s2", name: "Movie night"},
                                   {uuid: "s3", name: "Vinyl"}]
        property int maximumSoundscapeCount: 16
        property string activeSoundscapeUuid: "s2"
        property var activeSoundscape: ({uuid: "s2", name: "Movie night", filterStoredOnDevice: true})
        property var activated: []
        function activateSoundscape(uuid) { activated = activated.concat([uuid]) }
    }

    TestMainWindow {
        id: testWindow
        SoundscapeDrawer {
            id: drawer
            x: 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            width: parent.width - 64
            device: device
            account: account
        }
    }

    SignalSpy { id: editSpy; target: drawer; signalName: "editRequested" }
    SignalSpy { id: createSpy; target: drawer; signalName: "createRequested" }
    SignalSpy { id: optionsSpy; target: drawer; signalName: "optionsRequested" }

    TestCase {
        name: "SoundscapeDrawer"
        when: windowShown

        readonly property real rem: Designsystem.rem
        readonly property real collapsedHeight: drawer.stripHeight
        readonly property real expandedHeight: drawer.stripHeight + 12 * rem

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
        function findAllNamed(item, name, into) {
            into = into || []
            if (!item)
                return into
            if (item.objectName === name)
                into.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                findAllNamed(kids[i], name, into)
            return into
        }
        function visibleCards() {
            return findAllNamed(drawer, "soundscapeCard").filter(c => c.visible)
        }
        function setExpanded(expanded) {
            drawer.expanded = expanded
            drawer.settle()
            tryCompare(drawer, "height", expanded ? expandedHeight : collapsedHeight)
        }

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
        function cleanupTestCase() {
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            drawer.width = testWindow.width - 64
            device.numFilterSlots = 4
            account.soundscapes = [{uuid: "s1", name: "Evening"}, {uuid: "s2", name: "Movie night"},
                                   {uuid: "s3", name: "Vinyl"}]
            account.maximumSoundscapeCount = 16
            setExpanded(false)
        }

        // Collapsed it shows only its strip; the strip keeps its texts and
        // controls in both states.
        function test_aCollapsedDrawerShowsItsStripOnly() {
            compare(drawer.expanded, false)
            compare(drawer.height, collapsedHeight)
            verify(!findNamed(drawer, "soundscapeCards").visible)
            compare(findNamed(drawer, "drawerTitle").text, "Soundscapes")
            compare(findNamed(drawer, "activeSoundscapeName").text, "Movie night")
            verify(findNamed(drawer, "onOffButton").visible)
            verify(findNamed(drawer, "expandButton").visible)
            setExpanded(true)
            verify(findNamed(drawer, "soundscapeCards").visible)
            compare(findNamed(drawer, "drawerTitle").text, "Soundscapes")
        }

        function test_theButtonSwitchesTheDrawerAndNamesWhatItWillDo() {
            const button = findNamed(drawer, "expandButton")
            const tip = drawer.expandToolTip
            compare(tip.text, "Expand the soundscape drawer")
            compare(tip.delay, 1000)
            compare(tip.timeout, 5000)
            mouseClick(button)
            verify(drawer.expanded)
            tryCompare(drawer, "height", expandedHeight)
            compare(tip.text, "Collapse the soundscape drawer")
            mouseClick(button)
            verify(!drawer.expanded)
            tryCompare(drawer, "height", collapsedHeight)
        }

        // A drag moves the drawer with the pointer within its two heights and
        // settles it on the nearer one.
        function test_dragging_data() {
            return [
                { tag: "up past half opens", expanded: false, rise: 8, during: 8, result: true },
                { tag: "up short of half stays closed", expanded: false, rise: 4, during: 4, result: false },
                { tag: "down past half closes", expanded: true, rise: -8, during: 4, result: false },
                { tag: "down short of half stays open", expanded: true, rise: -4, during: 8, result: true },
                { tag: "far up stops at open", expanded: false, rise: 30, during: 12, result: true },
                { tag: "down when closed stays closed", expanded: false, rise: -2, during: 0, result: false }
            ]
        }
        function test_dragging(data) {
            setExpanded(data.expanded)
            const strip = findNamed(drawer, "drawerDragArea")
            // The drawer's bottom stays put, so the strip's point under the
            // pointer moves with it; the steps follow the pointer's path.
            const x = strip.width / 2
            const y = strip.height / 2
            const steps = 12
            const start = strip.mapToItem(null, x, y)
            mousePress(strip, x, y)
            for (let i = 1; i <= steps; ++i) {
                const at = strip.mapFromItem(null, start.x, start.y - data.rise * rem * i / steps)
                mouseMove(strip, at.x, at.y)
            }
            verify(drawer.dragging)
            fuzzyCompare(drawer.height, collapsedHeight + data.during * rem, 1)
            const end = strip.mapFromItem(null, start.x, start.y - data.rise * rem)
            mouseRelease(strip, end.x, end.y)
            verify(!drawer.dragging)
            compare(drawer.expanded, data.result)
            tryCompare(drawer, "height", data.result ? expandedHeight : collapsedHeight)
        }

        // A click on the strip is no drag: the drawer stays as it was.
        function test_aClickOnTheStripLeavesTheDrawer() {
            const strip = findNamed(drawer, "drawerDragArea")
            mouseClick(strip, strip.width / 2, strip.height / 2)
            compare(drawer.expanded, false)
            compare(drawer.height, collapsedHeight)
        }

        // Four columns need a device with more than 3 filter slots and a grid
        // of at least 82 rem.
        function test_columns_data() {
            return [
                { tag: "3 slots, wide", slots: 3, gridRem: 100, columns: 3 },
                { tag: "4 slots, wide", slots: 4, gridRem: 100, columns: 4 },
                { tag: "4 slots, just under 82 rem", slots: 4, gridRem: 81.9, columns: 3 },
                { tag: "4 slots, 82 rem", slots: 4, gridRem: 82, columns: 4 },
                { tag: "no device", slots: 0, gridRem: 100, columns: 3 }
            ]
        }
        function test_columns(data) {
            setExpanded(true)
            device.numFilterSlots = data.slots
            // The grid has 1.5 rem of margin on each side.
            drawer.width = (data.gridRem + 3) * rem
            const grid = findNamed(drawer, "soundscapeGrid")
            fuzzyCompare(grid.width, data.gridRem * rem, 0.01)
            compare(drawer.columns, data.columns)
            compare(grid.columns, data.columns)
            // The cards share the row.
            waitForRendering(grid)
            const cards = visibleCards()
            fuzzyCompare(cards[0].width, (grid.width - (data.columns - 1) * rem) / data.columns, 0.01)
        }

        // One card per soundscape, rebuilt when the list changes, and the
        // filler card while there is room for more.
        function test_theCardsFollowTheSoundscapesAndTheMaximum() {
            setExpanded(true)
            compare(visibleCards().length, 3)
            verify(findNamed(drawer, "fillerCard").visible)
            account.soundscapes = account.soundscapes.concat([{uuid: "s4", name: "Late"}])
            compare(visibleCards().length, 4)
            account.maximumSoundscapeCount = 4
            verify(!findNamed(drawer, "fillerCard").visible)
            account.soundscapes = []
            compare(visibleCards().length, 0)
            verify(findNamed(drawer, "fillerCard").visible)
        }

        function test_theCardsActionsReachThePage() {
            setExpanded(true)
            editSpy.clear()
            createSpy.clear()
            optionsSpy.clear()
            const cards = visibleCards()
            // Only the active soundscape's card offers "Edit" and its options.
            compare(cards.map(c => findNamed(c, "editButton").visible), [false, true, false])
            mouseClick(cards[0])
            compare(account.activated[account.activated.length - 1], "s1")
            mouseDoubleClickSequence(cards[2])
            compare(editSpy.count, 1)
            mouseClick(findNamed(cards[1], "editButton"))
            compare(editSpy.count, 2)
            mouseClick(findNamed(cards[1], "optionsButton"))
            compare(optionsSpy.count, 1)
            compare(optionsSpy.signalArguments[0][0], findNamed(cards[1], "optionsButton"))
            compare(optionsSpy.signalArguments[0][1], "s2")
            mouseClick(findNamed(drawer, "fillerCard"))
            compare(createSpy.count, 1)
        }

        function test_zPicture() {
            setExpanded(true)
            waitForRendering(drawer)
            TestSupport.grabToArtefact(testWindow, "home-drawer")
        }
    }
}
