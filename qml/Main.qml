import QtQuick
import QtQuick.Window
import Account 1.0
import App 1.0
import FocusManager 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import BrightTheme 1.0
import DarkTheme 1.0
import "components"
import "framework"
import "views/homeview"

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
    // Identifiers of the AddIfNew notifications shown in this run.
    property var notificationHistory: ({})
    property var destroyQueue: []
    color: osTheme === 1 ? "#1e1f22" : "#f4f4f4"

    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)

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

    // The message catalogues and items are compiled in the background from
    // the start, so that the first frame does not wait for them; a first use
    // before that is done waits for it.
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

            // Made in the background unless the overlay is shown before
            // that is done: it is not part of the first frame.
            Loader {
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

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

    // The home-view choices fall back to their classic counterparts until
    // the home-view themes exist; the default follows the system.
    function applySessionTheme() {
        switch (Session.theme) {
        case ColourScheme.Dark:
        case ColourScheme.HvDark:
            DarkTheme.setTheme()
            break
        case ColourScheme.Bright:
        case ColourScheme.HvLight:
            BrightTheme.setTheme()
            break
        default:
            if (osTheme === 1)
                DarkTheme.setTheme()
            else
                BrightTheme.setTheme()
        }
    }

    Connections {
        target: Session
        function onThemeChanged() { mainWindow.applySessionTheme() }
    }

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
        applySessionTheme()
        for (var kind in messageComponentUrls)
            messageComponents[kind] = Qt.createComponent(messageComponentUrls[kind], Component.Asynchronous)
    }
}
