import QtQuick
import Account 1.0
import App 1.0
import Session 1.0
import TamselTypes 1.0

Window {
    id: mainWindow
    title: "TamselKestro"
    width: 1600
    height: 900
    property string errorString: ""
    // The page shown in the page stack; null before the first page.
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    property int overlayType: OverlayType.None
    property bool lightboxMode: false
    // The help panel's visibility.
    property bool helpVisible: false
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
    property var destroyQueue: []
    color: osTheme === 1 ? "#1e1f22" : "#f4f4f4"

    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)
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

    // ---- Page stack and messages ----

    // What the window does beyond its first frame is made on first use: the
    // first frame needs none of it.
    property QtObject actions: null

    function windowActions() {
        if (!actions) {
            actions = Qt.createComponent("framework/MainWindowActions.qml").createObject(mainWindow, {
                window: mainWindow,
                toastColumn: toastColumn,
                snackbarColumn: snackbarColumn,
                dialogueContainer: dialogueContainer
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

    // Destroys the objects one a second, so that none goes while it is still
    // being handled.
    function destroyLater(object) {
        destroyQueue.push(object)
        destroyTimer.start()
    }

    Timer {
        id: destroyTimer
        interval: 1000
        repeat: true
        onTriggered: {
            var object = mainWindow.destroyQueue.shift()
            if (object)
                object.destroy()
            if (mainWindow.destroyQueue.length === 0)
                stop()
        }
    }

    // The session's theme is applied when the window is first to show
    // something themed (its pages, a message, the busy overlay), not for the
    // first frame, which shows only the window's colour. The busy overlay's
    // contents follow from here.
    property QtObject themeSwitch: null
    readonly property real gutter: themeSwitch ? themeSwitch.gutter : 0

    function applyTheme() {
        if (themeSwitch)
            return
        themeSwitch = Qt.createComponent("framework/ThemeSwitch.qml").createObject(mainWindow)
        busyOverlayContent.source = "components/BusyOverlayContent.qml"
    }

    onOverlayTypeChanged: {
        if (overlayType !== OverlayType.None)
            applyTheme()
    }

    // A change of view before that is followed as it would have been with
    // the theme applied from the start.
    Connections {
        target: Session
        enabled: mainWindow.themeSwitch === null
        function onHomeviewModeActiveChanged() {
            mainWindow.applyTheme()
            mainWindow.themeSwitch.followViewMode()
        }
    }

    // Where components park items they do not want to show.
    Item {
        id: hiddenParent
        visible: false
    }

    // Below the overlay, the notifications and the dialogues.
    Loader {
        id: frameLoader
        anchors.fill: parent
    }
    // The actions (and with them the theme) come before the frame and the
    // pages, so that they follow the focus from the first page on.
    onFramedChanged: {
        if (framed)
            windowActions()
        if (framed && !frameLoader.item)
            frameLoader.setSource("qrc:/qml/framework/PageFrame.qml", {mainWindow: mainWindow})
    }

    Item {
        id: pageContainer
        objectName: "pageContainer"
        anchors.fill: parent

        // The page area of the lightbox mode: 80 % of the window in 16:9.
        Item {
            id: lightboxPageContainer
            readonly property real fit: Math.min(0.8 * mainWindow.width / 16, 0.8 * mainWindow.height / 9)
            width: 16 * fit
            height: 9 * fit
            anchors.centerIn: parent
        }

        Item {
            id: busyOverlay
            objectName: "busyOverlay"

            readonly property string text: {
                switch (mainWindow.overlayType) {
                case OverlayType.Loading:
                    return Session.recalculatingForLoad ? qsTr("Updating filter calculations") : qsTr("Loading")
                case OverlayType.CheckingZazadivion:
                    return qsTr("Testing connection to servers")
                case OverlayType.ZazadivingToRoom: {
                    var room = Account.getRoomData(Account.connectingRoomUuid)
                    return qsTr("Zazadiving to \"%1\"").arg(room && room.name !== undefined ? room.name : "")
                }
                default:
                    return ""
                }
            }

            z: 10000
            visible: mainWindow.overlayType !== OverlayType.None
            x: mainWindow.lightboxMode ? lightboxPageContainer.x : 0
            y: mainWindow.lightboxMode ? lightboxPageContainer.y : 0
            width: mainWindow.lightboxMode ? lightboxPageContainer.width : pageContainer.width
            height: mainWindow.lightboxMode ? lightboxPageContainer.height : pageContainer.height

            // Made in the background once the theme is applied, or at once if
            // the overlay is shown before that is done: it is not part of the
            // first frame.
            Loader {
                id: busyOverlayContent
                anchors.fill: parent
                asynchronous: !busyOverlay.visible
            }
            Binding {
                target: busyOverlayContent.item
                property: "text"
                value: busyOverlay.text
                when: busyOverlayContent.item !== null
            }
        }

        Column {
            id: toastColumn
            objectName: "toastColumn"
            z: 10000
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 0.08 * parent.height
            anchors.rightMargin: mainWindow.gutter
            width: parent.width / 4
            spacing: mainWindow.gutter
        }

        Column {
            id: snackbarColumn
            objectName: "snackbarColumn"
            z: 10000
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 5 * 16
            anchors.rightMargin: 16
            width: parent.width / 2
            spacing: 8
        }

        // The topmost dialogue (the last child) answers the keys.
        Item {
            id: dialogueContainer
            objectName: "dialogueContainer"
            z: 100000
            anchors.fill: parent

            // Dialogues are made by the actions: without them there is none.
            Keys.onPressed: (event) => {
                if (mainWindow.actions)
                    mainWindow.actions.dialogueKeyPressed(event)
            }
        }
    }

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
    }
}
