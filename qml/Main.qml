import QtQuick
import QtQuick.Window
import App 1.0
import FocusManager 1.0
import Session 1.0
import Theme 1.0

Window {
    id: mainWindow
    title: "TamselKestro"
    width: 1600
    height: 900
    property string errorString: ""
    // The page shown in the page stack; null before the first page.
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    // The help panel's visibility.
    property bool helpVisible: false
    property bool lightboxMode: false
    readonly property real lightboxModeRightMargin: frame ? frame.lightboxCloseButton.width : 0
    // Where pages are placed: the lightbox frame in lightbox mode.
    readonly property Item surface: frame ? (lightboxMode ? frame.lightboxContainer
                                                          : frame.pageContainer)
                                          : null
    readonly property real surfaceWidth: surface ? surface.width : width
    readonly property real surfaceHeight: surface ? surface.height : height
    readonly property real surfaceX: (surface ? surface.x : 0) + x
    readonly property real surfaceY: (surface ? surface.y : 0) + y
    readonly property real contentWidth: frame ? surfaceWidth - frame.infoBarSlot.width
                                                 - frame.infoBarSlot.x
                                               : surfaceWidth
    readonly property real contentHeight: frame ? surfaceHeight - frame.navigationBar.height
                                                  - frame.navigationBar.y
                                                : surfaceHeight
    readonly property bool devAccess: Session.hasDebugDeveloperAccess
    // The bars, the help panel and the lightbox frame around the pages; made
    // when the program registers its pages, after the first frame.
    property bool framed: false
    readonly property Item frame: frameLoader.item
    color: osTheme === 1 ? "#1e1f22" : "#f4f4f4"

    signal closeRequested
    signal saveProjectAs(string file)
    signal saveProject
    signal saveAborted
    signal loadProjectRequested
    signal loadProject(string file)
    signal resumePreviousSession
    signal logIn
    signal logOut
    signal switchLanguage(string languageCode)
    signal switchRegion(int region)
    signal setActiveFilterSlot(int keyIndex)
    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)
    signal goToStartPage(bool homeview)
    signal closeLightboxMode

    function closeProgram() {
        closeRequested()
    }

    // The folder the project file dialogues open in.
    property string projectsFolder: ""
    function setProjectsFolder(folder) {
        projectsFolder = folder
    }

    // ---- Page stack ----

    function addPage(page, inNavigationBar) {
        framed = true
        pageStack.addPage(page, inNavigationBar)
    }
    function showPage(name) {
        framed = true
        pageStack.showPage(name)
    }
    function clear() {
        framed = true
        pageStack.clear()
    }
    function setLightboxMode(mode) {
        framed = true
        pageStack.setLightboxMode(mode)
    }

    QtObject {
        id: pageStack

        property var pages: []
        property var navigationBarPages: []
        property int currentPageIndex: -1

        readonly property Item pageContainer: frame ? frame.pageContainer : null
        readonly property Item infoBarSlot: frame ? frame.infoBarSlot : null
        readonly property Item navigationBar: frame ? frame.navigationBar : null
        readonly property Item menuRow: frame ? frame.menuRow : null
        readonly property Item lightboxContainer: frame ? frame.lightboxContainer : null
        readonly property Item lightboxFrame: frame ? frame.lightboxFrame : null

        function addPage(page, inNavigationBar) {
            if (!page || page.window === undefined)
                return
            page.window = mainWindow
            const info = page.interfaceInfo
            if (inNavigationBar) {
                const previous = navigationBarPages.length > 0
                               ? navigationBarPages[navigationBarPages.length - 1] : null
                if (previous && previous.interfaceInfo) {
                    previous.interfaceInfo.nextPage = page
                    info.prevPage = previous
                }
                navigationBarPages.push(page)
            }
            pages.push(page)
            page.visible = false
            page.parent = pageContainer
            if (info) {
                info.navigationBarX = Qt.binding(function () {
                    return navigationBar.x - page.x + info.navigationBarPointX
                })
                info.navigationHeaderZ = Qt.binding(function () { return navigationBar.z })
                info.infoBarZ = Qt.binding(function () { return infoBarSlot.z })
                info.menuRow = menuRow
                const placeholder = info.menuPlaceholder
                placeholder.x = Qt.binding(function () {
                    return menuRow.x - (infoBarSlot.x + infoBarSlot.width)
                })
                placeholder.y = Qt.binding(function () { return menuRow.y })
                placeholder.width = Qt.binding(function () { return menuRow.width })
                placeholder.height = Qt.binding(function () { return menuRow.height })
            }
            bindSize(page)
            page.pageAddedToView()
        }

        function bindSize(page) {
            page.width = Qt.binding(function () {
                return page.showStandardInterface === true ? mainWindow.contentWidth
                                                           : mainWindow.surfaceWidth
            })
            page.height = Qt.binding(function () {
                return page.showStandardInterface === true ? mainWindow.contentHeight
                                                           : mainWindow.surfaceHeight
            })
        }

        function showPage(name) {
            // A page deleted by the program leaves a null behind.
            const index = pages.findIndex(function (page) {
                return page && page.objectName === name
            })
            if (index < 0) {
                console.warn("No page named", name)
                return
            }
            const page = pages[index]
            page.transitionStarting(true)
            const previous = mainWindow.currentPage
            if (previous && previous !== page) {
                previous.transitionStarting(false)
                previous.visible = false
                previous.transitionFinished(false)
            }
            finalise(page)
            menuRow.visible = page.showMenu === true
            currentPageIndex = index
            mainWindow.currentPage = page
        }

        function finalise(page) {
            page.transitionFinished(true)
            place(page)
            page.visible = true
        }

        // Anchors the page in its container and shows or hides the bars it needs.
        function place(page) {
            page.anchors.fill = undefined
            page.anchors.centerIn = undefined
            page.anchors.left = undefined
            page.anchors.right = undefined
            page.anchors.top = undefined
            page.anchors.bottom = undefined
            const inLightbox = page.parent === lightboxContainer
            const standard = page.showStandardInterface === true && !inLightbox
            // Bound, not set: the sizes change with the window.
            if (standard) {
                infoBarSlot.x = 0
                navigationBar.y = Qt.binding(function () { return Theme.gutter })
            } else {
                infoBarSlot.x = Qt.binding(function () { return -infoBarSlot.width })
                navigationBar.y = Qt.binding(function () { return -navigationBar.height })
            }
            infoBarSlot.Accessible.ignored = !standard
            navigationBar.Accessible.ignored = !standard
            if (inLightbox) {
                page.anchors.fill = lightboxContainer
            } else {
                page.anchors.left = infoBarSlot.right
                page.anchors.top = standard ? navigationBar.bottom : pageContainer.top
                bindSize(page)
            }
            lightboxFrame.visible = inLightbox
        }

        function clear() {
            navigationBar.clear()
            for (const page of navigationBarPages) {
                if (!page || !page.interfaceInfo)
                    continue
                page.interfaceInfo.prevPage = null
                page.interfaceInfo.nextPage = null
            }
            pages = []
            navigationBarPages = []
        }

        function setLightboxMode(mode) {
            if (mode === mainWindow.lightboxMode)
                return
            for (const page of pages) {
                if (!page || !page.anchors)
                    continue
                page.anchors.fill = undefined
                page.anchors.left = undefined
                page.anchors.top = undefined
                page.parent = mode ? lightboxContainer : pageContainer
            }
            mainWindow.lightboxMode = mode
            // The page on show stays on show, now in its new place.
            if (mainWindow.currentPage)
                place(mainWindow.currentPage)
        }
    }

    // Where components park items they do not want to show.
    Item {
        id: hiddenParent
        visible: false
    }

    Loader {
        id: frameLoader
        anchors.fill: parent
    }
    onFramedChanged: {
        if (framed && !frameLoader.item)
            frameLoader.setSource("qrc:/qml/framework/PageFrame.qml", {mainWindow: mainWindow})
    }

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
    }
}
