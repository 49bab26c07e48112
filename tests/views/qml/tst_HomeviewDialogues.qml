import QtQuick
import QtTest
import Account 1.0
import BrightTheme 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Session 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import ViewsTestHooks 1.0
import "qrc:/qml/views/homeview/components"
import "qrc:/qml/views/homeview/support"

// The home view's create-soundscape, rename and text-input dialogues over the
// real account (a fresh one with an open room per case) and a stand-in for
// the soundscape control.
Item {
    SoundscapeControlDouble {
        id: control
    }

    TestMainWindow {
        id: testWindow
        NewSoundscapeDialogue {
            id: createDialogue
            control: control
        }
        RenameDialogue {
            id: renameSoundscape
        }
        RenameDialogue {
            id: renameRoom
            room: true
        }
        HomeviewTextInputDialogue {
            id: inputDialogue
            title: "Note"
            label: "Text"
        }
        NewEnvironmentDialogue {
            id: roomDialogue
        }
    }

    SignalSpy {
        id: accountSpy
        target: Account
    }
    SignalSpy {
        id: textSpy
        target: inputDialogue
        signalName: "textConfirmed"
    }

    TestCase {
        name: "HomeviewDialogues"
        when: windowShown

        property string room
        readonly property var themes: [[HomeviewDarkTheme, ""], [HomeviewLightTheme, "-light"]]

        function named(item, name) {
            const found = Items.findNamed(item, name)
            verify(found !== null, "no item " + name)
            return found
        }
        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }
        function nextButton(dialogue) {
            return named(dialogue, "nextButton")
        }
        function grabInBothThemes(name) {
            for (const [theme, suffix] of themes) {
                theme.setTheme()
                testWindow.color = Theme.application.bg
                waitForRendering(testWindow.contentItem)
                verify(TestSupport.grabToArtefact(testWindow, name + suffix) !== "")
            }
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
        }
        // A fresh account whose open room "Lounge" holds these soundscapes
        // ({name, calibrated}); their uuids in the same order.
        function openRoom(soundscapes) {
            const uuids = ViewsTestHooks.openRoomWithSoundscapes(soundscapes)
            compare(uuids.length, soundscapes.length)
            room = Account.activeRoomUuid
            verify(room !== "")
            return uuids
        }
        function toCalibrationStep(name) {
            createDialogue.start()
            named(createDialogue, "soundscapeNameField").text = name
            mouseClick(nextButton(createDialogue))
            compare(createDialogue.activeStep.stepId, "calibration")
        }

        function initTestCase() {
            HomeviewDarkTheme.setTheme()
            testWindow.color = Theme.application.bg
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
        }
        function cleanupTestCase() {
            BrightTheme.setTheme()
            testWindow.color = "#f4f4f4"
        }
        function init() {
            openRoom([])
            control.calls = []
            control.fittingProjects = []
            textSpy.clear()
        }
        function cleanup() {
            for (const dialogue of [createDialogue, renameSoundscape, renameRoom, inputDialogue, roomDialogue])
                dialogue.close()
        }

        // ---- Create soundscape ----------------------------------------------------------

        function test_theNameStepWantsANameWithMoreThanBlanks() {
            createDialogue.start()
            compare(named(createDialogue, "title").text, "Create soundscape")
            compare(named(createDialogue, "soundscapeNameField").label, "Soundscape name")
            // The field has the focus: typing goes into it.
            const field = named(createDialogue, "inputText")
            tryVerify(function () { return field.activeFocus })
            typeText("   ")
            compare(createDialogue.soundscapeName, "   ")
            verify(!nextButton(createDialogue).enabled)
            typeText("Evening")
            verify(nextButton(createDialogue).enabled)
            grabInBothThemes("create-soundscape-1")
            keyClick(Qt.Key_Return)
            compare(createDialogue.activeStep.stepId, "calibration")
        }

        function test_anExistingCalibrationNeedsACalibratedSoundscapeOfTheRoom() {
            toCalibrationStep("Evening")
            const existing = named(createDialogue, "existingChoice")
            verify(!existing.enabled, "offered in a room without soundscapes")
            mouseClick(named(createDialogue, "newChoice"))
            verify(nextButton(createDialogue).enabled)
            createDialogue.close()

            const uuids = openRoom([{name: "Draft"}, {name: "Reference", calibrated: true}])
            toCalibrationStep("Evening")
            verify(existing.enabled)
            mouseClick(existing)
            verify(!nextButton(createDialogue).enabled)
            const chooser = named(createDialogue, "soundscapeChooser")
            compare(chooser.displayedText, "Select")
            chooser.open()
            verify(chooser.menuOpen)
            const draft = chooser.menu.findOption(uuids[0])
            verify(!draft.available)
            mouseClick(draft)
            compare(createDialogue.chosenSoundscapeUuid, "")
            verify(!nextButton(createDialogue).enabled)
            verify(chooser.menu.findOption(uuids[1]).available)
            mouseClick(chooser.menu.findOption(uuids[1]))
            compare(createDialogue.chosenSoundscapeUuid, uuids[1])
            compare(chooser.displayedText, "Reference")
            verify(nextButton(createDialogue).enabled)
            verify(!chooser.menuOpen)
            grabInBothThemes("create-soundscape-2")
        }

        function test_aProjectFileMustFitTheConnectedDevice() {
            toCalibrationStep("Evening")
            const dialogue = createDialogue.projectFileDialogue
            compare(dialogue.title, "Choose project file")
            compare(dialogue.acceptLabel, "Select")
            compare(Array.from(dialogue.nameFilters), ["Kestro project files (*.kestroproject)", "All files (*)"])
            mouseClick(named(createDialogue, "fileChoice"))
            verify(dialogue.visible, "no file dialogue for the first choice of a project file")
            dialogue.reject()
            verify(!nextButton(createDialogue).enabled)

            const fits = "file:///tmp/my%20projects/fits.kestroproject"
            const other = "file:///tmp/my%20projects/other.kestroproject"
            control.fittingProjects = [fits]
            createDialogue.projectFile = other
            verify(!nextButton(createDialogue).enabled)
            verify(named(createDialogue, "projectFileRefused").visible)
            createDialogue.projectFile = fits
            verify(nextButton(createDialogue).enabled)
            verify(!named(createDialogue, "projectFileRefused").visible)
            compare(named(createDialogue, "projectFilePath").text, "/tmp/my projects/fits.kestroproject")
            createDialogue.projectFile = other
            grabInBothThemes("create-soundscape-2-file")
            createDialogue.projectFile = fits
            // Choosing again goes through the file dialogue once more.
            mouseClick(named(createDialogue, "editProjectFile"))
            verify(dialogue.visible)
            dialogue.reject()
        }

        function test_confirmingRunsTheChoicesActionsInOrder_data() {
            return [
                { tag: "new calibration", choice: "newChoice", calls: ["calibrateSoundscape"] },
                { tag: "existing calibration", choice: "existingChoice", calls: ["advancedEdit"] },
                { tag: "project file", choice: "fileChoice",
                  calls: ["importProjectToSoundscape", "advancedEdit"] }
            ]
        }
        function test_confirmingRunsTheChoicesActionsInOrder(data) {
            const source = openRoom([{name: "Reference", calibrated: true}])[0]
            const project = "file:///tmp/my%20projects/fits.kestroproject"
            control.fittingProjects = [project]
            createDialogue.projectFile = project
            // What the account holds for the soundscape as each operation starts.
            const namesThen = []
            const record = function (call, uuid) {
                const soundscape = Account.soundscapeMap[uuid]
                namesThen.push(soundscape ? soundscape.name : null)
            }
            control.called.connect(record)
            toCalibrationStep("  Late show ")
            mouseClick(named(createDialogue, data.choice))
            if (data.choice === "existingChoice")
                verify(named(createDialogue, "soundscapeChooser").choose(source))
            verify(nextButton(createDialogue).enabled)
            compare(nextButton(createDialogue).text, "Confirm")
            mouseClick(nextButton(createDialogue))
            control.called.disconnect(record)

            verify(!createDialogue.visible)
            compare(control.callNames(), data.calls)
            const created = control.calls[0].uuid
            verify(created !== source)
            for (const call of control.calls)
                compare(call.uuid, created)
            // Made and named before any operation starts on it.
            for (const name of namesThen)
                compare(name, "Late show")
            if (data.choice === "fileChoice")
                compare(control.calls[0].url, String(Qt.url(project)))
            verify(Account.soundscapeMap[source] !== undefined, "the source soundscape is gone")
        }

        function test_openingAgainStartsFromAnEmptyChoice() {
            const calibrated = openRoom([{name: "Reference", calibrated: true}])[0]
            toCalibrationStep("Evening")
            mouseClick(named(createDialogue, "existingChoice"))
            verify(named(createDialogue, "soundscapeChooser").choose(calibrated))
            compare(createDialogue.chosenSoundscapeUuid, calibrated)
            createDialogue.close()
            createDialogue.start()
            compare(createDialogue.activeStep.stepId, "name soundscape")
            compare(named(createDialogue, "soundscapeNameField").text, "")
            verify(!nextButton(createDialogue).enabled)
            createDialogue.soundscapeName = "Evening"
            mouseClick(nextButton(createDialogue))
            compare(createDialogue.choice, "")
            compare(createDialogue.chosenSoundscapeUuid, "")
            compare(named(createDialogue, "soundscapeChooser").displayedText, "Select")
            verify(!nextButton(createDialogue).enabled)
        }

        // ---- Rename ---------------------------------------------------------------------

        function test_renamingChangesOnlyAChangedName_data() {
            return [
                { tag: "soundscape", room: false, typed: "Morning", name: "Morning" },
                { tag: "soundscape, blanks around", room: false, typed: "  Morning ", name: "Morning" },
                { tag: "soundscape unchanged", room: false, typed: "Evening", name: "Evening" },
                { tag: "room", room: true, typed: "Studio", name: "Studio" },
                { tag: "room unchanged", room: true, typed: "Lounge ", name: "Lounge" }
            ]
        }
        function test_renamingChangesOnlyAChangedName(data) {
            const evening = openRoom([{name: "Evening"}])[0]
            const uuid = data.room ? room : evening
            const current = data.room ? "Lounge" : "Evening"
            const dialogue = data.room ? renameRoom : renameSoundscape
            const nameNow = function () {
                return data.room ? Account.getRoomData(uuid).name : Account.soundscapeMap[uuid].name
            }
            accountSpy.signalName = data.room ? "roomsChanged" : "soundscapesChanged"
            accountSpy.clear()
            dialogue.uuid = uuid
            dialogue.start()
            compare(named(dialogue, "title").text, "Renaming \"" + current + "\"")
            compare(named(dialogue, "inputLabel").text, data.room ? "Room name" : "Soundscape name")
            compare(nextButton(dialogue).text, "Save")
            const field = named(dialogue, "inputText")
            compare(field.text, current)
            tryCompare(field, "selectedText", current)
            if (!data.room && data.typed === "Morning")
                grabInBothThemes("rename-dialogue")
            typeText(data.typed)
            compare(dialogue.text, data.typed)
            mouseClick(nextButton(dialogue))
            verify(!dialogue.visible)
            compare(nameNow(), data.name)
            compare(accountSpy.count > 0, data.name !== current)
        }

        // ---- Text input and its history -----------------------------------------------------

        function test_theTextInputConfirmsByItsRuleAndKeepsAHistory() {
            Session.setSetting("testHistory", "older")
            inputDialogue.autoCompleteKey = "testHistory"
            for (const entry of [["", false], ["   ", false], ["first", true]]) {
                inputDialogue.start()
                inputDialogue.text = entry[0]
                compare(nextButton(inputDialogue).enabled, entry[1], "for \"" + entry[0] + "\"")
                mouseClick(nextButton(inputDialogue))
            }
            compare(textSpy.count, 1)
            compare(textSpy.signalArguments[0][0], "first")
            for (const entry of ["second", "first"]) {
                inputDialogue.start()
                // Opened again, it offers the newest entry.
                compare(inputDialogue.text, entry === "second" ? "first" : "second")
                inputDialogue.text = entry
                mouseClick(nextButton(inputDialogue))
            }
            compare(Session.getSetting("testHistory", ""), "first;second;older")

            // A rule of the owner's own takes the place of the blank check.
            inputDialogue.inputAcceptable = Qt.binding(function () { return inputDialogue.text.length === 3 })
            inputDialogue.start()
            inputDialogue.text = "    "
            verify(!nextButton(inputDialogue).enabled)
            inputDialogue.text = "   "
            verify(nextButton(inputDialogue).enabled)
            inputDialogue.close()
            inputDialogue.inputAcceptable = Qt.binding(function () { return inputDialogue.text.trim() !== "" })
            inputDialogue.autoCompleteKey = ""
        }

        function test_aDeviceAddedByItsAddress() {
            Session.setSetting("ipAddressHistory", "10.0.0.9;10.0.0.7")
            roomDialogue.start()
            mouseClick(named(roomDialogue, "addDeviceByIp"))
            const byIp = named(roomDialogue, "addDeviceByIpDialogue")
            verify(byIp.visible)
            compare(named(byIp, "title").text, "Add device by IP")
            compare(byIp.text, "10.0.0.9")
            const field = named(byIp, "inputText")
            tryVerify(function () { return field.activeFocus })
            for (const entry of [["1a0.0.b0.3", "10.0.0.3", true], ["10.0.0.300", "10.0.0.300", false],
                                 ["10.0.0", "10.0.0", false], ["10.0.0.7", "10.0.0.7", true]]) {
                field.selectAll()
                typeText(entry[0])
                compare(byIp.text, entry[1])
                compare(nextButton(byIp).enabled, entry[2], "for " + entry[0])
                if (entry[1] === "10.0.0.300")
                    grabInBothThemes("add-device-by-ip")
            }
            mouseClick(nextButton(byIp))
            verify(!byIp.visible)
            compare(roomDialogue.devices.count, 1)
            const device = roomDialogue.devices.get(0)
            compare([device.name, device.ip, device.upnpId], ["10.0.0.7", "10.0.0.7", ""])
            compare(roomDialogue.selectedIndex, 0)
            compare(Session.getSetting("ipAddressHistory", ""), "10.0.0.7;10.0.0.9")

            // The name step: what is typed is the room's name, Return goes on to the review.
            mouseClick(nextButton(roomDialogue))
            compare(roomDialogue.activeStep.stepId, "name room")
            const nameField = named(named(roomDialogue, "roomNameField"), "inputText")
            nameField.forceActiveFocus()
            nameField.selectAll()
            typeText("Den")
            compare(roomDialogue.roomName, "Den")
            keyClick(Qt.Key_Return)
            compare(roomDialogue.activeStep.stepId, "review")
            roomDialogue.close()
        }
    }
}
