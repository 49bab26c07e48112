import QtQuick
import QtTest
import BrightTheme 1.0
import Designsystem 1.0
import HomeviewDarkTheme 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views/homeview/widgets"

// The home view's device panel, gain spin box, filter toggle and room
// selection over stand-ins for the device and the account.
Item {
    QtObject {
        id: device
        property real masterGain: -12.5
        property string model: "AVR-1"
        property string configuration: ""
        property int numSpeakers: 6
        property int numSubwoofers: 1
        property bool filterActive: false
        property int increases: 0
        property int decreases: 0
        property int toggles: 0
        function speakerName(i) { return "Speaker " + (i + 1) }
        function increaseMasterGain() { ++increases }
        function decreaseMasterGain() { ++decreases }
        function toggleFiltering() { ++toggles; filterActive = !filterActive }
    }
    QtObject {
        id: account
        property var rooms: [{uuid: "r1", name: "Lounge"}, {uuid: "r2", name: "Studio"}]
        property string activeRoomUuid: "r1"
        property var activeRoom: ({uuid: "r1", name: "Lounge"})
        property string activeSoundscapeUuid: "s1"
        property var activeSoundscape: ({uuid: "s1", name: "Evening", filterStoredOnDevice: true})
        property var activated: []
        function activateRoom(uuid) { activated = activated.concat([uuid]) }
    }

    TestMainWindow {
        id: testWindow
        Column {
            x: 32
            y: 32
            spacing: 32
            ActiveDevice {
                id: expanded
                device: device
                account: account
                deviceName: "Living room receiver"
            }
            ActiveDevice {
                id: collapsed
                collapsed: true
                device: device
                account: account
                deviceName: "Living room receiver"
            }
            HomeviewTamselOnOffButton {
                id: toggle
                device: device
                account: account
            }
            HomeviewRoomSelectionWidget {
                id: selection
                account: account
            }
        }
    }

    TestCase {
        name: "HomeviewWidgets"
        when: windowShown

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

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
        function cleanupTestCase() {
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }

        function test_gainText_data() {
            return [
                { tag: "negative", gain: -12.5, text: "- 12.5 dB", enabled: true },
                { tag: "zero", gain: 0, text: "+ 0 dB", enabled: true },
                { tag: "positive", gain: 3, text: "+ 3 dB", enabled: true },
                { tag: "unknown", gain: -1000, text: "-", enabled: false }
            ]
        }
        function test_gainText(data) {
            device.masterGain = data.gain
            const spinbox = findNamed(expanded, "gainText").parent.parent.parent
            compare(findNamed(expanded, "gainText").text, data.text)
            compare(spinbox.enabled, data.enabled)
        }

        function test_gainButtonsStepTheDevice() {
            device.masterGain = -12.5
            const increases = device.increases
            const decreases = device.decreases
            const panel = findNamed(expanded, "expandedPanel")
            mouseClick(findNamed(panel, "increaseGain"))
            mouseClick(findNamed(panel, "decreaseGain"))
            mouseClick(findNamed(panel, "decreaseGain"))
            compare(device.increases, increases + 1)
            compare(device.decreases, decreases + 2)
        }

        function test_channelsFromTheConfigurationElseTheSpeakers() {
            device.configuration = ""
            compare(findNamed(expanded, "channels").text, "Channels 5.1")
            device.configuration = "7.1.4"
            compare(findNamed(expanded, "channels").text, "Channels 7.1.4")
            device.configuration = ""
            device.numSpeakers = 0
            device.numSubwoofers = 0
            verify(!findNamed(expanded, "channels").visible)
            verify(!findNamed(expanded, "speakersButton").enabled)
            device.numSpeakers = 6
            device.numSubwoofers = 1
            verify(findNamed(expanded, "speakersButton").enabled)
        }

        function test_theToggleNeedsTheSoundscapesFilterOnTheDevice() {
            account.activeSoundscape = {uuid: "s1", name: "Evening", filterStoredOnDevice: false}
            verify(!toggle.available)
            compare(toggle.toolTipText, "To toggle Tamsel on, your soundscape needs a filter.")
            const toggles = device.toggles
            mouseClick(findNamed(toggle, "filterSwitch"))
            compare(device.toggles, toggles)

            account.activeSoundscape = {uuid: "s1", name: "Evening", filterStoredOnDevice: true}
            verify(toggle.available)
            compare(toggle.toolTipText, "Press to toggle Tamsel filtering.")
            compare(findNamed(toggle, "filterLabel").text, device.filterActive ? "Tamsel is on" : "Tamsel is off")
            const before = device.filterActive
            mouseClick(findNamed(toggle, "filterSwitch"))
            compare(device.toggles, toggles + 1)
            compare(device.filterActive, !before)
            compare(findNamed(toggle, "filterSwitch").checked, device.filterActive)
            compare(findNamed(toggle, "filterLabel").text, device.filterActive ? "Tamsel is on" : "Tamsel is off")
        }

        function test_disconnectedModeFlipsOnlyItsOwnState() {
            toggle.disconnectedMode = true
            const toggles = device.toggles
            const before = toggle.on
            toggle.toggleFiltering()
            compare(toggle.on, !before)
            compare(device.toggles, toggles)
            toggle.disconnectedMode = false
        }

        function test_theRoomMenuListsTheRoomsAndActivatesTheChosenOne() {
            device.masterGain = -12.5
            compare(findNamed(selection, "roomLabel").text, "Lounge")
            mouseClick(findNamed(selection, "roomLabel"))
            tryVerify(function () { return selection.menuOpen })
            const entries = function () {
                return selection.menu.entries.map(function (e) { return e.text + (e.checked ? " *" : "") })
            }
            compare(entries(), ["Lounge *", "Studio"])
            verify(selection.menu.width >= 15 * Designsystem.rem)
            waitForRendering(testWindow.contentItem)
            TestSupport.grabToArtefact(testWindow, "home-widgets")
            // A room added while the menu is open shows at once.
            account.rooms = account.rooms.concat([{uuid: "r3", name: "Kitchen"}])
            compare(entries(), ["Lounge *", "Studio", "Kitchen"])
            account.activated = []
            mouseClick(selection.menu.findOption("r2"))
            compare(account.activated, ["r2"])
            verify(!selection.menuOpen)
            account.rooms = account.rooms.slice(0, 2)
            account.activeRoom = null
            compare(findNamed(selection, "roomLabel").text, "Select room")
            account.activeRoom = {uuid: "r1", name: "Lounge"}
        }
    }
}
