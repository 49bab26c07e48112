import QtQuick
import QtTest
import AppTestHooks 1.0
import Session 1.0
import TamselTypes 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/components"

// The frameless window's own frame: resizing by its edges and corners,
// moving by its movement bar, its buttons, and the page container's shape
// in the real main window.
Item {
    id: root

    Component {
        id: frameWindowComponent
        Window {
            id: frameWindow
            property real movementBarHeight: 40
            x: 100
            y: 100
            width: 1600
            height: 900
            flags: Qt.Window | Qt.FramelessWindowHint
            property alias resizer: resizer
            property alias mover: mover
            property alias closeButton: closeButton
            property alias maximiseButton: maximiseButton
            property alias minimiseButton: minimiseButton
            // Above the buttons, as in the main window.
            WindowResizer {
                id: resizer
                z: 10
                widthToHeightRatio: 16 / 9
            }
            WindowMover {
                id: mover
                y: 100
            }
            Row {
                anchors.right: parent.right
                WindowControlButton { id: minimiseButton; type: 2 }
                WindowControlButton { id: maximiseButton; type: 1 }
                WindowControlButton { id: closeButton; type: 0 }
            }
        }
    }

    Component {
        id: pageComponent
        PageTemplate {
            id: page
            Text {
                anchors.centerIn: parent
                font.pixelSize: Theme.textSize.header
                color: Theme.application.text
                text: page.title
            }
        }
    }

    TestCase {
        id: test
        name: "WindowFrame"
        when: windowShown

        property var win: null

        function init() {
            win = frameWindowComponent.createObject(null)
            win.visible = true
            // The content follows the window's size when the system confirms it.
            tryCompare(win.contentItem, "width", 1600)
            tryCompare(win.contentItem, "height", 900)
        }

        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0)
        }

        // Mouse events at a screen position, wherever the window is now.
        function pressAt(item, x, y) {
            x = Math.floor(x)
            y = Math.floor(y)
            mousePress(item, x, y, Qt.LeftButton)
            const scene = item.mapToItem(null, x, y)
            return Qt.point(win.x + scene.x, win.y + scene.y)
        }
        function moveTo(screenX, screenY) {
            mouseMove(win.contentItem, screenX - win.x, screenY - win.y, -1, Qt.LeftButton)
        }
        function releaseAt(screenX, screenY) {
            mouseRelease(win.contentItem, screenX - win.x, screenY - win.y, Qt.LeftButton)
        }
        function drag(handleName, dx, dy) {
            const handle = findChild(win.resizer, handleName)
            verify(handle, handleName)
            const start = pressAt(handle, handle.width / 2, handle.height / 2)
            // In two steps: the second starts from where the first left the window.
            moveTo(start.x + dx / 2, start.y + dy / 2)
            moveTo(start.x + dx, start.y + dy)
            releaseAt(start.x + dx, start.y + dy)
        }
        // The window's state reaches the bindings when the system confirms it.
        function maximise() {
            win.showMaximized()
            tryVerify(function () { return win.mover.maximised })
        }

        function geometry() {
            return [win.x, win.y, win.width, win.height]
        }

        function test_resize_data() {
            return [
                {tag: "right edge", handle: "resizeRight", dx: 160, dy: 0, result: [100, 100, 1760, 990]},
                {tag: "left edge keeps the top", handle: "resizeLeft", dx: -160, dy: 0, result: [-60, 100, 1760, 990]},
                {tag: "bottom edge", handle: "resizeBottom", dx: 0, dy: 90, result: [100, 100, 1760, 990]},
                {tag: "top edge keeps the left", handle: "resizeTop", dx: 0, dy: -90, result: [100, 10, 1760, 990]},
                {tag: "bottom-right corner by the width", handle: "resizeBottomRight", dx: 160, dy: 500,
                 result: [100, 100, 1760, 990]},
                {tag: "top-left corner grows up and left", handle: "resizeTopLeft", dx: -160, dy: 0,
                 result: [-60, 10, 1760, 990]},
                {tag: "top-right corner", handle: "resizeTopRight", dx: -320, dy: 0, result: [100, 280, 1280, 720]},
                {tag: "bottom-left corner", handle: "resizeBottomLeft", dx: 320, dy: 0, result: [420, 100, 1280, 720]},
                {tag: "a corner below the minimum snaps to it", handle: "resizeBottomRight", dx: -1200, dy: 0,
                 result: [100, 100, 640, 360]},
                {tag: "an edge below the minimum stops at it", handle: "resizeLeft", dx: 1200, dy: 0,
                 result: [1060, 100, 640, 360]},
                {tag: "free ratio: each dimension on its own", handle: "resizeBottomRight", dx: 100, dy: -700,
                 free: true, result: [100, 100, 1700, 360]},
                {tag: "free ratio: an edge keeps the other dimension", handle: "resizeTop", dx: 0, dy: 100,
                 free: true, result: [100, 200, 1600, 800]}
            ]
        }

        function test_resize(data) {
            win.resizer.fixedWidthToHeightRatio = !data.free
            drag(data.handle, data.dx, data.dy)
            compare(geometry(), data.result)
            compare(win.visibility, Window.Windowed)
        }

        function test_handles() {
            const right = findChild(win.resizer, "resizeRight")
            compare(right.width, win.resizer.handleSize)
            compare(right.cursorShape, Qt.SizeHorCursor)
            compare(findChild(win.resizer, "resizeTopLeft").cursorShape, Qt.SizeFDiagCursor)
            compare(findChild(win.resizer, "resizeTopRight").cursorShape, Qt.SizeBDiagCursor)
            // The minimum keeps the ratio.
            win.resizer.minWidth = 800
            compare(win.resizer.effectiveMinHeight, 450)
            win.resizer.minWidth = 640
            win.resizer.minHeight = 720
            compare(win.resizer.effectiveMinWidth, 1280)
            win.resizer.fixedWidthToHeightRatio = false
            compare(win.resizer.effectiveMinWidth, 640)
            win.resizer.minHeight = 360

            maximise()
            verify(!right.enabled)
            compare(right.cursorShape, Qt.ArrowCursor)
            const before = geometry()
            drag("resizeRight", -300, 0)
            compare(geometry(), before)
            compare(win.visibility, Window.Maximized)
        }

        function test_fixingTheRatioReshapesTheWindow() {
            win.resizer.fixedWidthToHeightRatio = false
            win.height = 700
            win.width = 1000
            tryCompare(win.contentItem, "height", 700)
            win.resizer.fixedWidthToHeightRatio = true
            tryCompare(win, "height", 563)
            compare(geometry(), [100, 100, 1000, 563])
        }

        function test_moverDragsTheWindow() {
            compare(win.mover.width, win.width)
            compare(win.mover.height, win.movementBarHeight)
            const start = pressAt(win.mover, 500, 20)
            moveTo(start.x + 25, start.y + 15)
            moveTo(start.x + 50, start.y + 30)
            releaseAt(start.x + 50, start.y + 30)
            compare([win.x, win.y], [150, 130])
        }

        function test_moverDoubleClickTogglesMaximised() {
            mouseDoubleClickSequence(win.mover, 500, 20)
            tryVerify(function () { return win.mover.maximised })
            mouseDoubleClickSequence(win.mover, 500, 20)
            tryVerify(function () { return !win.mover.maximised })
            compare(win.visibility, Window.Windowed)
        }

        function test_draggingAMaximisedWindowRestoresItFirst() {
            maximise()
            const maximisedAt = [win.x, win.y]
            const start = pressAt(win.mover, 300, 20)
            moveTo(start.x + 40, start.y + 10)
            tryVerify(function () { return !win.mover.maximised })
            compare(win.visibility, Window.Windowed)
            // The restored window follows the drag since the press.
            tryCompare(win.contentItem, "width", 1600)
            moveTo(start.x + 60, start.y + 30)
            releaseAt(start.x + 60, start.y + 30)
            compare([win.x, win.y], [maximisedAt[0] + 60, maximisedAt[1] + 30])
        }

        function test_controlButtons() {
            for (const button of [win.closeButton, win.maximiseButton, win.minimiseButton]) {
                compare(button.width, win.movementBarHeight)
                compare(button.height, button.width)
                compare(findChild(button, "icon").width, Math.round(0.3 * button.width))
                compare(button.Accessible.role, Accessible.Button)
            }
            compare(win.maximiseButton.Accessible.name, "Maximise")
            verify(!win.maximiseButton.restores)
            maximise()
            verify(win.maximiseButton.restores)
            compare(win.maximiseButton.Accessible.name, "Restore")
            verify(!win.closeButton.restores)
            const clicked = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            clicked.target = win.closeButton
            clicked.signalName = "clicked"
            mouseClick(win.closeButton)
            compare(clicked.count, 1)
        }
    }

    // The page container in the real main window.
    TestCase {
        id: mainWindowTest
        name: "PageContainer"
        when: windowShown

        property var window: null

        function init() {
            Session.theme = ColourScheme.Dark
            AppTestHooks.setHomeviewMode(false)
            const component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            tryVerify(function () { return window.contentItem.width === 1600 })
        }

        function cleanup() {
            AppTestHooks.setHomeviewMode(false)
            Session.theme = ColourScheme.OS
            window.destroy()
            window = null
            wait(0)
        }

        function rectOf(r) {
            return [r.x, r.y, r.width, r.height]
        }

        function test_sizing_data() {
            return [
                {tag: "16:9 fills the window", w: 1600, h: 900, homeview: false, rect: [0, 0, 1600, 900]},
                {tag: "taller: letterboxed", w: 1280, h: 1024, homeview: false, rect: [0, 152, 1280, 720]},
                {tag: "wider: pillarboxed", w: 2560, h: 1080, homeview: false, rect: [320, 0, 1920, 1080]},
                {tag: "centring rounds", w: 1366, h: 768, homeview: false, rect: [1, 0, 1365, 768]},
                {tag: "below the classic minimum", w: 500, h: 300, homeview: false, rect: [0, 0, 640, 360]},
                {tag: "home view: free ratio", w: 1280, h: 1024, homeview: true, rect: [0, 0, 1280, 1024]},
                {tag: "home view: wide", w: 2560, h: 1080, homeview: true, rect: [0, 0, 2560, 1080]},
                {tag: "below the home-view minimum", w: 800, h: 600, homeview: true, rect: [0, 0, 900, 720]}
            ]
        }

        function test_sizing(data) {
            compare(rectOf(window.pageContainerGeometry(data.w, data.h, data.homeview)), data.rect)
        }

        function test_theContainerFollowsTheWindowAndTheView() {
            const container = findChild(window.contentItem, "pageContainer")
            window.height = 1024
            window.width = 1280
            tryCompare(container, "y", 152)
            compare(rectOf(container), [0, 152, 1280, 720])
            compare(window.surfaceY, window.y + 152)
            compare(window.surfaceHeight, 720)
            AppTestHooks.setHomeviewMode(true)
            tryVerify(function () { return container.height === 1024 })
            compare(rectOf(container), [0, 0, 1280, 1024])
            // The resizer follows the view's constraints along the window's edges.
            const resizer = findChild(window.contentItem, "windowResizer")
            compare(resizer.width, 1280)
            verify(!resizer.fixedWidthToHeightRatio)
            compare(resizer.minHeight, 720)
        }

        function picture(width, height, name) {
            window.width = width
            window.height = height
            window.framed = true
            verify(window.frame)
            AppTestHooks.connectDevice("Lab Processor", "Acme Audio")
            AppTestHooks.setCurrentProject("/tmp/Living room.kestroproject")
            for (const [pageName, standard] of [["SelectDevice", true], ["Measurement", true]]) {
                const page = createTemporaryObject(pageComponent, root, {objectName: pageName, title: pageName,
                                                                         showStandardInterface: standard})
                window.addPage(page, standard)
            }
            window.showPage("Measurement")
            const buttons = findChild(window.contentItem, "windowButtons")
            tryCompare(buttons, "visible", true)
            for (const name of ["minimiseButton", "maximiseButton", "closeButton"]) {
                const button = findChild(buttons, name)
                verify(button.visible)
                compare(button.width, window.movementBarHeight)
            }
            // At the container's top-right corner.
            const corner = buttons.mapToItem(window.contentItem, buttons.width, 0)
            const container = findChild(window.contentItem, "pageContainer")
            compare(corner.x, container.x + container.width)
            compare(corner.y, container.y)
            wait(200)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, name) !== "")
            AppTestHooks.setCurrentProject("")
            AppTestHooks.disconnectDevice()
        }

        function test_pictureClassic1600x900() {
            picture(1600, 900, "WindowFrame-classic-1600x900")
        }

        function test_pictureClassic1280x1024Letterboxed() {
            picture(1280, 1024, "WindowFrame-classic-1280x1024")
        }
    }
}
