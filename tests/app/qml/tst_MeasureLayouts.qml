import QtQuick
import QtTest
import AppTestHooks 1.0
import BrightTheme 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/views"

// Each arrangement's layout on the measurement page: its positions, names,
// button classes and places on the illustration.
Item {
    id: root

    TestMainWindow {
        id: testWindow
        Measurement {
            id: page
            anchors.fill: parent
            window: testWindow
        }
    }

    QtObject {
        id: presenter
        property QtObject colourMapping: QtObject {
            function colourType(type, id) { return "#1f77b4" }
        }
    }

    TestCase {
        name: "MeasureLayouts"
        when: windowShown

        readonly property var audienceNames: [
            "Centre position", "Front left", "Front right", "Back right", "Back left",
            "Middle of left edge", "Middle of front edge", "Middle of right edge",
            "Middle of back edge", "Back right of centre", "Front right of centre",
            "Front left of centre", "Back left of centre"]

        function initTestCase() {
            BrightTheme.setTheme()
            AppTestHooks.connectSpeakers(2)
            page.attachPresenter(presenter)
            page.setChannelData(["Left", "Right"], [2, 2])
        }

        function centre(b) {
            return Qt.point(b.x + b.width / 2, b.y + b.height / 2)
        }

        function layoutTable() {
            return [
                { tag: "SmallAuditorium", arrangement: Arrangement.SmallAuditorium, picture: "classroom", scale: "auditorium_small" },
                { tag: "LargeAuditorium", arrangement: Arrangement.LargeAuditorium, picture: "movie-theatre", scale: "auditorium_large" },
                { tag: "SmallStage", arrangement: Arrangement.SmallStage, picture: "karaokebox", scale: "stage_small" },
                { tag: "LargeStage", arrangement: Arrangement.LargeStage, picture: "stage-large", scale: "stage_large" }
            ]
        }

        function test_audienceLayouts_data() {
            return layoutTable()
        }

        function test_audienceLayouts(data) {
            page.initialise(data.arrangement, 13)
            const layout = page.internal.layout
            compare(layout.numPositions, 13)
            compare(layout.positionArray.length, 13)
            for (let i = 0; i < 13; ++i) {
                const b = layout.positionArray[i]
                compare(b.tooltip, audienceNames[i], "position " + i)
                compare(b.width, layout.centreButtonSize, "position " + i)
                compare(b.z, layout.centreButtonZ)
            }
            compare(layout.positionName(13), "invalid position")
            compare(layout.positionlines.length, 0)
            verify(String(layout.background.image.source).indexOf(data.picture) >= 0)
            compare(layout.background.alternativeView, false)

            // Each button sits where its name says: front is up (towards the
            // stage), left is left, the ring around the centre mirrored.
            const at = i => centre(layout.positionArray[i])
            const main = at(0)
            const expectations = [
                // position, horizontal sign, vertical sign (relative to the main position)
                [1, -1, -1], [2, 1, -1], [3, 1, 1], [4, -1, 1], [5, -1, 0], [6, 0, -1], [7, 1, 0],
                [8, 0, 1], [9, 1, 1], [10, 1, -1], [11, -1, -1], [12, -1, 1]]
            const sign = v => Math.abs(v) < 1 ? 0 : v > 0 ? 1 : -1
            for (const [p, h, v] of expectations) {
                compare(sign(at(p).x - main.x), h, "horizontal " + p)
                compare(sign(at(p).y - main.y), v, "vertical " + p)
            }
            // The ring lies inside the outer ring.
            verify(at(10).x < at(2).x && at(11).x > at(1).x)
            verify(at(10).y > at(2).y && at(9).y < at(3).y)
            // Everything on the picture.
            const bg = layout.background
            for (let i = 0; i < 13; ++i) {
                const c = at(i)
                verify(c.x > bg.x && c.x < bg.x + bg.width && c.y > bg.y && c.y < bg.y + bg.height,
                       "position " + i + " off the picture")
            }

            wait(50)
            verify(TestSupport.grabToArtefact(testWindow, "layout-" + data.tag) !== "")

            // The buttons follow the pane's width.
            const paneWidth = page.layoutPane.width
            const fraction = (at(2).x - bg.x) / bg.width
            page.layoutPane.width = 0.7 * paneWidth
            fuzzyCompare((at(2).x - bg.x) / bg.width, fraction, 0.01)
            fuzzyCompare(bg.width, Theme.components.props.scaling[data.scale] * 0.7 * paneWidth, 0.5)
            compare(layout.positionArray[2].width, layout.centreButtonSize)
            fuzzyCompare(layout.frontButtonSize, 0.06 * page.layoutPane.width, 0.01)
            page.layoutPane.width = paneWidth

            // Destroying it leaves nothing in the pane.
            const pane = page.layoutPane
            layout.destroyContents()
            page.internal.layout = null
            wait(0)
            let left = 0
            for (let i = 0; i < pane.children.length; ++i)
                left += pane.children[i].positionId !== undefined || pane.children[i] === bg ? 1 : 0
            compare(left, 0)
        }

        function test_alternativeViews_data() {
            return layoutTable()
        }

        function test_alternativeViews(data) {
            const component = Qt.createComponent("qrc:/common/" + data.tag + "Illustration.qml")
            compare(component.status, Component.Ready, component.errorString())
            const picture = component.createObject(root, { alternativeView: true, width: 400 })
            verify(String(picture.image.source).indexOf(data.picture) >= 0)
            verify(String(picture.image.source) !== "qrc:/assets/img/furniture-" + data.picture + ".png")
            picture.destroy()
        }

        function test_aLayoutMustSupplyItsOwnParts() {
            const bare = Qt.createQmlObject("import \"qrc:/common\"\nMeasureLayout {}", root)
            const calls = [
                ["positionName", () => bare.positionName(0)],
                ["buttonType", () => bare.buttonType(0)],
                ["positionAndAdjustButton", () => bare.positionAndAdjustButton(null, 0)],
                ["createFrameLines", () => bare.createFrameLines(root)]]
            for (const [name, call] of calls) {
                let message = ""
                try {
                    call()
                } catch (error) {
                    message = error.message
                }
                compare(message, name + " must be implemented")
            }
            bare.destroy()
        }

        function test_studioSeenFromBehind() {
            page.initialise(Arrangement.Studio, 9)
            const layout = page.internal.layout
            compare(layout.numPositions, 9)
            const names = ["Main Position", "Front Top Left", "Front Top Right", "Front Bottom Left",
                           "Front Bottom Right", "Back Top Left", "Back Top Right", "Back Bottom Left",
                           "Back Bottom Right"]
            const at = i => centre(layout.positionArray[i])
            for (let i = 0; i < 9; ++i) {
                const b = layout.positionArray[i]
                compare(b.tooltip, names[i])
                // The front box lies away from the viewer: small buttons behind the picture.
                const expected = i === 0 ? [layout.centreButtonSize, layout.centreButtonZ]
                               : i <= 4 ? [layout.backButtonSize, layout.backButtonZ]
                                        : [layout.frontButtonSize, layout.frontButtonZ]
                compare(b.width, expected[0], names[i])
                compare(b.z, expected[1], names[i])
                // Left names on the left, right ones on the right, top above bottom.
                if (i > 0) {
                    compare(at(i).x < at(0).x, names[i].indexOf("Left") >= 0, names[i])
                    if (names[i].indexOf("Top") >= 0)
                        verify(at(i).y < at(i + 2).y, names[i])
                }
            }
            compare(layout.positionName(9), "invalid position")
            // Two boxes and four diagonals, shown while a position is hovered.
            compare(layout.positionlines.length, 12)
            verify(!layout.positionlines[0].visible)
            mouseMove(layout.positionArray[1], 2, 2)
            tryVerify(() => layout.positionlines[0].visible)
            mouseMove(testWindow, 1, 1)
            tryVerify(() => !layout.positionlines[0].visible)
            // The back box's lines over the picture, the front box's under it.
            verify(layout.positionlines[0].z > layout.background.z)
            verify(layout.positionlines[4].z < layout.background.z)
            wait(50)
            verify(TestSupport.grabToArtefact(testWindow, "layout-Studio") !== "")
        }
    }
}
