import QtQuick
import QtQuick.Window
import App 1.0
import FocusManager 1.0
import Session 1.0
import Theme 1.0
import "views"
import "views/homeview/support"

Window {
    id: mainWindow
    title: "TamselKestro"
    width: 1600
    height: 900
    property string errorString: ""
    // The page shown in the page stack; null before the first page.
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    property alias helpVisible: helpPanel.visible
    property bool lightboxMode: false
    readonly property real lightboxModeRightMargin: lightboxCloseButton.width
    // Where pages are placed: the lightbox frame in lightbox mode.
    readonly property Item surface: lightboxMode ? lightboxContainer : pageContainer
    readonly property real surfaceWidth: surface.width
    readonly property real surfaceHeight: surface.height
    readonly property real surfaceX: surface.x + x
    readonly property real surfaceY: surface.y + y
    readonly property real contentWidth: surfaceWidth - infoBarSlot.width - infoBarSlot.x
    readonly property real contentHeight: surfaceHeight - navigationBar.height - navigationBar.y
    readonly property bool devAccess: Session.hasDebugDeveloperAccess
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
        pageStack.addPage(page, inNavigationBar)
    }
    function showPage(name) {
        pageStack.showPage(name)
    }
    function clear() {
        pageStack.clear()
    }
    function setLightboxMode(mode) {
        pageStack.setLightboxMode(mode)
    }

    QtObject {
        id: pageStack

        property var pages: []
        property var navigationBarPages: []
        property int currentPageIndex: -1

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

    Item {
        id: pageContainer
        anchors.fill: parent

        Item {
            id: infoBarSlot
            z: 100
            x: -width
            width: 0.17 * pageContainer.width
            height: pageContainer.height

            InfoBar {
                objectName: "InfoBar"
                window: mainWindow
                anchors.fill: parent
                enabled: infoBarSlot.x >= 0
            }
        }

        Navigation {
            id: navigationBar
            objectName: "Navigation"
            window: mainWindow
            z: 10
            x: infoBarSlot.x + infoBarSlot.width
            y: -height
            width: pageContainer.width - x - menuRow.width - 2 * Theme.gutter
            height: 8 * Theme.gutter
        }

        Row {
            id: menuRow
            z: 101
            anchors.right: parent.right
            anchors.rightMargin: Theme.gutter
            y: 0.02 * pageContainer.height
            visible: false

            Rectangle {
                id: helpButton
                width: 3 * Theme.gutter
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: osTheme === 1 ? "#e8e8e8" : "#202020"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Help")

                Text {
                    anchors.centerIn: parent
                    text: "?"
                    font.pixelSize: 1.8 * Theme.gutter
                    color: parent.border.color
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: helpPanel.visible = !helpPanel.visible
                }
            }
        }

        // The current page's help.
        Rectangle {
            id: helpPanel
            z: 101
            visible: false
            width: 0.6 * pageContainer.width
            height: 0.65 * pageContainer.height
            x: infoBarSlot.x + infoBarSlot.width + (mainWindow.contentWidth - width) / 2
            y: navigationBar.y + navigationBar.height + (mainWindow.contentHeight - height) / 2
            radius: Theme.gutter
            color: osTheme === 1 ? "#2b2d31" : "#ffffff"
            border.width: 1
            border.color: osTheme === 1 ? "#4a4c52" : "#c0c0c0"

            Column {
                anchors.fill: parent
                anchors.margins: 2 * Theme.gutter
                spacing: Theme.gutter

                Text {
                    width: parent.width
                    text: mainWindow.currentPage && mainWindow.currentPage.helpTitle
                          ? mainWindow.currentPage.helpTitle : ""
                    font.pixelSize: 2.4 * Theme.gutter
                    font.bold: true
                    wrapMode: Text.Wrap
                    color: osTheme === 1 ? "#e8e8e8" : "#202020"
                }
                Text {
                    width: parent.width
                    text: mainWindow.currentPage && mainWindow.currentPage.helpContent
                          ? mainWindow.currentPage.helpContent : ""
                    textFormat: Text.RichText
                    font.pixelSize: 1.6 * Theme.gutter
                    wrapMode: Text.Wrap
                    color: osTheme === 1 ? "#c8c8c8" : "#404040"
                }
            }

            Text {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.gutter
                text: "✕"
                font.pixelSize: 2 * Theme.gutter
                color: osTheme === 1 ? "#e8e8e8" : "#202020"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close help")

                MouseArea {
                    anchors.fill: parent
                    onClicked: helpPanel.visible = false
                }
            }
        }
    }

    // A classic page framed over the home view.
    Rectangle {
        id: lightboxFrame
        anchors.fill: parent
        visible: false
        color: "#99000000"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: lightboxBackground
            anchors.centerIn: parent
            width: Math.min(0.8 * parent.width, 0.8 * parent.height * 16 / 9)
            height: width * 9 / 16
            color: mainWindow.color
            border.width: 1
            border.color: osTheme === 1 ? "#4a4c52" : "#c0c0c0"

            Item {
                id: lightboxContainer
                anchors.fill: parent
                anchors.margins: 1
                clip: true
            }

            Rectangle {
                id: lightboxCloseButton
                anchors.top: parent.top
                anchors.right: parent.right
                width: 0.03 * Math.min(Screen.width, Screen.height)
                height: 0.02 * Math.min(Screen.width, Screen.height)
                color: "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")

                Text {
                    anchors.centerIn: parent
                    text: "✕"
                    font.pixelSize: parent.height
                    color: osTheme === 1 ? "#e8e8e8" : "#202020"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: mainWindow.closeLightboxMode()
                }
            }
        }
    }

    NewEnvironmentDialogue {
        objectName: "homeview/support/NewEnvironmentDialogue"
        window: mainWindow
    }

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
    }
}
