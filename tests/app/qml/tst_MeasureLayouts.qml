import QtQuick
import QtTest
import AppTestHooks 1.0
import BrightTheme 1.0
import TamselTest 1.0
import Patterns 1.0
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

        readonly property var homeNames: [
            "Main Position", "Front Top Right", "Front Top Left", "Front Bottom Right",
            "Front Bottom Left", "Back Top Right", "Back Top Left", "Back Bottom Right",
            "Back Bottom Left"]

        function test_homeLayouts_data() {
            return [
                { tag: "Chair", arrangement: Arrangement.Chair, names: homeNames, lines: 12,
                  largeWord: "Front" },
                { tag: "FocusedSofa", arrangement: Arrangement.FocusedSofa, lines: 19, largeWord: "Front",
                  names: homeNames.concat(["Near Right Side", "Far Right Side", "Near Left Side",
                                           "Far Left Side"]) },
                { tag: "WideSofa", arrangement: Arrangement.WideSofa, lines: 28, largeWord: "Front",
                  names: homeNames.concat([
                      "Front Top Far Right", "Front Top Far Left", "Front Bottom Far Right",
                      "Front Bottom Far Left", "Back Top Far Right", "Back Top Far Left",
                      "Back Bottom Far Right", "Back Bottom Far Left"]) },
                // Seen from behind the listener: sides as named, the back box large.
                { tag: "Studio", arrangement: Arrangement.Studio, lines: 12, largeWord: "Back",
                  names: ["Main Position", "Front Top Left", "Front Top Right", "Front Bottom Left",
                          "Front Bottom Right", "Back Top Left", "Back Top Right", "Back Bottom Left",
                          "Back Bottom Right"] }
            ]
        }

        function test_homeLayouts(data) {
            page.initialise(data.arrangement, data.names.length)
            const layout = page.internal.layout
            const count = data.names.length
            compare(layout.numPositions, count)
            compare(layout.positionArray.length, count)
            compare(layout.positionName(count), "invalid position")
            const at = i => centre(layout.positionArray[i])
            const index = name => data.names.indexOf(name)
            const main = at(0)
            const bg = layout.background
            for (let i = 0; i < count; ++i) {
                const name = data.names[i]
                const b = layout.positionArray[i]
                compare(b.tooltip, name)
                const type = name.startsWith(data.largeWord) ? layout.frontButton
                           : name.startsWith("Front") || name.startsWith("Back") ? layout.backButton
                                                                                 : layout.centreButton
                compare(b.width, layout.classSize(type), name)
                if (!(data.tag === "WideSofa" && name.startsWith("Back Bottom") && !name.includes("Far Right")))
                    compare(b.z, layout.classZ(type), name)
                // On the side its name says, top above bottom, far outside near,
                // the side positions at the main position's height.
                if (i > 0)
                    compare(at(i).x < main.x, name.includes("Left"), name)
                if (name.includes("Top"))
                    verify(at(i).y < at(index(name.replace("Top", "Bottom"))).y, name)
                if (name.includes("Far")) {
                    const near = name.includes("Side") ? name.replace("Far", "Near") : name.replace("Far ", "")
                    verify(Math.abs(at(i).x - main.x) > Math.abs(at(index(near)).x - main.x), name)
                }
                if (name.includes("Side"))
                    fuzzyCompare(at(i).y, main.y, 1)
                verify(at(i).x > bg.x && at(i).x < bg.x + bg.width, name + " beside the picture")
            }
            // Front and back boxes: the large one spans the small one.
            const large = data.largeWord + " Top Left"
            const small = (data.largeWord === "Front" ? "Back" : "Front") + " Top Left"
            verify(at(index(large)).x < at(index(small)).x)

            // The frame lines show while a position is hovered.
            const lines = layout.positionlines
            compare(lines.length, data.lines)
            verify(lines.every(line => !line.visible))
            mouseMove(layout.positionArray[1], 2, 2)
            tryVerify(() => lines.every(line => line.visible))
            wait(50)
            verify(TestSupport.grabToArtefact(testWindow, "layout-" + data.tag) !== "")
            mouseMove(testWindow, 1, 1)
            tryVerify(() => lines.every(line => !line.visible))

            // Buttons and lines keep their places on the picture when the pane narrows.
            const relative = item => [(item.x + item.width / 2 - bg.x) / bg.width,
                                      (item.y + item.height / 2 - bg.y) / bg.height]
            const items = layout.positionArray.concat(lines)
            const before = items.map(relative)
            const paneWidth = page.layoutPane.width
            page.layoutPane.width = 0.7 * paneWidth
            for (let i = 0; i < items.length; ++i)
                for (let k = 0; k < 2; ++k)
                    fuzzyCompare(relative(items[i])[k], before[i][k], 0.01)
            page.layoutPane.width = paneWidth

            // Destroying it leaves nothing of it in the pane.
            const pane = page.layoutPane
            layout.destroyContents()
            page.internal.layout = null
            wait(0)
            let left = 0
            for (let i = 0; i < pane.children.length; ++i) {
                const child = pane.children[i]
                left += child.positionId !== undefined || child.thickness !== undefined || child === bg ? 1 : 0
            }
            compare(left, 0)
        }

        function test_studioBoxes() {
            page.initialise(Arrangement.Studio, 9)
            const layout = page.internal.layout
            // The back box's lines over the picture, the front box's under it.
            verify(layout.positionlines[0].z > layout.background.z)
            verify(layout.positionlines[4].z < layout.background.z)
        }

        function test_focusedSofaHeadOutlines() {
            page.initialise(Arrangement.FocusedSofa, 13)
            const layout = page.internal.layout
            const outlines = layout.positionlines.filter(item => item.path === undefined)
            compare(outlines.length, 2)
            const main = centre(layout.positionArray[0])
            for (const outline of outlines) {
                compare(outline.height, layout.frontButtonSize)
                compare(outline.width, 0.8 * layout.frontButtonSize)
                fuzzyCompare(centre(outline).y, main.y, 1)
                verify(outline.z > layout.background.z)
            }
            verify(centre(outlines[0]).x < main.x && centre(outlines[1]).x > main.x)
            // Between the head and the front box.
            verify(centre(outlines[0]).x > centre(layout.positionArray[FocusedSofa.FrontTopRight]).x)
        }

        SignalSpy {
            id: chosen
            target: page
            signalName: "positionChosen"
        }

        function test_wideSofaHiddenPositions() {
            page.initialise(Arrangement.WideSofa, 17)
            const layout = page.internal.layout
            const bg = layout.background
            const hidden = [WideSofa.BackBottomLeft, WideSofa.BackBottomRight, WideSofa.BackBottomFarRight]
            compare(layout.specialPositions.length, 2 * hidden.length)
            for (const id of hidden) {
                const button = layout.positionArray[id]
                compare(button.z, bg.z - 1)
                const outline = layout.specialPositions.find(item => item.target === button && item.parent === button.parent)
                const copy = layout.specialPositions.find(item => item.target === button && item !== outline)
                verify(outline && copy, button.tooltip)
                // The outline in front, the copy inside the picture, both where the button is.
                verify(outline.z > bg.z)
                compare(Qt.point(outline.x, outline.y), Qt.point(button.x, button.y))
                compare(outline.width, button.width)
                compare(outline.tooltip, button.tooltip)
                compare(copy.parent, bg.occluderLayer)
                const mapped = copy.mapToItem(button.parent, 0, 0)
                compare(Qt.point(mapped.x, mapped.y), Qt.point(button.x, button.y))
                compare(copy.width, button.width)
                compare(copy.backgroundColour, button.backgroundColour)
                compare(copy.borderColour, button.borderColour)

                // Clicks and hovering reach the hidden button.
                chosen.clear()
                mouseClick(outline)
                compare(chosen.count, 1)
                compare(chosen.signalArguments[0][0], id)
                mouseMove(outline)
                tryCompare(layout, "hoveredButton", id)
                verify(layout.positionlines[0].visible)
                mouseMove(testWindow, 1, 1)
                tryCompare(layout, "hoveredButton", -1)

                // Measured: a check mark on the outline and the copy.
                page.setMeasureStatus(id, true, true)
                verify(findChild(outline, "checkIcon").visible)
                verify(findChild(copy, "checkIcon").visible)
                compare(findChild(outline, "checkIcon").colour, button.iconColour)
                // The page's markers ring the outline, above the picture.
                page.choosePosition(id)
                compare(page.selectionRing.target, outline)
            }
            // A veil while the hidden button is disabled.
            const button = layout.positionArray[hidden[0]]
            const veil = findChild(layout.specialPositions[0], "veil")
            verify(!veil.visible)
            button.enabled = false
            verify(veil.visible)
            compare(veil.opacity, 0.35)
            button.enabled = true
            // A position the sofa does not hide keeps the class's z.
            compare(layout.positionArray[WideSofa.BackBottomFarLeft].z, layout.backButtonZ)

            mouseMove(layout.positionArray[WideSofa.FrontTopLeft], 2, 2)
            wait(50)
            verify(TestSupport.grabToArtefact(testWindow, "layout-WideSofa-measured") !== "")
            mouseMove(testWindow, 1, 1)
        }

        function test_stripedFigures_data() {
            return [
                { tag: "ManInArmchair", figures: 1 },
                { tag: "ManInSofa", figures: 1 },
                { tag: "CoupleInSofa", figures: 2 },
                { tag: "ManInStudio", figures: 1 }
            ]
        }

        function test_stripedFigures(data) {
            const component = Qt.createComponent("qrc:/common/" + data.tag + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const picture = component.createObject(root, { width: 400 })
            const figures = Array.from(picture.children).filter(item => item.objectName === "figure")
            compare(figures.length, data.figures)
            const model = Theme.components.props.model
            for (const figure of figures) {
                const stripes = Array.from(figure.children).find(item => item.orientation !== undefined)
                compare(stripes.orientation, Patterns.Upslope)
                verify(Qt.colorEqual(stripes.colours[0], model.zebra_1))
                verify(Qt.colorEqual(stripes.colours[1], model.zebra_2))
                verify(stripes.thickness >= 1)
                verify(String(figure.source).endsWith(".svg"))
            }
            picture.destroy()
        }

        function test_theatreLook_data() {
            return [
                { tag: "plain", brightness: false, shadow: false },
                { tag: "brightened", brightness: true, shadow: false },
                { tag: "shadowed", brightness: false, shadow: true }
            ]
        }

        function test_theatreLook(data) {
            const look = Theme.components.props.auditorium.theatre
            look.overlay.brightness.override = data.brightness
            look.overlay.brightness.value = 0.2
            look.dropshadow.override = data.shadow
            look.dropshadow.value = "#80000000"
            const component = Qt.createComponent("qrc:/common/LargeAuditoriumIllustration.qml")
            const picture = component.createObject(root, { width: 400 })
            compare(picture.brightness, data.brightness ? 0.2 : 0)
            verify(Qt.colorEqual(picture.tint, look.overlay.colour))
            compare(picture.shadowRadius > 0, data.shadow)
            verify(Qt.colorEqual(picture.shadowColour, data.shadow ? "#80000000" : "transparent"))
            // The effects draw the picture where they can; elsewhere it shows as it is.
            compare(picture.image.visible, !picture.effects)
            if (picture.effects) {
                tryVerify(() => findChild(picture, "shadow") !== null)
                compare(findChild(picture, "brightness").brightness, picture.brightness)
                verify(Qt.colorEqual(findChild(picture, "tint").color, picture.tint))
                compare(findChild(picture, "shadow").radius, picture.shadowRadius)
            } else {
                compare(findChild(picture, "shadow"), null)
            }
            picture.destroy()
            look.overlay.brightness.override = false
            look.dropshadow.override = false
        }
    }
}
