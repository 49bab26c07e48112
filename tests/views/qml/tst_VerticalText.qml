import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTest 1.0
import TestSupport 1.0
import "qrc:/qml/components"

// A label running down its item: turned on its side, or stacked per character
// where the language sets its script vertically.
Item {
    TestMainWindow {
        id: testWindow
        Row {
            anchors.centerIn: parent
            spacing: 40
            VerticalText { id: label; text: "Filters" }
            VerticalText { id: fixedStack; text: "Bass gain"; allowRotation: false }
        }
    }

    TestCase {
        name: "VerticalText"
        when: windowShown

        function cleanup() {
            Session.languageCode = "en"
        }

        function visibleChild(item) {
            for (let i = 0; i < item.children.length; ++i)
                if (item.children[i].visible)
                    return item.children[i]
            return null
        }

        function test_rotatedOrStacked_data() {
            return [
                { tag: "en rotates", code: "en", item: "label", rotated: true },
                { tag: "zh-t stacks", code: "zh-t", item: "label", rotated: false },
                { tag: "no rotation allowed stacks", code: "en", item: "fixedStack", rotated: false }
            ]
        }

        function test_rotatedOrStacked(data) {
            Session.languageCode = data.code
            const item = data.item === "label" ? label : fixedStack
            compare(item.rotated, data.rotated)
            const shown = visibleChild(item)
            verify(shown !== null)
            if (data.rotated) {
                compare(shown.rotation, 90)
                compare(shown.text, item.text)
                // Turned on its side: the item is as tall as the line is long.
                verify(item.implicitHeight > item.implicitWidth)
                compare(item.implicitHeight, shown.implicitWidth)
            } else {
                compare(shown.rotation, 0)
                compare(shown.text, item.text.replace(/\s+/g, "").split("").join("\n"))
                verify(item.implicitHeight > 3 * item.implicitWidth)
            }
        }

        function test_picture() {
            Session.languageCode = "en"
            waitForRendering(label)
            verify(TestSupport.grabToArtefact(testWindow, "vertical-text") !== "")
        }
    }
}
