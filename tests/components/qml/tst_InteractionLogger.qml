import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import TestSupport 1.0
import "qrc:/common"

// What reaches the cloud log, recorded at the cloud library's border.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: emitter
            signal clicked
            signal dragged

            InteractionLogger {
                id: logger
                location: "Measure"
                item: "measure button"
                name: "Measure position 1"
                actionType: click
                behaviorType: measure
                function onClicked() { logInteraction() }
            }
        }
    }

    Component {
        id: wronglyConnected
        Item {
            InteractionLogger {
                name: "x"
                function onNoSuchSignal() { logInteraction() }
            }
        }
    }

    TestCase {
        name: "InteractionLogger"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function init() {
            TestSupport.startRecordingLogEvents()
        }
        function cleanup() {
            TestSupport.stopRecordingLogEvents()
            logger.name = "Measure position 1"
            logger.message = ""
            logger.actionType = logger.click
            logger.techType = logger.generalOperation
        }

        function sent() {
            return TestSupport.recordedLogEvents()
        }

        function test_theParentsSignalSendsTheEvent() {
            emitter.clicked()
            var events = sent()
            compare(events.length, 1)
            compare(events[0].name, "tamsel.ostrel.interaction")
            var v = events[0].values
            compare(v.location, "Measure")
            compare(v.item, "measure button")
            compare(v.name, "Measure position 1")
            compare(v.action, "click")
            compare(v.behavior, "measure")
            compare(v.tech, "general operation")
            // Empty values are left out.
            verify(!v.hasOwnProperty("message"))
        }

        function test_wordsOfEachType_data() {
            return [
                { tag: "unknown action is left out", action: 0, tech: 0, key: "action", word: undefined },
                { tag: "drag", action: 2, tech: 0, key: "action", word: "drag" },
                { tag: "uncheck", action: 10, tech: 0, key: "action", word: "uncheck" },
                { tag: "Kestro", action: 1, tech: 1, key: "tech", word: "Kestro" },
                { tag: "BC", action: 1, tech: 2, key: "tech", word: "BC" },
                { tag: "VMX", action: 1, tech: 3, key: "tech", word: "VMX" }
            ]
        }
        function test_wordsOfEachType(data) {
            logger.actionType = data.action
            logger.techType = data.tech
            logger.message = "a note"
            logger.logInteraction()
            var v = sent()[0].values
            compare(v[data.key], data.word)
            compare(v.message, "a note")
        }

        function test_emptyNameSendsNothing() {
            logger.name = ""
            emitter.clicked()
            logger.logInteraction()
            compare(sent().length, 0)
        }

        function test_aFunctionWithoutItsSignalIsReported() {
            ignoreWarning("InteractionLogger error: 'noSuchSignal' does not exist as property in parent")
            createTemporaryObject(wronglyConnected, testWindow.contentItem)
        }
    }
}
