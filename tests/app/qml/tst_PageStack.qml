import QtQuick
import QtTest
import TestSupport 1.0
import Theme 1.0
import "qrc:/qml/components"

// The main window's page stack: pages handed to it, their neighbours in the
// workflow, and where a shown page sits in and out of the lightbox.
Item {
    id: root

    Component {
        id: pageComponent

        PageTemplate {
            id: page
            property var hooks: []
            function transitionStarting(entering) { hooks.push("starting " + entering) }
            function transitionFinished(entering) { hooks.push("finished " + entering) }
            function pageAddedToView() { hooks.push("added") }

            Text {
                anchors.centerIn: parent
                font.pixelSize: 40
                text: page.title
            }
        }
    }
    Component {
        id: plainComponent
        Item {}
    }

    TestCase {
        id: testCase
        name: "PageStack"

        property var window: null

        function init() {
            const component = Qt.createComponent("qrc:/qml/Main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null, {width: 1600, height: 900, visible: true})
            verify(window !== null)
            // The content takes the window's size once the window is shown.
            tryCompare(window.contentItem, "width", 1600)
        }

        function cleanup() {
            window.destroy()
            window = null
        }

        function makePage(name, standard) {
            return createTemporaryObject(pageComponent, root,
                                         {objectName: name, title: name,
                                          showStandardInterface: standard})
        }

        function named(name) {
            return findChild(window.contentItem, name)
        }

        function test_neighboursAreLinkedOnlyAmongNavigationBarPages() {
            const login = makePage("UserLogin", false)
            const device = makePage("SelectDevice", true)
            const microphone = makePage("RecordingDevice", true)
            const home = makePage("homeview/Homeview", false)
            const levels = makePage("VolumeCalibration", true)
            window.addPage(login, false)
            window.addPage(device, true)
            window.addPage(microphone, true)
            window.addPage(home, false)
            window.addPage(levels, true)

            compare(device.interfaceInfo.prevPage, null)
            compare(device.interfaceInfo.nextPage, microphone)
            compare(microphone.interfaceInfo.prevPage, device)
            compare(microphone.interfaceInfo.nextPage, levels)
            compare(levels.interfaceInfo.prevPage, microphone)
            compare(levels.interfaceInfo.nextPage, null)
            for (const alone of [login, home]) {
                compare(alone.interfaceInfo.prevPage, null)
                compare(alone.interfaceInfo.nextPage, null)
            }
            for (const page of [login, device, microphone, home, levels]) {
                compare(page.window, window)
                verify(!page.visible)
                compare(page.hooks, ["added"])
            }

            // Clearing forgets the links and the pages.
            window.clear()
            compare(microphone.interfaceInfo.prevPage, null)
            compare(microphone.interfaceInfo.nextPage, null)
            ignoreWarning("No page named SelectDevice")
            window.showPage("SelectDevice")
            compare(window.currentPage, null)
        }

        function test_anItemWithoutAWindowIsNotAPage() {
            const plain = createTemporaryObject(plainComponent, root, {objectName: "Plain"})
            window.addPage(plain, true)
            compare(plain.parent, root)
            ignoreWarning("No page named Plain")
            window.showPage("Plain")
            compare(window.currentPageId, "")
        }

        function test_aShownPageSitsBesideTheBarsItNeeds() {
            const login = makePage("UserLogin", false)
            const device = makePage("SelectDevice", true)
            window.addPage(login, false)
            window.addPage(device, true)
            const infoBar = named("InfoBar")
            const navigation = named("Navigation")

            window.showPage("SelectDevice")
            compare(window.currentPageId, "SelectDevice")
            verify(device.visible)
            compare(device.hooks, ["added", "starting true", "finished true"])
            const infoBarWidth = 0.17 * 1600
            compare(device.x, infoBarWidth)
            // The navigation bar sits one gutter below the window's movement bar.
            const barTop = window.movementBarHeight + Theme.gutter
            compare(device.y, barTop + navigation.height)
            compare(device.width, 1600 - infoBarWidth)
            compare(device.height, 900 - barTop - navigation.height)
            compare(infoBar.parent.x, 0)
            compare(navigation.y, barTop)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "PageStack-standard") !== "")

            // A page without the standard interface fills the window and
            // moves both bars out of view.
            window.showPage("UserLogin")
            verify(!device.visible)
            compare(device.hooks.slice(3), ["starting false", "finished false"])
            verify(login.visible)
            compare(Qt.rect(login.x, login.y, login.width, login.height), Qt.rect(0, 0, 1600, 900))
            compare(infoBar.parent.x, -infoBarWidth)
            compare(navigation.y, -navigation.height)
            compare(window.currentPage, login)
        }

        function test_inTheLightboxThePageFillsTheFrameWithoutBars() {
            const device = makePage("SelectDevice", true)
            const measurement = makePage("Measurement", true)
            window.addPage(device, true)
            window.addPage(measurement, true)
            window.showPage("SelectDevice")

            window.setLightboxMode(true)
            verify(window.lightboxMode)
            window.showPage("Measurement")
            const frame = measurement.parent
            compare(device.parent, frame)
            compare(window.surface, frame)
            compare(measurement.width, frame.width)
            compare(measurement.height, frame.height)
            verify(frame.width < 1600 && frame.width > 0)
            compare(named("Navigation").y, -named("Navigation").height)
            verify(window.lightboxModeRightMargin > 0)
            waitForRendering(window.contentItem)
            verify(TestSupport.grabToArtefact(window, "PageStack-lightbox") !== "")

            // Setting the same mode again changes nothing.
            window.setLightboxMode(true)
            compare(measurement.parent, frame)

            // Back out: the page on show takes its place beside the bars again.
            window.setLightboxMode(false)
            verify(!window.lightboxMode)
            verify(measurement.parent !== frame)
            compare(device.parent, measurement.parent)
            compare(measurement.x, 0.17 * 1600)
            compare(named("Navigation").y, window.movementBarHeight + Theme.gutter)
        }
    }
}
