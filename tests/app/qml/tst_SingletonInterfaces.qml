import QtQuick
import QtTest
import Account 1.0
import AppTestHooks 1.0
import Device 1.0
import Session 1.0
import SoundscapeControl 1.0

// What QML reads and calls on the program's singletons through their
// registered names, bound as pages bind them.
Item {
    id: root

    property bool recDevRefresh: Session.needRecDevRefresh
    property bool maySelectDevice: Session.maySelectDevice
    property bool verticalText: Session.allowVerticalText
    property bool unsavedWork: Session.hasUnsavedWork
    property bool deviceConnected: Device.connected
    property int activeSlot: Device.activeSlot
    property int slotCount: Device.filterSlots.length
    property string deviceName: Device.name
    property int roomCount: Account.rooms.length
    property int soundscapeStatus: SoundscapeControl.status
    property real soundscapeProgress: SoundscapeControl.progress

    SignalSpy {
        id: recDevRefreshSpy
        target: Session
        signalName: "needRecDevRefreshChanged"
    }
    SignalSpy {
        id: maySelectSpy
        target: Session
        signalName: "maySelectDeviceChanged"
    }
    SignalSpy {
        id: trimSpy
        target: Device
        signalName: "activeSlotGainTrimChanged"
    }
    SignalSpy {
        id: roomsSpy
        target: Account
        signalName: "roomsChanged"
    }
    SignalSpy {
        id: statusSpy
        target: SoundscapeControl
        signalName: "statusChanged"
    }

    TestCase {
        name: "SingletonInterfaces"

        function test_storedWritesNotifyOncePerChange() {
            const refresh = Session.needRecDevRefresh
            recDevRefreshSpy.clear()
            Session.needRecDevRefresh = refresh
            compare(recDevRefreshSpy.count, 0)
            Session.needRecDevRefresh = !refresh
            compare(recDevRefreshSpy.count, 1)
            compare(root.recDevRefresh, !refresh)
            Session.needRecDevRefresh = refresh
            compare(root.recDevRefresh, refresh)

            const may = Session.maySelectDevice
            maySelectSpy.clear()
            Session.maySelectDevice = may
            compare(maySelectSpy.count, 0)
            Session.maySelectDevice = !may
            compare(maySelectSpy.count, 1)
            compare(maySelectSpy.signalArguments[0][0], !may)
            compare(root.maySelectDevice, !may)
            Session.maySelectDevice = may
        }

        function test_constants_data() {
            return [
                { tag: "isMobileVersion", value: false },
                { tag: "softwareVersion", value: "3.13.16" },
                { tag: "qtVersion", value: "6.6.3" },
                { tag: "recommendedMeasurements", value: 5 },
                { tag: "minVmxMeasurements", value: 3 },
                { tag: "minLowCurtain", value: 10 },
                { tag: "transitionOctaves", value: 0.25 },
                // Single-precision values widened, not the exact powers of two.
                { tag: "transitionMult", value: 1.1892070770263672 },
                { tag: "transitionMultDouble", value: 1.4142135381698608 },
                { tag: "transitionMultHalf", value: 1.0905077457427979 },
                { tag: "highGainLimit", value: 0.75 },
                { tag: "crossoverMin", value: 20 },
                { tag: "allGroupsId", value: 16777215 },
                { tag: "bassShelfMin", value: 0 },
                { tag: "bassShelfMax", value: 12 },
                { tag: "trebleShelfMin", value: -3 },
                { tag: "trebleShelfMax", value: 4 }
            ]
        }

        function test_constants(data) {
            verify(Session[data.tag] === data.value,
                   data.tag + " is " + Session[data.tag] + ", not " + data.value)
        }

        function test_buildNumberNamesTheRevision() {
            verify(Session.softwareBuildNumber.startsWith("1607-"), Session.softwareBuildNumber)
            verify(Session.softwareBuildNumber.length > 5)
        }

        function test_verticalTextFollowsTheLanguage() {
            const language = Session.languageCode
            Session.languageCode = "zh-t"
            verify(root.verticalText)
            Session.languageCode = "sv"
            verify(!root.verticalText)
            Session.languageCode = language
        }

        function test_unsavedWorkIsHiddenInTheHomeView() {
            Session.hasUnsavedWork = true
            verify(root.unsavedWork)
            AppTestHooks.setHomeviewMode(true)
            verify(!Session.hasUnsavedWork)
            AppTestHooks.setHomeviewMode(false)
            verify(Session.hasUnsavedWork)
            Session.hasUnsavedWork = false
        }

        function test_queriesOfWhatDoesNotExist() {
            compare(Session.getTargetDesignMode(4242), 2)
            compare(Session.getGroupCrossoverFreq(4242), 0)
            compare(Session.groupForChannel(500), 500)
            compare(Session.getSetting("noSuchSettingKey"), undefined)
            compare(Session.getSetting("noSuchSettingKey", 7), 7)
        }

        function test_channelListsArriveAsArraysOfNumbers() {
            AppTestHooks.connectSpeakers(3)
            compare(Session.numChannels, 3)
            let channels = []
            for (let channel = 0; channel < 3; ++channel)
                channels = channels.concat(Array.from(
                    Session.getChannelsInGroup(Session.groupForChannel(channel))))
            channels.sort()
            compare(channels, [0, 1, 2])
            const costs = Session.getGroupCrossTermCost(Session.groupForChannel(0),
                                                        Session.groupForChannel(1))
            for (let i = 0; i < costs.length; ++i)
                compare(typeof costs[i], "number")
            compare(Array.from(Session.getChannelsInGroup(4242)), [])
            AppTestHooks.disconnectDevice()
            AppTestHooks.announceDeviceChange()
        }

        function test_callsWithMissingArgumentsFailWithAMessage() {
            let message = ""
            try {
                Session.getTargetDesignMode()
            } catch (error) {
                message = error.message
            }
            verify(message.length > 0, "no error for a missing argument")
            // The object is still there and answers.
            compare(Session.getTargetDesignMode(4242), 2)
        }

        function test_deviceWithoutAConnection() {
            verify(!root.deviceConnected)
            compare(root.activeSlot, -1)
            compare(root.slotCount, 0)
            trimSpy.clear()
            // The device refuses: QML still hears the change signal and reads again.
            Device.activeSlotGainTrim = 1.5
            compare(trimSpy.count, 1)
        }

        function test_deviceDataThroughTheSingleton() {
            AppTestHooks.connectDevice("Den", "Maker")
            AppTestHooks.announceDeviceChange()
            verify(root.deviceConnected)
            compare(root.deviceName, "Den")
            AppTestHooks.disconnectDevice()
            AppTestHooks.announceDeviceChange()
            verify(!root.deviceConnected)
        }

        function test_accountIgnoresEmptyNames() {
            const uuid = AppTestHooks.createRoom("Lounge")
            verify(uuid.length > 0)
            compare(Account.getRoomData(uuid).name, "Lounge")
            roomsSpy.clear()
            Account.renameRoom(uuid, "")
            Account.renameRoom("", "Kitchen")
            compare(roomsSpy.count, 0)
            compare(Account.getRoomData(uuid).name, "Lounge")
            compare(Account.soundscapeMap["no-such-soundscape"], undefined)
            compare(Account.soundscapeMap["no-such-soundscape"]?.name, undefined)
        }

        function test_cancellingWhileIdleDoesNothing() {
            compare(root.soundscapeStatus, 0)
            statusSpy.clear()
            SoundscapeControl.cancelCurrentTask()
            compare(statusSpy.count, 0)
            compare(SoundscapeControl.status, 0)
            compare(root.soundscapeProgress, 0)
        }
    }
}
