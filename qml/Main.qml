import QtQuick
import Account 1.0
import App 1.0
import Session 1.0
import TamselTypes 1.0
import Translation 1.0
import "themes/WindowOverlay.js" as WindowOverlay

// A plain window rather than the controls' application window: that one
// loads the controls' style before the first frame, which shows none of it.
// Menus and popups of the controls work in either.
Window {
    id: mainWindow
    title: dt(qsTr("Tamsel Kestro"))
    x: 0
    y: 0
    width: 1600
    height: 900
    // Shown by the program once the geometry is restored.
    visible: false
    // Elsewhere than on macOS Qt.Window | Qt.FramelessWindowHint |
    // Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint, as a number:
    // the first name looked up in Qt makes a copy of its whole enumeration
    // table, which would hold up the first frame by milliseconds.
    flags: platform_osx ? (Qt.Window | Qt.WindowFullscreenButtonHint) : 0xc801
    readonly property bool platform_osx: Qt.platform.os === "osx" || Qt.platform.os === "macos"
    readonly property bool platform_windows: Qt.platform.os === "windows"
    // False while the about overlay or a page's own overlay (a running
    // measurement) is open.
    readonly property bool mouseOverEnabled: !(frame && frame.aboutVisible) && !pageOverlayShown
    property bool pageOverlayShown: false
    // The debug panel (F2).
    property bool debugPanelVisible: false
    // The device may take filter-slot commands; the frame follows the device.
    readonly property bool filterInteractionOk: frame ? frame.filterInteractionOk : false
    readonly property real movementBarHeight: 0.045 * surfaceHeight
    property string errorString: ""
    // The page shown in the page stack; null before the first page.
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    // What covers the pages: an OverlayType, 0 for none. Compared as a number
    // here, as the first frame needs nothing else of the enumerations.
    property int overlayType: 0
    property bool lightboxMode: false
    // The help panel's visibility.
    property bool helpVisible: false
    readonly property real lightboxModeRightMargin: frame ? frame.lightboxCloseButton.width : 0
    // Where pages are placed: the lightbox frame in lightbox mode.
    readonly property Item surface: frame ? (lightboxMode ? frame.lightboxContainer
                                                          : frame.pageContainer)
                                          : pageContainer
    readonly property real surfaceWidth: surface.width
    readonly property real surfaceHeight: surface.height
    // Where the surface sits in the window; follows the sizes that move it.
    readonly property point surfaceOrigin: {
        pageContainer.x; pageContainer.y; surfaceWidth; surfaceHeight; lightboxMode
        return surface.mapToItem(contentItem, 0, 0)
    }
    readonly property real surfaceX: surfaceOrigin.x + x
    readonly property real surfaceY: surfaceOrigin.y + y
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
    property var destroyQueue: []
    // Until a theme is applied, the colour the theme will give the window.
    color: themeSwitch ? themeSwitch.windowColour : WindowOverlay.colour(themeIsDark(themeToApply()))

    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)
    signal closeRequested
    signal windowPropertiesChanged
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
    signal goToStartPage(bool homeview)
    signal closeLightboxMode

    function closeProgram() {
        closeRequested()
    }

    function dt(text) {
        return Translation.dt(text)
    }

    // Every close goes through the program.
    onClosing: (close) => {
        close.accepted = false
        closeRequested()
    }
    onXChanged: windowPropertiesChanged()
    onYChanged: windowPropertiesChanged()
    onWidthChanged: windowPropertiesChanged()
    onHeightChanged: windowPropertiesChanged()
    onVisibilityChanged: windowPropertiesChanged()

    // The folder the project file dialogues open in.
    property string projectsFolder: ""
    function setProjectsFolder(folder) {
        projectsFolder = folder
    }

    // ---- Page stack and messages ----

    // What the window does beyond its first frame, made on first use: the
    // first frame needs none of it.
    property QtObject actions: null

    function windowActions() {
        if (!actions) {
            ensureThemed()
            actions = Qt.createComponent("framework/MainWindowActions.qml").createObject(mainWindow, {
                window: mainWindow,
                toastColumn: layers.toastColumn,
                snackbarColumn: layers.snackbarColumn,
                dialogueContainer: layers.dialogueContainer
            })
        }
        return actions
    }

    function addPage(page, inNavigationBar) {
        framed = true
        windowActions().addPage(page, inNavigationBar)
    }
    function showPage(name) {
        framed = true
        windowActions().showPage(name)
    }
    function clear() {
        framed = true
        windowActions().clear()
    }
    function setLightboxMode(mode) {
        framed = true
        windowActions().setLightboxMode(mode)
    }

    function showNotification(identifier, parameters, notificationPolicy) {
        return windowActions().showNotification(identifier, parameters, notificationPolicy)
    }
    function addNotification(identifier, notificationPolicy) {
        return windowActions().addNotification(identifier, notificationPolicy)
    }
    function getNotification(id) {
        return windowActions().getNotification(id)
    }
    function removeNotification(identifier) {
        windowActions().removeNotification(identifier)
    }
    function clearIdenticalNotificationsTo(keep) {
        windowActions().clearIdenticalNotificationsTo(keep)
    }
    function showDialogue(identifier, parameters, noActionAdded, errorCode) {
        return windowActions().showDialogue(identifier, parameters, noActionAdded, errorCode)
    }
    function addDialogue(forceClassic, identifier, errorCode) {
        return windowActions().addDialogue(forceClassic, identifier, errorCode)
    }
    function genericError(errorCode, operation, logResult, parameters, noActionAdded) {
        return windowActions().genericError(errorCode, operation, logResult, parameters, noActionAdded)
    }
    function messageComponent(kind) {
        return windowActions().messageComponent(kind)
    }

    // Destroys the objects one a second, so that none goes while it is still
    // being handled.
    function destroyLater(object) {
        destroyQueue.push(object)
        ensureThemed()
        layers.startDestroying()
    }

    // Where components park items they do not want to show.
    Item {
        id: hiddenParent
        visible: false
    }

    // The theme first, then the frame and the actions, which show it.
    onFramedChanged: {
        if (!framed)
            return
        ensureThemed()
        if (!frameLoader.item) {
            frameLoader.setSource("qrc:/qml/framework/PageFrame.qml", {mainWindow: mainWindow})
            deactivationArea.setSource("qrc:/qml/framework/DeactivationArea.qml", {mainWindow: mainWindow})
        }
        windowActions().compileMessagesInBackground()
    }

    // The page container's minimum size and, in the classic view, its fixed
    // 16:9 shape, centred in a window of any size.
    function pageContainerGeometry(windowWidth, windowHeight, homeview) {
        const w = Math.max(homeview ? 900 : 640, windowWidth)
        const h = Math.max(homeview ? 720 : 360, windowHeight)
        let width = w
        let height = h
        if (!homeview && w / h > 16 / 9)
            width = Math.round(h * 16 / 9)
        else if (!homeview && w / h < 16 / 9)
            height = Math.round(w * 9 / 16)
        return Qt.rect(Math.max(0, Math.round((windowWidth - width) / 2)),
                       Math.max(0, Math.round((windowHeight - height) / 2)), width, height)
    }
    readonly property rect pageContainerRect: pageContainerGeometry(width, height, Session.homeviewModeActive)

    // The keys that reach it from the pages, the messages, or that nothing
    // else takes, are the shortcuts.
    Item {
        id: pageContainer
        objectName: "pageContainer"
        x: mainWindow.pageContainerRect.x
        y: mainWindow.pageContainerRect.y
        width: mainWindow.pageContainerRect.width
        height: mainWindow.pageContainerRect.height
        focus: true
        Keys.onPressed: (event) => {
            if (mainWindow.handleKey(event))
                event.accepted = true
        }

        // Below the overlay, the notifications and the dialogues.
        Loader {
            id: frameLoader
            objectName: "frameLoader"
            anchors.fill: parent
        }

        // Popups register after the frame is made: until then nothing to close.
        Loader {
            id: deactivationArea
            anchors.fill: parent
        }
    }

    // The commands live with the frame, made after the first frame.
    function registerForDeactivation(item, ignoreItems) {
        if (frame)
            frame.commands.registerForDeactivation(item, ignoreItems)
    }
    function deregisterForDeactivation(item) {
        if (frame)
            frame.commands.deregisterForDeactivation(item)
    }
    function handleKey(event) {
        return frame !== null && frame.commands.handleKey(event)
    }
    function toggleTheme() {
        if (frame)
            frame.commands.toggleTheme()
    }
    function save() {
        if (frame)
            frame.commands.save()
    }
    function setPaletteColours(colours) {
        if (frame)
            frame.commands.setPaletteColours(colours)
    }
    readonly property Item snackbarArea: layers ? layers.snackbarColumn : null

    // ---- Themes ----

    // The system's choice, in the home view as one of its own themes.
    function effectiveOsTheme() {
        if (Session.homeviewModeActive)
            return osTheme === ColourScheme.Bright ? ColourScheme.HvLight : ColourScheme.HvDark
        return osTheme
    }

    // The scheme the session's choice stands for.
    function themeToApply() {
        const chosen = Session.theme === ColourScheme.OS ? effectiveOsTheme() : Session.theme
        switch (chosen) {
        case ColourScheme.Bright:
        case ColourScheme.HvDark:
        case ColourScheme.HvLight:
            return chosen
        default:
            return ColourScheme.Dark
        }
    }

    function themeIsDark(scheme) {
        return scheme === ColourScheme.Dark || scheme === ColourScheme.HvDark
    }

    // The theme tree is made and the session's theme applied when the window
    // first shows something themed (its pages, a message, the busy overlay),
    // or once its first frame is on screen, whichever comes first; the first
    // frame shows only the window's colour. On macOS that colour is the
    // theme's background, so there the theme is applied from the start.
    property QtObject themeSwitch: null
    // The busy overlay, the messages' columns, the window buttons, the
    // resizer and the debug panel, made with the theme.
    property Item layers: null
    readonly property real gutter: themeSwitch ? themeSwitch.gutter : 0

    function ensureThemed() {
        if (themeSwitch)
            return
        themeSwitch = Qt.createComponent("framework/ThemeSwitch.qml").createObject(mainWindow, {
            window: mainWindow,
            macos: platform_osx
        })
        themeSwitch.apply(themeToApply())
        layers = Qt.createComponent("framework/WindowLayers.qml").createObject(contentItem, {
            window: mainWindow,
            pageContainer: pageContainer
        })
        App.windowInitialised()
    }

    function applyTheme() {
        if (themeSwitch)
            themeSwitch.apply(themeToApply())
        else
            ensureThemed()
    }

    onOverlayTypeChanged: {
        if (overlayType !== 0)
            ensureThemed()
    }

    // Before a theme is applied, a change of view is followed as it would
    // have been with the theme applied from the start.
    Connections {
        target: Session
        enabled: mainWindow.themeSwitch === null
        function onHomeviewModeActiveChanged() {
            mainWindow.ensureThemed()
            mainWindow.themeSwitch.followViewMode()
        }
    }

    // ---- Colours and accessibility ----

    function setColourblindOption(option) {
        if (frame && frame.accessibilityDialogue && frame.accessibilityDialogue.setColourblindCompensation)
            frame.accessibilityDialogue.setColourblindCompensation(option)
    }

    function setRgbAtoms(r, g, b) {
        if (frame)
            frame.commands.setRgbAtoms(r, g, b)
    }

    // ---- Home-view dialogues and project file dialogues ----

    function showCreateRoomDialogue(preselectedDeviceId) {
        if (!frame)
            return
        const dialogue = frame.newRoomDialogue
        if (dialogue.preselectedDeviceId !== undefined)
            dialogue.preselectedDeviceId = preselectedDeviceId === undefined ? "" : preselectedDeviceId
        if (typeof dialogue.start === "function")
            dialogue.start()
    }
    function showCreateSoundscapeDialogue() {
        if (frame)
            frame.newSoundscapeDialogue.start()
    }
    function showRenameSoundscapeDialogue(uuid) {
        if (frame)
            frame.startRename(frame.renameSoundscapeDialogue, uuid)
    }
    function showRenameRoomDialogue(uuid) {
        if (frame)
            frame.startRename(frame.renameRoomDialogue, uuid)
    }
    // The project file dialogues are made on first use.
    readonly property Item projectFileDialogues: projectDialoguesLoader.item
    Loader {
        id: projectDialoguesLoader
    }
    function openProjectFileDialogue(which) {
        if (!projectDialoguesLoader.item)
            projectDialoguesLoader.setSource("qrc:/qml/framework/ProjectFileDialogues.qml",
                                             {mainWindow: mainWindow})
        projectDialoguesLoader.item[which].open()
    }
    function showSaveDialogue() {
        openProjectFileDialogue("saveDialogue")
    }
    function showLoadDialogue() {
        openProjectFileDialogue("loadDialogue")
    }

    // The name of the last choice, for the interaction log.
    property string lastInteraction: ""
    function logInteraction(name) {
        lastInteraction = name
    }

    // The frame calls it when the page, the login or the access changes.
    function refreshMainMenu() {
        // A closed menu is built when it opens.
        if (frame && frame.mainMenu.opened)
            frame.mainMenu.rebuild()
    }

    // ---- Popups that close on a click elsewhere ----

    // The popup that closes on a click elsewhere.
    property Item deactivationItem: null

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
        if (platform_osx)
            ensureThemed()
    }
}
