import QtQuick
import QtQml
import QtQuick.Window
import Account 1.0
import App 1.0
import Device 1.0
import Session 1.0
import SoundscapeControl 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "../components"
import "../views"
import "../views/homeview/components"
import "../views/homeview/support"
import "../views/homeview/widgets"

// What the main window puts around its pages, from back to front: the logo,
// the window buttons and project name, the log-in status, the info bar, the
// about overlay, the help panel, the menu row, the home-view menu bar, the
// navigation bar, the window mover, the lightbox frame and the
// home-view dialogues. The window loads it once the first frame is on screen.
Item {
    id: frameRoot

    required property Window mainWindow

    property alias pageContainer: pageContainer
    property alias infoBarSlot: infoBarSlot
    property alias infoBar: infoBar
    property alias navigationBar: navigationBar
    property alias menuRow: menuRow
    property alias mainMenu: mainMenu
    property alias helpButton: helpButton
    property alias helpPanel: helpPanel
    property alias homeviewMenuBar: homeviewMenuBar
    property alias lightboxContainer: lightboxContainer
    property alias lightboxFrame: lightboxFrame
    property alias lightboxCloseButton: lightboxCloseButton
    property alias lightboxTitle: lightboxTitle
    property alias commands: commands
    property alias newRoomDialogue: newRoomDialogue
    property alias newSoundscapeDialogue: newSoundscapeDialogue
    property alias exportSoundscapeDialogue: exportSoundscapeDialogue
    property alias renameSoundscapeDialogue: renameSoundscapeDialogue
    property alias renameRoomDialogue: renameRoomDialogue
    property alias accessibilityDialogue: accessibilityDialogue
    property alias aboutDialogue: aboutDialogue
    property bool aboutVisible: false

    readonly property bool homeview: Session.homeviewModeActive
    readonly property bool filterInteractionOk: Device.connected && !Device.measurementMode
    readonly property Item page: mainWindow.currentPage
    readonly property bool standardPage: page !== null && page.showStandardInterface === true
    readonly property bool busy: Session.measuring || Session.isExporting
                                 || (page !== null && page.calculating === true)

    WindowCommands {
        id: commands
        mainWindow: frameRoot.mainWindow
    }

    // The main menu follows the page, the login and the access; the window
    // has nothing to refresh before the frame is made.
    Connections {
        target: frameRoot.mainWindow
        function onCurrentPageChanged() { frameRoot.mainWindow.refreshMainMenu() }
        function onLogIn() { frameRoot.mainWindow.refreshMainMenu() }
        function onLogOut() { frameRoot.mainWindow.refreshMainMenu() }
        function onDevAccessChanged() { frameRoot.mainWindow.refreshMainMenu() }
    }

    // The window's content is the window for assistive technology; set with
    // the frame so that the first frame does not wait for it.
    Component.onCompleted: {
        mainWindow.contentItem.Accessible.role = Accessible.Window
        mainWindow.contentItem.Accessible.name = Qt.binding(function () { return mainWindow.title })
    }

    function startRename(place, uuid) {
        place.uuid = uuid
        place.start()
    }

    Item {
        id: pageContainer
        anchors.fill: parent

        // The application's background: the window's own colour is the
        // translucent desktop overlay.
        Rectangle {
            anchors.fill: parent
            color: Theme.application.bg
        }

        // The maker's glyph behind the pages.
        Image {
            id: logo
            readonly property real areaX: infoBarSlot.x + infoBarSlot.width
            height: 0.95 * pageContainer.height
            width: height
            x: areaX + (pageContainer.width - areaX - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(width, height)
            asynchronous: true
            opacity: Theme.application.bgLogoOpacity
            source: "image://adjust/overlayColour(tamsel-logo-glyph.svg,"
                    + encodeURIComponent(String(Theme.application.conform)) + ")"
        }

        // The frameless window's own buttons and the loaded project's name.
        WindowButtons {
            id: windowButtons
            objectName: "windowButtons"
            z: 102
            visible: !frameRoot.homeview && !mainWindow.platform_osx
            anchors.right: parent.right
            anchors.top: parent.top
        }

        Text {
            objectName: "projectName"
            visible: windowButtons.visible
            anchors.right: windowButtons.left
            anchors.rightMargin: 2 * Theme.gutter
            anchors.verticalCenter: windowButtons.verticalCenter
            width: Math.max(0, windowButtons.x - infoBarSlot.x - infoBarSlot.width - 4 * Theme.gutter)
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideMiddle
            // A file's name, shown as it is spelled.
            textFormat: Text.PlainText
            text: Session.currentlyLoadedProjectName
            font.pixelSize: Theme.textSize.small
            font.bold: true
            color: Theme.application.text
        }

        // The log-in status beside pages without the bars.
        Text {
            id: loginStatus
            objectName: "loginStatus"
            readonly property string status: Session.loggedIn
                ? mainWindow.dt(qsTr("Logged in as %1")).arg(Session.userEmail !== "" ? Session.userEmail
                                                                                      : mainWindow.dt(qsTr("anonymous user")))
                : mainWindow.dt(qsTr("Not logged in"))
            z: 10000
            visible: frameRoot.page !== null && !frameRoot.standardPage && !frameRoot.homeview
            x: Theme.gutter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gutter
            textFormat: Text.PlainText
            text: status
            font.pixelSize: Theme.textSize.small
            color: Theme.application.text
            opacity: loginHover.hovered ? 1 : 0.5
            HoverHandler { id: loginHover }
        }

        // The same status next to the info bar while the bar's own is hovered.
        Rectangle {
            z: 10000
            visible: infoBar.loginStatusHovered === true
            x: infoBarSlot.x + infoBarSlot.width + Theme.gutter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gutter
            width: hoveredStatus.implicitWidth + 2 * Theme.gutter
            height: hoveredStatus.implicitHeight + Theme.gutter
            color: Theme.application.bg
            border.color: Theme.application.text
            border.width: 1
            radius: Theme.gutter / 2
            Text {
                id: hoveredStatus
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: loginStatus.status
                font.pixelSize: Theme.textSize.small
                color: Theme.application.text
            }
        }

        Item {
            id: infoBarSlot
            objectName: "infoBarSlot"
            readonly property bool expanded: infoBar.expanded
            readonly property real collapsedWidth: infoBar.filterHeaderHeight
            z: 100
            x: -width
            width: expanded ? 0.17 * pageContainer.width : collapsedWidth
            height: pageContainer.height
            Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

            InfoBar {
                id: infoBar
                objectName: "InfoBar"
                window: mainWindow
                anchors.fill: parent
                enabled: infoBarSlot.x >= 0 && mainWindow.mouseOverEnabled
                expanded: true
                filterPanelDisabled: !mainWindow.filterInteractionOk
            }

            // Expands and collapses the bar.
            Rectangle {
                objectName: "infoBarHandle"
                z: 202
                anchors.right: parent.right
                width: Theme.gutter
                height: parent.height
                color: handleMouse.containsMouse ? Theme.application.windowDragHandle : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: mainWindow.dt(qsTr("Expand or collapse the filter slots"))
                MouseArea {
                    id: handleMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.SizeHorCursor
                    onClicked: infoBar.expanded = !infoBar.expanded
                }
            }
        }

        // The about overlay; a click anywhere closes it.
        Rectangle {
            id: aboutOverlay
            objectName: "aboutOverlay"
            z: 110
            anchors.fill: parent
            visible: frameRoot.aboutVisible
            color: Qt.rgba(0, 0, 0, 0.6)
            MouseArea {
                anchors.fill: parent
                onClicked: frameRoot.aboutVisible = false
            }
            AboutDialogue {
                id: aboutDialogue
                objectName: "aboutDialogue"
                anchors.centerIn: parent
                width: pageContainer.width / 2
                height: pageContainer.height / 2
            }
        }

        // Shows where the window can be dragged.
        Rectangle {
            z: 99
            visible: !mainWindow.platform_osx && moverHover.hovered
            x: navigationBar.x
            width: pageContainer.width - x
            height: mainWindow.movementBarHeight
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.application.windowDragHandle }
            }
        }

        // The current page's help; a press outside it or its close glyph
        // closes it, as the help button does.
        InfoPanel {
            id: helpPanel
            objectName: "helpPanel"
            z: 101
            width: 0.6 * pageContainer.width
            height: 0.65 * pageContainer.height
            x: infoBarSlot.x + infoBarSlot.width + (mainWindow.contentWidth - width) / 2
            y: navigationBar.y + navigationBar.height + (mainWindow.contentHeight - height) / 2
            titleText: frameRoot.page && frameRoot.page.helpTitle ? frameRoot.page.helpTitle : ""
            contentText: frameRoot.page && frameRoot.page.helpContent ? frameRoot.page.helpContent : ""
            ignoreItems: [helpButton]
            onClosed: mainWindow.helpVisible = false
            Component.onCompleted: visible = mainWindow.helpVisible
        }

        // Grows from the help button into the panel and back.
        Rectangle {
            id: ghost
            z: 101
            visible: ghostAnimation.running
            color: "transparent"
            border.width: 2
            border.color: Theme.application.strong
            radius: Theme.gutter

            ParallelAnimation {
                id: ghostAnimation
                property rect from
                property rect to
                // The panel shows once the ghost has arrived.
                onFinished: helpPanel.visible = mainWindow.helpVisible
                NumberAnimation { target: ghost; property: "x"; from: ghostAnimation.from.x; to: ghostAnimation.to.x; duration: 200 }
                NumberAnimation { target: ghost; property: "y"; from: ghostAnimation.from.y; to: ghostAnimation.to.y; duration: 200 }
                NumberAnimation { target: ghost; property: "width"; from: ghostAnimation.from.width; to: ghostAnimation.to.width; duration: 200 }
                NumberAnimation { target: ghost; property: "height"; from: ghostAnimation.from.height; to: ghostAnimation.to.height; duration: 200 }
            }
        }

        Connections {
            target: mainWindow
            function onHelpVisibleChanged() {
                const button = helpButton.mapToItem(pageContainer, 0, 0)
                const buttonRect = Qt.rect(button.x, button.y, helpButton.width, helpButton.height)
                const panelRect = Qt.rect(helpPanel.x, helpPanel.y, helpPanel.width, helpPanel.height)
                ghostAnimation.from = mainWindow.helpVisible ? buttonRect : panelRect
                ghostAnimation.to = mainWindow.helpVisible ? panelRect : buttonRect
                helpPanel.visible = false
                ghostAnimation.restart()
            }
        }

        // The main menu and the help button.
        Row {
            id: menuRow
            objectName: "menuRow"
            z: 101
            x: infoBarSlot.x + infoBarSlot.width + Theme.gutter
            y: 0.02 * pageContainer.height
            spacing: Theme.gutter
            visible: false

            Menu {
                id: menuButton
                objectName: "menuButton"
                anchors.verticalCenter: parent.verticalCenter
                text: mainWindow.dt(qsTr("Menu"))
                popup: mainMenu
                onAboutToOpen: {
                    mainWindow.logInteraction("Main menu")
                    mainMenu.rebuild()
                }
            }

            Rectangle {
                id: helpButton
                objectName: "helpButton"
                width: 3 * Theme.gutter
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.application.text
                Accessible.role: Accessible.Button
                Accessible.name: mainWindow.dt(qsTr("Help"))

                Text {
                    anchors.centerIn: parent
                    text: "?"
                    font.pixelSize: 1.8 * Theme.gutter
                    color: parent.border.color
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        mainWindow.logInteraction("Help")
                        mainWindow.helpVisible = !mainWindow.helpVisible
                    }
                }
            }
        }

        MainMenu {
            id: mainMenu
            objectName: "mainMenu"
            mainWindow: frameRoot.mainWindow
            showAbout: function () { frameRoot.aboutVisible = true }
            showAccessibility: function () { accessibilityDialogue.visible = true }
        }

        // The home view's tabs and widgets.
        Rectangle {
            id: homeviewMenuBar
            objectName: "homeviewMenuBar"
            z: 101
            visible: frameRoot.homeview && !mainWindow.lightboxMode
            width: pageContainer.width
            height: mainWindow.movementBarHeight + Theme.gutter
            color: Theme.application.bg

            readonly property var tabs: [
                {name: "Home", label: mainWindow.dt(qsTr("Home")), page: "homeview/Homeview"},
                {name: "Soundscapes", label: mainWindow.dt(qsTr("Soundscapes")), page: "homeview/SoundscapeEditor"},
                {name: "Rooms", label: mainWindow.dt(qsTr("Rooms")), page: "homeview/Environment"},
                {name: "Designsystem", label: mainWindow.dt(qsTr("Designsystem")), page: "homeview/DesignsystemDebug"}
            ]

            Row {
                x: 2 * Theme.gutter
                height: parent.height
                spacing: Theme.gutter
                Repeater {
                    model: homeviewMenuBar.tabs
                    HomeviewMenuButton {
                        objectName: "tab/" + modelData.name
                        pageId: modelData.page
                        selected: mainWindow.currentPageId === modelData.page
                        visible: modelData.name !== "Designsystem" || (selected && mainWindow.devAccess)
                        height: parent.height
                        text: modelData.label
                        onClicked: App.navigateTo(pageId)
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: homeviewMenuBar.homeviewWindowButtonsWidth + Theme.gutter
                height: parent.height
                spacing: Theme.gutter

                HomeviewSettingsWidget {
                    objectName: "settingsWidget"
                    anchors.verticalCenter: parent.verticalCenter
                    menuParent: pageContainer
                    onAccessibility: mainMenu.showAccessibility()
                    onClassicView: mainWindow.goToStartPage(false)
                    onAbout: frameRoot.aboutVisible = true
                    onLanguageRequested: (language) => mainWindow.switchLanguage(language)
                    onServerSelected: (region) => mainWindow.switchRegion(region)
                }
                HomeviewAccountWidget {
                    objectName: "accountWidget"
                    anchors.verticalCenter: parent.verticalCenter
                    menuParent: pageContainer
                    onLogIn: mainWindow.logIn()
                    onLogOut: mainWindow.logOut()
                }
                HomeviewHelpWidget {
                    objectName: "helpWidget"
                    anchors.verticalCenter: parent.verticalCenter
                    menuParent: pageContainer
                }
            }
            // The window buttons of the home view sit in the main window, above dialogues.
            readonly property real homeviewWindowButtonsWidth: 3 * mainWindow.movementBarHeight
        }

        Navigation {
            id: navigationBar
            objectName: "Navigation"
            window: mainWindow
            z: 10
            x: mainWindow.lightboxMode ? 0 : menuRow.x + (menuRow.visible ? menuRow.width + Theme.gutter : 0)
            y: -height
            width: pageContainer.width - x - 2 * Theme.gutter
            height: 8 * Theme.gutter
            textSizer: frameTextSizer
        }

        // Fits rows of texts into a width, shrinking their font when two
        // lines each are not enough: the navigation bar's titles.
        TextSizer {
            id: frameTextSizer
            objectName: "textSizer"
        }

        // Drags the window by its movement bar.
        WindowMover {
            objectName: "windowMover"
            z: 100
            width: pageContainer.width
            height: mainWindow.movementBarHeight
            visible: !mainWindow.platform_osx
            HoverHandler { id: moverHover }
        }
    }

    // A classic page framed over the home view.
    Rectangle {
        id: lightboxFrame
        objectName: "lightboxFrame"
        anchors.fill: parent
        visible: false
        color: Theme.components.overlay.bg

        MouseArea {
            anchors.fill: parent
        }

        Text {
            id: lightboxTitle
            objectName: "lightboxTitle"
            readonly property var room: Account.activeRoom
            readonly property var soundscape: Session.calibrationSoundscapeUuid !== ""
                                              ? Account.soundscapeMap[Session.calibrationSoundscapeUuid] : undefined
            function field(object, key) {
                return object && object[key] !== undefined ? String(object[key]) : ""
            }
            // Without an active room there is nothing to name.
            visible: frameRoot.homeview && field(room, "name") !== ""
            anchors.bottom: lightboxBackground.top
            anchors.bottomMargin: Theme.gutter
            anchors.left: lightboxBackground.left
            // Names of a room, a device and a soundscape, as they are spelled.
            textFormat: Text.PlainText
            text: "%1 - %2 - %3".arg(field(room, "name")).arg(field(room, "deviceName"))
                                 .arg(field(soundscape, "name"))
            font.pixelSize: Theme.textSize.header
            color: Theme.components.overlay.text
        }

        Rectangle {
            id: lightboxBackground
            anchors.centerIn: parent
            width: Math.min(0.8 * parent.width, 0.8 * parent.height * 16 / 9)
            height: width * 9 / 16
            color: Theme.application.bg
            border.width: 1
            border.color: Theme.application.windowDragHandle

            Item {
                id: lightboxContainer
                anchors.fill: parent
                anchors.margins: 1
                clip: true
            }

            Rectangle {
                id: lightboxCloseButton
                objectName: "lightboxCloseButton"
                anchors.top: parent.top
                anchors.right: parent.right
                width: 0.03 * Math.min(Screen.width, Screen.height)
                height: 0.02 * Math.min(Screen.width, Screen.height)
                visible: !frameRoot.busy
                color: closeMouse.containsMouse ? Theme.components.titlebar.close.hovered.bg : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: mainWindow.dt(qsTr("Close"))

                Text {
                    anchors.centerIn: parent
                    text: "✕"
                    font.pixelSize: parent.height
                    color: Theme.application.text
                }
                MouseArea {
                    id: closeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: mainWindow.closeLightboxMode()
                }
            }
        }
    }

    // The debug grid of the home-view themes.
    Loader {
        anchors.fill: parent
        objectName: "debugGrid"
        active: App.debug.showDebugGrid && App.themeInstance !== null
                && String(App.themeInstance.themeName).startsWith("HV")
        sourceComponent: Canvas {
            readonly property real columnWidth: Theme.grid ? Theme.grid.gridColWidth : 0
            readonly property real rowHeight: Theme.grid ? Theme.grid.gridRowHeight : 0
            opacity: 0.1
            onColumnWidthChanged: requestPaint()
            onRowHeightChanged: requestPaint()
            onPaint: {
                const c = getContext("2d")
                c.reset()
                if (columnWidth <= 0 || rowHeight <= 0)
                    return
                for (let y = 0, row = 0; y < height; y += rowHeight, ++row) {
                    for (let x = 0, column = 0; x < width; x += columnWidth, ++column) {
                        c.fillStyle = (row + column) % 2 === 0 ? "black" : "white"
                        c.fillRect(x, y, columnWidth, rowHeight)
                    }
                }
            }
        }
    }

    // The home-view dialogues.
    NewEnvironmentDialogue {
        id: newRoomDialogue
        objectName: "homeview/support/NewEnvironmentDialogue"
        window: mainWindow
        z: 110
    }

    // Hidden until chosen from a menu; the window passes its choices on.
    AccessibilityDialogue {
        id: accessibilityDialogue
        objectName: "accessibilityDialogue"
        z: 120
        mainWindow: frameRoot.mainWindow
        onColourAtomsChanged: (r, g, b) => frameRoot.mainWindow.colourAtomsChanged(r, g, b)
        onColourblindOptionChanged: (newValue) => frameRoot.mainWindow.colourblindOptionChanged(newValue)
    }

    NewSoundscapeDialogue {
        id: newSoundscapeDialogue
        objectName: "newSoundscapeDialogue"
        z: 110
    }
    ExportSoundscapeDialogue {
        id: exportSoundscapeDialogue
        objectName: "exportSoundscapeDialogue"
        z: 110
    }
    RenameDialogue {
        id: renameSoundscapeDialogue
        objectName: "renameSoundscapeDialogue"
        z: 110
    }
    RenameDialogue {
        id: renameRoomDialogue
        objectName: "renameRoomDialogue"
        room: true
        z: 110
    }

    // An export of a soundscape shows its dialogue while it runs.
    Connections {
        target: SoundscapeControl
        function onStatusChanged() {
            if (SoundscapeControl.status === SoundscapeControlStatus.Running
                    && SoundscapeControl.task === SoundscapeControlTask.Export)
                exportSoundscapeDialogue.start()
            else if (SoundscapeControl.status === SoundscapeControlStatus.Idle)
                exportSoundscapeDialogue.close()
        }
    }
}
