import QtQuick
import Account 1.0
import App 1.0
import BrightTheme 1.0
import DarkTheme 1.0
import FocusManager 1.0
import HomeviewDarkTheme 1.0
import HomeviewLightTheme 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "components"
import "framework"
import "views/homeview"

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
    flags: platform_osx ? (Qt.Window | Qt.WindowFullscreenButtonHint)
                        : (Qt.Window | Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint
                           | Qt.WindowMaximizeButtonHint)
    readonly property bool platform_osx: Qt.platform.os === "osx" || Qt.platform.os === "macos"
    readonly property bool platform_windows: Qt.platform.os === "windows"
    // False while the about overlay is open.
    readonly property bool mouseOverEnabled: !(frame && frame.aboutVisible)
    // The debug panel (F2).
    property bool debugPanelVisible: false
    // The device may take filter-slot commands; the frame follows the device.
    readonly property bool filterInteractionOk: frame ? frame.filterInteractionOk : false
    readonly property real movementBarHeight: 0.045 * surfaceHeight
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
    // Identifiers of the AddIfNew notifications shown in this run.
    property var notificationHistory: ({})
    property var destroyQueue: []
    color: platform_osx ? Theme.application.bg : Theme.application.desktopOverlay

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
            page.parent = frame.pageContainer
            if (info) {
                info.navigationBarX = Qt.binding(function () {
                    return frame.navigationBar.x - page.x + info.navigationBarPointX
                })
                info.navigationHeaderZ = Qt.binding(function () { return frame.navigationBar.z })
                info.infoBarZ = Qt.binding(function () { return frame.infoBarSlot.z })
                info.menuRow = frame.menuRow
                const placeholder = info.menuPlaceholder
                placeholder.x = Qt.binding(function () {
                    return frame.menuRow.x - (frame.infoBarSlot.x + frame.infoBarSlot.width)
                })
                placeholder.y = Qt.binding(function () { return frame.menuRow.y })
                placeholder.width = Qt.binding(function () { return frame.menuRow.width })
                placeholder.height = Qt.binding(function () { return frame.menuRow.height })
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
            frame.menuRow.visible = Qt.binding(function () {
                return page.showMenu === true && !Session.homeviewModeActive
            })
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
            const inLightbox = page.parent === frame.lightboxContainer
            const standard = page.showStandardInterface === true && !inLightbox
            // Bound, not set: the sizes change with the window.
            if (standard) {
                frame.infoBarSlot.x = 0
                frame.navigationBar.y = Qt.binding(function () { return mainWindow.movementBarHeight + Theme.gutter })
            } else {
                frame.infoBarSlot.x = Qt.binding(function () { return -frame.infoBarSlot.width })
                frame.navigationBar.y = Qt.binding(function () { return -frame.navigationBar.height })
            }
            frame.infoBarSlot.Accessible.ignored = !standard
            frame.navigationBar.Accessible.ignored = !standard
            if (inLightbox) {
                page.anchors.fill = frame.lightboxContainer
            } else {
                page.anchors.left = frame.infoBarSlot.right
                page.anchors.top = standard ? frame.navigationBar.bottom : frame.pageContainer.top
                bindSize(page)
            }
            frame.lightboxFrame.visible = inLightbox
        }

        function clear() {
            frame.navigationBar.clear()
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
                page.parent = mode ? frame.lightboxContainer : frame.pageContainer
            }
            mainWindow.lightboxMode = mode
            // The page on show stays on show, now in its new place.
            if (mainWindow.currentPage)
                place(mainWindow.currentPage)
        }
    }

    // ---- Notifications ----

    function isHiddenForGood(identifier) {
        var hidden = Session.getSetting("hide_message_" + identifier, false)
        return hidden === true || hidden === "true"
    }

    function showNotification(identifier, parameters, notificationPolicy) {
        if (isHiddenForGood(identifier))
            return undefined
        var notification = addNotification(identifier, notificationPolicy)
        if (!notification)
            return null
        messageCatalogue("notificationData").styleNotification(notification, plainObject(parameters))
        notification.startTimer()
        if (notification.text === "") {
            notification.text = "<pre>&lt;No text associated with message %1&gt;</pre>".arg(identifier)
            console.log("No text for notification", identifier, JSON.stringify(plainObject(parameters)))
        }
        return notification
    }

    function addNotification(identifier, notificationPolicy) {
        if (notificationPolicy === NotificationPolicy.UpdateElseAdd) {
            var shown = getNotification(identifier)
            if (shown)
                return shown
        } else if (notificationPolicy === NotificationPolicy.AddIfNew) {
            if (notificationHistory[identifier] === true)
                return null
            notificationHistory[identifier] = true
        }
        var properties = {}
        if (typeof identifier === "number" && isFinite(identifier))
            properties.identifier = identifier
        if (Session.homeviewModeActive)
            return messageComponent("snackbar").createObject(snackbarColumn, properties)
        return messageComponent("toast").createObject(toastColumn, properties)
    }

    function findIn(column, identifier) {
        for (var i = 0; i < column.children.length; ++i) {
            var item = column.children[i]
            if (!item.removing && item.identifier === identifier)
                return item
        }
        return null
    }

    function getNotification(id) {
        return findIn(toastColumn, id) || findIn(snackbarColumn, id)
    }

    function removeNotification(identifier) {
        var notification = getNotification(identifier)
        if (notification)
            notification.remove()
    }

    function clearIdenticalNotificationsTo(keep) {
        var column = keep ? keep.parent : null
        if (column !== toastColumn && column !== snackbarColumn) {
            console.log("clearIdenticalNotificationsTo: the notification is in no column")
            return
        }
        for (var i = column.children.length - 1; i >= 0; --i) {
            var item = column.children[i]
            if (item !== keep && !item.removing && item.text === keep.text)
                item.remove()
        }
    }

    // ---- Dialogues ----

    // A copy of a parameter map; anything that is not one gives an empty map.
    function plainObject(parameters) {
        var copy = {}
        if (parameters !== null && typeof parameters === "object") {
            for (var key in parameters)
                copy[key] = parameters[key]
        }
        return copy
    }

    function showDialogue(identifier, parameters, noActionAdded, errorCode) {
        var p = plainObject(parameters)
        var code = typeof errorCode === "number" && isFinite(errorCode) ? errorCode : -1
        var dialogue = addDialogue(identifier === MessageId.Change_arrangement, identifier, code)
        p.id = identifier
        messageCatalogue("notificationData").styleDialogue(dialogue, p)
        if (dialogue.text === "") {
            dialogue.text = "<pre>No text associated with message %1.</pre>".arg(identifier)
            if (dialogue.header === "")
                dialogue.header = String(identifier)
        }
        addDismissIfBare(dialogue)
        dialogue.noActionAdded = noActionAdded === undefined || noActionAdded === null ? true : noActionAdded === true
        return dialogue
    }

    function addDismissIfBare(dialogue) {
        if (dialogue.buttonCount > 0)
            return
        var dismiss = dialogue.addCancelButton(qsTr("Dismiss"), "cancel")
        if (dismiss.emphasised !== undefined)
            dismiss.emphasised = true
        else
            dismiss.highlighted = true
        dialogue.autoAddedButton = true
    }

    function addDialogue(forceClassic, identifier, errorCode) {
        var properties = {
            identifier: typeof identifier === "number" && isFinite(identifier) ? identifier : MessageId.No_message,
            errorCode: typeof errorCode === "number" && isFinite(errorCode) ? errorCode : -1
        }
        if (Session.homeviewModeActive && forceClassic !== true) {
            var homeviewDialogue = messageComponent("homeviewDialogue").createObject(dialogueContainer, properties)
            homeviewDialogue.start()
            return homeviewDialogue
        }
        return messageComponent("dialogue").createObject(dialogueContainer, properties)
    }

    // The failure of an operation, shown by its code (see GenericErrors).
    function genericError(errorCode, operation, logResult, parameters, noActionAdded) {
        var row = messageCatalogue("genericErrors").row(errorCode, operation)
        if (row.notification) {
            var notification = addNotification(undefined, NotificationPolicy.Add)
            notification.style = row.style
            notification.text = row.text
            notification.duration = 0
            clearIdenticalNotificationsTo(notification)
            return null
        }
        var dialogue = addDialogue(false, MessageId.Generic_error, errorCode)
        dialogue.header = row.header
        dialogue.text = row.text
        if (row.sessionBox)
            dialogue.setCopyableText(qsTr("Session uuid"), Session.tamselZazadivSessionUuid)
        if (row.authButtons) {
            dialogue.addCancelButton(qsTr("Dismiss"), "dismiss")
            dialogue.addButton(qsTr("Reset current session"), "login")
        }
        dialogue.noActionAdded = noActionAdded === true
        if (logResult !== TamselZazadivResult.Success && logResult !== TamselZazadivResult.Cancelled)
            dialogue.text += "\n\n" + qsTr("Logging the error failed with code %1 (%2)")
                    .arg(messageCatalogue("genericErrors").description(logResult)).arg(logResult)
        addDismissIfBare(dialogue)
        for (var i = 0; i < dialogueContainer.children.length; ++i) {
            var other = dialogueContainer.children[i]
            if (other !== dialogue && !other.removing && other.text === dialogue.text) {
                dialogue.remove()
                return null
            }
        }
        return dialogue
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

    // The message catalogues and items are compiled in the background once
    // the pages come, after the first frame; a first use before that is done
    // waits for it.
    readonly property var messageComponentUrls: ({
        notificationData: "framework/NotificationData.qml",
        genericErrors: "framework/GenericErrors.qml",
        toast: "components/Toast.qml",
        snackbar: "views/homeview/HomeviewSnackbar.qml",
        dialogue: "components/NotificationDialogue.qml",
        homeviewDialogue: "views/homeview/HomeviewNotificationDialogue.qml"
    })
    property var messageComponents: ({})

    function messageComponent(kind) {
        var component = messageComponents[kind]
        if (!component || component.status !== Component.Ready) {
            component = Qt.createComponent(messageComponentUrls[kind])
            messageComponents[kind] = component
        }
        return component
    }

    // The one catalogue of a kind, made on first use.
    property var messageCatalogues: ({})

    function messageCatalogue(kind) {
        if (!messageCatalogues[kind])
            messageCatalogues[kind] = messageComponent(kind).createObject(mainWindow)
        return messageCatalogues[kind]
    }

    // Where components park items they do not want to show.
    Item {
        id: hiddenParent
        visible: false
    }

    onFramedChanged: {
        if (!framed)
            return
        if (!frameLoader.item)
            frameLoader.setSource("qrc:/qml/framework/PageFrame.qml", {mainWindow: mainWindow})
        for (var kind in messageComponentUrls) {
            if (!messageComponents[kind])
                messageComponents[kind] = Qt.createComponent(messageComponentUrls[kind],
                                                             Component.Asynchronous)
        }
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

        // While a popup is registered, a press or a wheel anywhere outside it
        // closes it and still reaches what is below.
        MouseArea {
            id: deactivationArea
            anchors.fill: parent
            enabled: mainWindow.deactivationItem !== null
            acceptedButtons: Qt.AllButtons
            onPressed: (mouse) => {
                mouse.accepted = false
                const scene = mapToItem(null, mouse.x, mouse.y)
                mainWindow.frame.commands.deactivateOnPress(scene.x, scene.y)
            }
            onWheel: (wheel) => {
                wheel.accepted = false
                const scene = mapToItem(null, wheel.x, wheel.y)
                mainWindow.frame.commands.deactivateOnPress(scene.x, scene.y)
            }
        }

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

            // Made in the background unless the overlay is shown before
            // that is done: it is not part of the first frame.
            Loader {
                objectName: "busyOverlayContent"
                anchors.fill: parent
                asynchronous: !busyOverlay.visible
                sourceComponent: Item {
                    Rectangle {
                        anchors.fill: parent
                        color: Theme.components.overlay.bg
                        opacity: Theme.components.overlay.opacity
                    }

                    // Blocks the mouse for the pages below and still moves the window.
                    WindowMover {
                        anchors.fill: parent
                        hoverEnabled: true
                        onWheel: (wheel) => wheel.accepted = true
                    }

                    Canvas {
                        id: spinner
                        objectName: "spinner"
                        width: busyOverlay.height / 3
                        height: width
                        anchors.centerIn: parent
                        onPaint: {
                            var c = getContext("2d")
                            var line = Theme.components.spinner.width
                            var r = width / 2 - line
                            c.reset()
                            c.lineWidth = line
                            c.lineCap = "round"
                            c.strokeStyle = Theme.components.spinner.tail
                            c.beginPath()
                            c.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                            c.stroke()
                            c.strokeStyle = Theme.components.spinner.head
                            c.beginPath()
                            c.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI / 3)
                            c.stroke()
                        }
                        RotationAnimator on rotation {
                            from: 0
                            to: 360
                            duration: 1000
                            loops: Animation.Infinite
                            running: busyOverlay.visible
                        }
                    }

                    Text {
                        objectName: "overlayText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: spinner.bottom
                        anchors.topMargin: 0.05 * parent.height
                        width: 0.8 * parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.textSize.header
                        color: Theme.components.overlay.text
                        text: busyOverlay.text
                    }
                }
            }
        }

        Column {
            id: toastColumn
            objectName: "toastColumn"
            z: 10000
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 0.08 * parent.height
            anchors.rightMargin: Theme.gutter
            width: parent.width / 4
            spacing: Theme.gutter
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

            Keys.onPressed: (event) => {
                var top = null
                for (var i = children.length - 1; i >= 0 && top === null; --i) {
                    if (!children[i].removing)
                        top = children[i]
                }
                if (top === null || top.buttonCount === undefined)
                    return
                var confirmKey = event.key === Qt.Key_Enter || event.key === Qt.Key_Return
                if (top.buttonCount === 1 && top.noActionAdded) {
                    if (confirmKey || event.key === Qt.Key_Escape) {
                        top.pressButton(0)
                        event.accepted = true
                    }
                } else if (event.key === Qt.Key_Escape) {
                    var cancel = top.cancelButton()
                    if (cancel) {
                        cancel.press()
                        event.accepted = true
                    }
                }
            }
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
    readonly property Item snackbarArea: snackbarColumn

    // The home view's window buttons stay above its dialogues.
    Loader {
        objectName: "homeviewWindowButtons"
        z: 100001
        anchors.right: pageContainer.right
        anchors.top: pageContainer.top
        active: framed && Session.homeviewModeActive && !platform_osx
        source: "framework/WindowButtons.qml"
    }

    // Along the window's own edges, also around a letterboxed page container.
    WindowResizer {
        objectName: "windowResizer"
        z: 100000
        visible: !platform_osx
        minWidth: Session.homeviewModeActive ? 900 : 640
        minHeight: Session.homeviewModeActive ? 720 : 360
        widthToHeightRatio: 16 / 9
        fixedWidthToHeightRatio: !Session.homeviewModeActive
    }

    // Above everything, made when first shown.
    Loader {
        id: debugPanel
        objectName: "debugPanel"
        z: Infinity
        anchors.fill: parent
        active: mainWindow.debugPanelVisible
        visible: active
        source: "framework/DebugPanel.qml"
    }

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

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

    function applyTheme() {
        switch (themeToApply()) {
        case ColourScheme.Bright:
            BrightTheme.setTheme()
            break
        case ColourScheme.HvDark:
            HomeviewDarkTheme.setTheme()
            break
        case ColourScheme.HvLight:
            HomeviewLightTheme.setTheme()
            break
        default:
            DarkTheme.setTheme()
        }
    }

    // Dark and bright keep their meaning across the switch between the views.
    function mapThemeForView(theme, homeview) {
        if (homeview) {
            if (theme === ColourScheme.Dark)
                return ColourScheme.HvDark
            if (theme === ColourScheme.Bright)
                return ColourScheme.HvLight
        } else {
            if (theme === ColourScheme.HvDark)
                return ColourScheme.Dark
            if (theme === ColourScheme.HvLight)
                return ColourScheme.Bright
        }
        return theme
    }

    Connections {
        target: Session
        function onThemeChanged() { mainWindow.applyTheme() }
        function onHomeviewModeActiveChanged() {
            const mapped = mainWindow.mapThemeForView(Session.theme, Session.homeviewModeActive)
            if (mapped !== Session.theme)
                Session.theme = mapped // applied when the session reports the change
            else
                mainWindow.applyTheme()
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
            frame.startPlace(frame.newSoundscapeDialogue)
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
        onLoaded: item.folder = Qt.binding(function () { return mainWindow.projectsFolder })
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
    onSwitchRegion: (region) => logInteraction("Switch Region > " + (region === ServerRegion.Global ? "Global"
                                                                     : region === ServerRegion.China ? "China" : "Auto"))

    function refreshMainMenu() {
        if (frame)
            frame.mainMenu.rebuild()
    }
    onCurrentPageChanged: refreshMainMenu()
    onLogIn: refreshMainMenu()
    onLogOut: refreshMainMenu()
    onDevAccessChanged: refreshMainMenu()

    // ---- Popups that close on a click elsewhere ----

    // The popup that closes on a click elsewhere.
    property Item deactivationItem: null

    Component.onCompleted: {
        App.hidden = hiddenParent
        applyTheme()
        App.mainWindow = mainWindow
        App.windowInitialised()
    }
}
