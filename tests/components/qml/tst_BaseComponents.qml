import QtQuick
import QtTest
import BrightTheme 1.0
import HomeviewDarkTheme 1.0
import TamselTest 1.0
import Theme 1.0
import "qrc:/common"

// Texts, shapes, containers and dragging.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component {
        id: standardText
        StandardText {
            width: 200
            height: 100
        }
    }
    Component {
        id: clickable
        ClickableRectangle {
            width: 100
            height: 60
            radius: 10
        }
    }
    Component {
        id: rotator
        SimpleRotator {
            width: 200
            height: 100
        }
    }
    Component {
        id: container
        SubitemContainer {}
    }
    Component {
        id: box
        Rectangle {
            property string label
            width: 10
            color: "red"
        }
    }
    Component {
        id: triangle
        Item {
            width: 60
            height: 60
            IsoscelesTriangle {}
        }
    }
    Component {
        id: draggable
        Draggable {
            width: 50
            height: 50
        }
    }
    Component {
        id: obstacle
        Rectangle {
            color: "grey"
        }
    }
    Component {
        id: hueHandle
        Item {
            property alias handle: handle
            x: 100
            y: 400
            width: 500
            height: 80
            HueSelectorHandle {
                id: handle
            }
        }
    }
    Component {
        id: pointed
        PointedHandle {}
    }
    Component {
        id: consolidator
        FunctionConsolidator {}
    }
    Component {
        id: autoText
        AutoText {}
    }
    Component {
        id: editing
        Item {
            property alias label: label
            property alias editor: editor
            StandardText { id: label; x: 300; y: 300; text: "Living room" }
            InvisibleTextField { id: editor; source: label }
        }
    }
    Component {
        id: panels
        StandardRectangle {
            property alias inner: inner
            width: 200
            height: 100
            elevation: 1
            StandardRectangle { id: inner; width: 50; height: 50 }
        }
    }
    Component {
        id: follower
        Item {
            property alias target: target
            property alias copy: copy
            Item {
                x: 40
                y: 30
                Rectangle { id: target; x: 5; y: 7; width: 20; height: 10 }
            }
            Item {
                x: 10
                FillArbitrary { id: copy; target: target }
            }
        }
    }
    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }
    SignalSpy {
        id: hueSpy
        signalName: "newPosition"
    }

    TestCase {
        name: "BaseComponents"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            clickSpy.clear()
            hueSpy.clear()
        }

        function test_standardTextAlignment_data() {
            return [
                { tag: "not set", code: 0, h: Text.AlignLeft, v: Text.AlignTop },
                { tag: "7 top left", code: 7, h: Text.AlignLeft, v: Text.AlignTop },
                { tag: "8 top centre", code: 8, h: Text.AlignHCenter, v: Text.AlignTop },
                { tag: "9 top right", code: 9, h: Text.AlignRight, v: Text.AlignTop },
                { tag: "12 top justified", code: 12, h: Text.AlignJustify, v: Text.AlignTop },
                { tag: "4 middle left", code: 4, h: Text.AlignLeft, v: Text.AlignVCenter },
                { tag: "5 middle centre", code: 5, h: Text.AlignHCenter, v: Text.AlignVCenter },
                { tag: "6 middle right", code: 6, h: Text.AlignRight, v: Text.AlignVCenter },
                { tag: "11 middle justified", code: 11, h: Text.AlignJustify, v: Text.AlignVCenter },
                { tag: "1 bottom left", code: 1, h: Text.AlignLeft, v: Text.AlignBottom },
                { tag: "2 bottom centre", code: 2, h: Text.AlignHCenter, v: Text.AlignBottom },
                { tag: "3 bottom right", code: 3, h: Text.AlignRight, v: Text.AlignBottom },
                { tag: "10 bottom justified", code: 10, h: Text.AlignJustify, v: Text.AlignBottom }
            ]
        }
        function test_standardTextAlignment(data) {
            var text = createTemporaryObject(standardText, stage, { alignment: data.code, text: "x" })
            compare(text.horizontalAlignment, data.h)
            compare(text.verticalAlignment, data.v)
        }

        function test_standardTextDefaultsAndAccessibleName() {
            var text = createTemporaryObject(standardText, stage, {
                text: "<b>Bold</b> and <i>plain</i>"
            })
            compare(text.color, Theme.application.text)
            compare(text.font.pixelSize, Theme.textSize.normal)
            compare(text.font.weight, Font.Light)
            // Plain unless asked otherwise: text from the LAN shows as typed,
            // also to assistive technology.
            compare(text.textFormat, Text.PlainText)
            compare(text.Accessible.name, "<b>Bold</b> and <i>plain</i>")
            text.textFormat = Text.StyledText
            compare(text.Accessible.name, "Bold and plain")
            text.textFormat = Text.PlainText
            verify(!text.empty)
            text.text = ""
            verify(text.empty)
            var size = text.sizeForText("Wide text")
            verify(size.width > 0 && size.height > 0)
            // The caller's colour wins over the theme.
            text.colour = "#123456"
            compare(text.color, "#123456")
        }

        function test_autoTextTakesOnlyTheWidthItNeeds() {
            var text = createTemporaryObject(autoText, stage, { text: "short" })
            var natural = text.implicitWidth
            verify(natural > 0)
            text.maxWidth = natural / 2
            compare(text.implicitWidth, natural / 2)
            text.textFormat = Text.PlainText
            compare(text.textFormat, Text.PlainText)
        }

        // Presses in the corner squares count only inside the corner circle.
        function test_clickableRectangleFollowsRoundedCorners_data() {
            return [
                { tag: "corner pixel", x: 0, y: 0, accepted: false },
                { tag: "11 in along the top edge", x: 11, y: 0, accepted: true },
                { tag: "inside the corner circle", x: 4, y: 4, accepted: true },
                { tag: "bottom right corner pixel", x: 99, y: 59, accepted: false },
                { tag: "middle", x: 50, y: 30, accepted: true },
                { tag: "left edge middle", x: 0, y: 30, accepted: true }
            ]
        }
        function test_clickableRectangleFollowsRoundedCorners(data) {
            var rect = createTemporaryObject(clickable, stage)
            clickSpy.target = rect
            mouseClick(rect, data.x, data.y)
            compare(clickSpy.count, data.accepted ? 1 : 0)
        }

        function test_clickableRectangleDisabledTakesNoClicks() {
            var rect = createTemporaryObject(clickable, stage, { enabled: false })
            clickSpy.target = rect
            mouseClick(rect, 50, 30)
            compare(clickSpy.count, 0)
        }

        function test_simpleRotator_data() {
            return [
                { tag: "none", rotation: 0, effective: 0, w: 200, h: 100 },
                { tag: "clockwise swaps", rotation: 90, effective: 90, w: 100, h: 200 },
                { tag: "counter-clockwise swaps", rotation: 270, effective: 270, w: 100, h: 200 },
                { tag: "half turn", rotation: 180, effective: 180, w: 200, h: 100 },
                { tag: "45 counts as none", rotation: 45, effective: 0, w: 200, h: 100 },
                { tag: "-90 is 270", rotation: -90, effective: 270, w: 100, h: 200 },
                { tag: "450 is 90", rotation: 450, effective: 90, w: 100, h: 200 }
            ]
        }
        function test_simpleRotator(data) {
            var r = createTemporaryObject(rotator, stage, { innerRotation: data.rotation })
            compare(r.effectiveRotation, data.effective)
            compare(r.inner.rotation, data.effective)
            compare(r.inner.width, data.w)
            compare(r.inner.height, data.h)
        }

        function test_subitemContainerTracksItsItems() {
            var c = createTemporaryObject(container, stage, { delegate: box, subitemContainer: stage })
            c.clearItems()
            compare(c.items.length, 0)
            var first = c.addItem({ label: "a", width: 30 })
            c.addItem({ label: "b", width: 70 })
            compare(c.items.length, 2)
            compare(first.label, "a")
            compare(c.narrowest, 30)
            compare(c.widest, 70)
            first.width = 90
            compare(c.narrowest, 70)
            compare(c.widest, 90)
            c.clearItems()
            compare(c.items.length, 0)
            compare(c.narrowest, Number.POSITIVE_INFINITY)
            compare(c.widest, Number.NEGATIVE_INFINITY)
        }

        function test_subitemContainerLogsWhatIsMissing_data() {
            return [
                { tag: "no container", withDelegate: true, withContainer: false,
                  message: "SubitemContainer.addItem() called with subitemContainer property set to null" },
                { tag: "no delegate", withDelegate: false, withContainer: true,
                  message: "SubitemContainer.addItem() called withough a delegate component" }
            ]
        }
        function test_subitemContainerLogsWhatIsMissing(data) {
            var c = createTemporaryObject(container, stage, {
                delegate: data.withDelegate ? box : null, subitemContainer: data.withContainer ? stage : null
            })
            ignoreWarning(data.message)
            compare(c.addItem({ label: "x" }), null)
            compare(c.items.length, 0)
        }

        // Activated often, the target runs once, on the next turn.
        function test_functionConsolidatorCallsOnce() {
            var calls = 0
            var f = createTemporaryObject(consolidator, stage, { target: function () { ++calls } })
            f.activate()
            f.activate()
            f.activate()
            compare(calls, 0)
            tryCompare(f, "running", false)
            wait(20)
            compare(calls, 1)
        }

        function test_unparsableColourShowsMagenta_data() {
            return [
                { tag: "nonsense", colour: "no colour at all", magenta: true },
                { tag: "bad hex", colour: "#12zz45", magenta: true },
                { tag: "null", colour: null, magenta: true },
                { tag: "valid", colour: "#00ff00", magenta: false }
            ]
        }
        function test_unparsableColourShowsMagenta(data) {
            var holder = createTemporaryObject(triangle, stage)
            var shape = holder.children[0]
            shape.colour = data.colour
            waitForRendering(holder)
            var image = grabImage(holder)
            var pixel = image.pixel(30, 45)
            if (data.magenta)
                verify(Qt.colorEqual(pixel, "magenta"), "got " + pixel)
            else
                verify(Qt.colorEqual(pixel, "#00ff00"), "got " + pixel)
        }

        // Shown over its text with everything selected; Escape ends editing.
        function test_invisibleTextFieldEditsInPlace() {
            var holder = createTemporaryObject(editing, stage)
            testWindow.requestActivate()
            tryVerify(function () { return testWindow.active })
            var editor = holder.editor
            verify(!editor.visible)
            editor.activate()
            verify(editor.visible)
            compare(editor.text, "Living room")
            compare(editor.selectedText, "Living room")
            compare(editor.font.pixelSize, holder.label.font.pixelSize)
            compare(testWindow.deactivationItems.indexOf(editor), 0)
            tryVerify(function () { return editor.activeFocus })
            keyClick(Qt.Key_Escape)
            verify(!editor.visible)
            compare(testWindow.deactivationItems.length, 0)
        }

        function test_elevationFollowsTheParentUnderADesignSystem() {
            HomeviewDarkTheme.setTheme()
            var outer = createTemporaryObject(panels, stage)
            var ds = Theme.designsystem
            verify(ds !== null)
            compare(outer.inner.elevationParent, outer)
            compare(outer.inner.elevation, 2)
            compare(outer.inner.color, ds.bgColourLevel(2).colour)
            compare(outer.inner.radius, ds.elevation.nestedRadius)
            compare(outer.radius, ds.elevation.radius)
            outer.inner.elevationOffset = 100
            compare(outer.inner.elevation, ds.maxElevationLevel)
            BrightTheme.setTheme()
            compare(outer.inner.elevation, undefined)
            compare(outer.inner.color, Theme.components.rectangle.bg)
        }

        function test_fillArbitraryTakesThePlaceOfAnyItem() {
            var holder = createTemporaryObject(follower, stage)
            compare(holder.copy.x, 35)
            compare(holder.copy.y, 37)
            compare(holder.copy.width, 20)
            holder.target.width = 44
            compare(holder.copy.width, 44)
            holder.target.visible = false
            verify(!holder.copy.visible)
        }

        function test_pointedHandleShape() {
            var tag = createTemporaryObject(pointed, stage, { text: "R" })
            compare(tag.width, 2 * Theme.textSize.normal)
            compare(tag.height, 3 * Theme.textSize.normal)
            fuzzyCompare(tag.descent, 1 - (tag.height - tag.width) / tag.height, 1e-12)
            tag.width = 40
            tag.height = 60
            fuzzyCompare(tag.descent, 2 / 3, 1e-12)
        }

        function test_draggableStaysInsideItsBounds() {
            var d = createTemporaryObject(draggable, stage, { x: 100, y: 100 })
            // Dragged through the parent, which stays where it is.
            mouseDrag(stage, d.x + 25, d.y + 25, -500, -500)
            compare(d.x, 0)
            compare(d.y, 0)
            verify(!d.dragging)
            mouseDrag(stage, d.x + 25, d.y + 25, 5000, 30)
            compare(d.x, stage.width - 50)
            compare(d.y, 30)
        }

        function test_draggableLockedAxisDoesNotMove() {
            var d = createTemporaryObject(draggable, stage, { x: 100, y: 100, lockedY: true })
            mouseDrag(stage, d.x + 25, d.y + 25, 40, 40)
            compare(d.x, 140)
            compare(d.y, 100)
        }

        // Dropped onto an obstacle, the item goes to the side nearest to
        // where it came from.
        function test_draggableAvoidsObstacles() {
            var wall = createTemporaryObject(obstacle, stage, { x: 200, y: 0, width: 40, height: 400 })
            var d = createTemporaryObject(draggable, stage, { x: 100, y: 100, lockedY: true, obstacles: [wall] })
            mouseDrag(stage, d.x + 25, d.y + 25, 80, 0)
            compare(d.x, 150)
            d.x = 300
            mouseDrag(stage, d.x + 25, d.y + 25, -70, 0)
            compare(d.x, 240)
        }

        function test_hueSelectorReportsItsShareOfTheFreeWidth() {
            var bar = createTemporaryObject(hueHandle, stage)
            var handle = bar.handle
            hueSpy.target = handle
            compare(handle.height, handle.width * 1.5 + 80)
            var free = bar.width - handle.width
            mouseDrag(bar, handle.x + handle.width / 2, handle.y + 5, free / 2, 50)
            verify(hueSpy.count > 0)
            fuzzyCompare(hueSpy.signalArguments[hueSpy.count - 1][0], 0.5, 0.01)
            compare(handle.y, -handle.width * 1.5)
            mouseDrag(bar, handle.x + handle.width / 2, handle.y + 5, 5000, 0)
            fuzzyCompare(hueSpy.signalArguments[hueSpy.count - 1][0], 1, 1e-9)
            handle.setPosition(0.25)
            fuzzyCompare(handle.x, 0.25 * free, 1e-9)
        }
    }
}
