import QtQuick
import Session 1.0
import TamselTypes 1.0
import Theme 1.0

// What the main window does beyond its first frame: the page stack and the
// messages (notifications, dialogues, generic errors). The window makes it on
// first use and hands its calls on to it; the texts keep the window's
// translation context.
QtObject {
    id: actions

    required property Window window
    required property Item toastColumn
    required property Item snackbarColumn
    required property Item dialogueContainer

    // Identifiers of the AddIfNew notifications shown in this run.
    property var notificationHistory: ({})

    // Only the main menu switches the region, which comes with the frame.
    property Connections regionChoice: Connections {
        target: actions.window
        function onSwitchRegion(region) {
            actions.window.logInteraction("Switch Region > " + (region === ServerRegion.Global ? "Global"
                                                               : region === ServerRegion.China ? "China" : "Auto"))
        }
    }

    // ---- Page stack ----

    property var pages: []
    property var navigationBarPages: []
    property int currentPageIndex: -1

    function addPage(page, inNavigationBar) {
        if (!page || page.window === undefined)
            return
        page.window = window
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
        page.parent = window.frame.pageContainer
        if (info) {
            info.navigationBarX = Qt.binding(function () {
                return window.frame.navigationBar.x - page.x + info.navigationBarPointX
            })
            info.navigationHeaderZ = Qt.binding(function () { return window.frame.navigationBar.z })
            info.infoBarZ = Qt.binding(function () { return window.frame.infoBarSlot.z })
            info.menuRow = window.frame.menuRow
            const placeholder = info.menuPlaceholder
            placeholder.x = Qt.binding(function () {
                return window.frame.menuRow.x - (window.frame.infoBarSlot.x + window.frame.infoBarSlot.width)
            })
            placeholder.y = Qt.binding(function () { return window.frame.menuRow.y })
            placeholder.width = Qt.binding(function () { return window.frame.menuRow.width })
            placeholder.height = Qt.binding(function () { return window.frame.menuRow.height })
        }
        bindSize(page)
        page.pageAddedToView()
    }

    function bindSize(page) {
        page.width = Qt.binding(function () {
            return page.showStandardInterface === true ? window.contentWidth
                                                       : window.surfaceWidth
        })
        page.height = Qt.binding(function () {
            return page.showStandardInterface === true ? window.contentHeight
                                                       : window.surfaceHeight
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
        const previous = window.currentPage
        if (previous && previous !== page) {
            previous.transitionStarting(false)
            previous.visible = false
            previous.transitionFinished(false)
        }
        finalise(page)
        window.frame.menuRow.visible = Qt.binding(function () {
            return page.showMenu === true && !Session.homeviewModeActive
        })
        currentPageIndex = index
        window.currentPage = page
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
        const inLightbox = page.parent === window.frame.lightboxContainer
        const standard = page.showStandardInterface === true && !inLightbox
        // Bound, not set: the sizes change with the window.
        if (standard) {
            window.frame.infoBarSlot.x = 0
            window.frame.navigationBar.y = Qt.binding(function () { return window.movementBarHeight + Theme.gutter })
        } else {
            window.frame.infoBarSlot.x = Qt.binding(function () { return -window.frame.infoBarSlot.width })
            window.frame.navigationBar.y = Qt.binding(function () { return -window.frame.navigationBar.height })
        }
        window.frame.infoBarSlot.Accessible.ignored = !standard
        window.frame.navigationBar.Accessible.ignored = !standard
        if (inLightbox) {
            page.anchors.fill = window.frame.lightboxContainer
        } else {
            page.anchors.left = window.frame.infoBarSlot.right
            page.anchors.top = standard ? window.frame.navigationBar.bottom : window.frame.pageContainer.top
            bindSize(page)
        }
        window.frame.lightboxFrame.visible = inLightbox
    }

    function clear() {
        window.frame.navigationBar.clear()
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
        if (mode === window.lightboxMode)
            return
        for (const page of pages) {
            if (!page || !page.anchors)
                continue
            page.anchors.fill = undefined
            page.anchors.left = undefined
            page.anchors.top = undefined
            page.parent = mode ? window.frame.lightboxContainer : window.frame.pageContainer
        }
        window.lightboxMode = mode
        // The page on show stays on show, now in its new place.
        if (window.currentPage)
            place(window.currentPage)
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

    // The topmost dialogue (the last child) answers the keys.
    function dialogueKeyPressed(event) {
        var children = dialogueContainer.children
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
        var dismiss = dialogue.addCancelButton(qsTranslate("Main", "Dismiss"), "cancel")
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
            // Generic texts name the device as it names itself: no markup.
            notification.textFormat = Text.PlainText
            notification.style = row.style
            notification.text = row.text
            notification.duration = 0
            clearIdenticalNotificationsTo(notification)
            return null
        }
        var dialogue = addDialogue(false, MessageId.Generic_error, errorCode)
        dialogue.textFormat = Text.PlainText
        dialogue.header = row.header
        dialogue.text = row.text
        if (row.sessionBox)
            dialogue.setCopyableText(qsTranslate("Main", "Session uuid"), Session.tamselZazadivSessionUuid)
        if (row.authButtons) {
            dialogue.addCancelButton(qsTranslate("Main", "Dismiss"), "dismiss")
            dialogue.addButton(qsTranslate("Main", "Reset current session"), "login")
        }
        dialogue.noActionAdded = noActionAdded === true
        if (logResult !== TamselZazadivResult.Success && logResult !== TamselZazadivResult.Cancelled)
            dialogue.text += "\n\n" + qsTranslate("Main", "Logging the error failed with code %1 (%2)")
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

    // The message catalogues and items are compiled in the background once
    // the pages come, after the first frame (compileMessagesInBackground); a
    // first use before that is done waits for it.
    readonly property var messageComponentUrls: ({
        notificationData: "qrc:/qml/framework/NotificationData.qml",
        genericErrors: "qrc:/qml/framework/GenericErrors.qml",
        toast: "qrc:/qml/components/Toast.qml",
        snackbar: "qrc:/qml/views/homeview/HomeviewSnackbar.qml",
        dialogue: "qrc:/qml/components/NotificationDialogue.qml",
        homeviewDialogue: "qrc:/qml/views/homeview/HomeviewNotificationDialogue.qml"
    })
    property var messageComponents: ({})

    function compileMessagesInBackground() {
        for (var kind in messageComponentUrls) {
            if (!messageComponents[kind])
                messageComponents[kind] = Qt.createComponent(messageComponentUrls[kind],
                                                             Component.Asynchronous)
        }
    }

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
            messageCatalogues[kind] = messageComponent(kind).createObject(window)
        return messageCatalogues[kind]
    }
}
