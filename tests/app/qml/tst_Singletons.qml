import QtQuick
import QtTest
import App 1.0
import JS 1.0
import TamselTest 1.0
import Theme 1.0
import Translation 1.0

// The small singletons every page reads: Translation, JS, Theme and App.
Item {
    TestMainWindow {
        id: testWindow

        Text {
            id: translated
            // Counted outside any property, so counting is no dependency.
            property var evaluations: ({ count: 0 })
            text: {
                ++evaluations.count
                return Translation.dt(qsTr("Proceed"))
            }
        }
    }

    SignalSpy {
        id: navigation
        target: App
        signalName: "navigateTo"
    }

    TestCase {
        name: "Singletons"
        when: windowShown

        function test_translationReevaluatesEveryText() {
            compare(Translation.dt("Back"), "Back")
            compare(translated.text, "Proceed")
            const before = translated.evaluations.count
            const flag = Translation.languageRefreshWorkaround
            Translation.refreshTranslation()
            compare(Translation.languageRefreshWorkaround, -flag)
            compare(translated.evaluations.count, before + 1)
            compare(translated.text, "Proceed")
            Translation.refreshTranslation()
            compare(Translation.languageRefreshWorkaround, flag)
        }

        function test_numbersFollowTheLocale() {
            const point = Qt.locale().decimalPoint
            compare(Translation.number(2.5, 3), "2" + point + "500")
            compare(Translation.number(3.14159, 2), "3" + point + "14")
            compare(Translation.number(7, 0), "7")
        }

        function test_stripHtml_data() {
            return [
                { tag: "tags", text: "<b>Bold</b> and <i>slanted</i>", plain: "Bold and slanted" },
                { tag: "style block", text: "<style>p { color: red }</style><p>Help</p>", plain: "Help" },
                { tag: "last brace wins", text: "a}b}<i>c</i>", plain: "c" },
                { tag: "open tag to the end", text: "open <b", plain: "open" },
                { tag: "blanks", text: "  plain  ", plain: "plain" },
                { tag: "empty", text: "", plain: "" },
            ]
        }
        function test_stripHtml(data) {
            compare(JS.stripHtml(data.text), data.plain)
        }

        function test_themeSizesFollowTheWindowHeight_data() {
            return [
                { tag: "1000", height: 1000, unit: 10, gutter: 10, margin: 40, button: 70 },
                { tag: "900", height: 900, unit: 9, gutter: 9, margin: 36, button: 63 },
                { tag: "1046", height: 1046, unit: 10.46, gutter: 10, margin: 40, button: 73.22 },
            ]
        }
        function test_themeSizesFollowTheWindowHeight(data) {
            testWindow.height = data.height
            tryCompare(App.metrics, "windowHeight", data.height)
            fuzzyCompare(Theme.basicUnit, data.unit, 1e-9)
            compare(Theme.gutter, data.gutter)
            compare(Theme.standardMargin, data.margin)
            fuzzyCompare(Theme.presets.buttonMinHeight, data.button, 1e-9)
            testWindow.height = 900
            tryCompare(App.metrics, "windowHeight", 900)
        }

        function test_appFollowsTheMainWindow() {
            compare(App.mainWindow, testWindow)
            verify(App.hidden !== null)
            verify(!App.hidden.visible)
            compare(App.metrics.windowWidth, 1600)
            compare(App.metrics.windowHeight, 900)
            compare(App.metrics.cent, 9)
            compare(App.currentPage, null)
            compare(App.currentPageId, "")
            testWindow.currentPage = translated
            translated.objectName = "Measurement"
            compare(App.currentPage, translated)
            compare(App.currentPageId, "Measurement")
            testWindow.currentPage = null
            compare(App.currentPageId, "")
            App.navigateTo("SelectDevice")
            compare(navigation.count, 1)
            compare(navigation.signalArguments[0][0], "SelectDevice")
        }
    }
}
