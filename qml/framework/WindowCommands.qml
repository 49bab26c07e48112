import QtQuick
import App 1.0
import ColourSpace 1.0
import Designsystem 1.0
import Device 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0

// What the main window does on keys, theme toggles and clicks outside a
// popup; made with the frame, after the first frame.
QtObject {
    id: commands

    required property Window mainWindow
    property var ignoreItems_: []

    // Without developer access between the current view's dark and light
    // theme; with it through all four.
    function toggleTheme() {
        const t = Session.theme
        let next
        if (mainWindow.devAccess) {
            next = t === ColourScheme.Dark ? ColourScheme.Bright
                 : t === ColourScheme.Bright ? ColourScheme.HvDark
                 : t === ColourScheme.HvDark ? ColourScheme.HvLight
                 : ColourScheme.Dark
        } else if (Session.homeviewModeActive) {
            next = t === ColourScheme.HvDark ? ColourScheme.HvLight : ColourScheme.HvDark
        } else {
            next = t === ColourScheme.Dark ? ColourScheme.Bright : ColourScheme.Dark
        }
        Theme.setTheme(next)
    }

    function setRgbAtoms(r, g, b) {
        ColourSpace.atoms.red = r
        ColourSpace.atoms.green = g
        ColourSpace.atoms.blue = b
        mainWindow.applyTheme()
    }

    // The design system's palette takes the colours it has keys for.
    function setPaletteColours(colours) {
        const palette = Designsystem.palette
        for (const key in colours) {
            if (key in palette)
                palette[key] = colours[key]
            else
                console.log("The design system's palette has no", key)
        }
    }

    function registerForDeactivation(item, ignoreItems) {
        if (mainWindow.deactivationItem && mainWindow.deactivationItem !== item) {
            const previous = mainWindow.deactivationItem
            mainWindow.deactivationItem = null
            if (typeof previous.deactivate === "function")
                previous.deactivate()
        }
        mainWindow.deactivationItem = item
        ignoreItems_ = ignoreItems ? Array.from(ignoreItems) : []
    }

    function deregisterForDeactivation(item) {
        if (mainWindow.deactivationItem === item) {
            mainWindow.deactivationItem = null
            ignoreItems_ = []
        }
    }

    function containsScenePoint(item, sceneX, sceneY) {
        if (!item || !item.visible)
            return false
        const p = item.mapFromItem(null, sceneX, sceneY)
        return p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
    }

    // Inside the item or one of its visible children, those that let clicks
    // through excepted.
    function hitsItemTree(item, sceneX, sceneY) {
        if (containsScenePoint(item, sceneX, sceneY))
            return true
        if (!item || !item.children)
            return false
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || child.clickThroughThis === true)
                continue
            if (hitsItemTree(child, sceneX, sceneY))
                return true
        }
        return false
    }

    function deactivateOnPress(sceneX, sceneY) {
        const item = mainWindow.deactivationItem
        if (!item)
            return
        if (hitsItemTree(item, sceneX, sceneY))
            return
        for (const ignored of ignoreItems_) {
            if (containsScenePoint(ignored, sceneX, sceneY))
                return
        }
        mainWindow.deactivationItem = null
        ignoreItems_ = []
        if (typeof item.deactivate === "function")
            item.deactivate()
    }

    readonly property var themeByDigit: [ColourScheme.Dark, ColourScheme.Bright, ColourScheme.HvDark,
                                          ColourScheme.HvLight, ColourScheme.OS]

    // The save command of the menu and of Ctrl+S.
    function save() {
        if (Session.currentlyLoadedProjectName !== "")
            mainWindow.saveProject()
        else
            mainWindow.showSaveDialogue()
    }

    // Key presses that reach the pages' container; true when one was used.
    function handleKey(event) {
        const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        const alt = (event.modifiers & Qt.AltModifier) !== 0
        const key = event.key
        if (key === Qt.Key_F4 && alt || key === Qt.Key_W && ctrl) {
            mainWindow.closeRequested()
            return true
        }
        switch (key) {
        case Qt.Key_F1:
            mainWindow.helpVisible = !mainWindow.helpVisible
            return true
        case Qt.Key_F2:
            mainWindow.debugPanelVisible = !mainWindow.debugPanelVisible
            return true
        case Qt.Key_F3:
            App.debug.showDebugGrid = mainWindow.devAccess ? !App.debug.showDebugGrid : false
            return true
        case Qt.Key_F4:
            if (mainWindow.devAccess)
                App.navigateTo("homeview/DesignsystemDebug")
            return mainWindow.devAccess
        case Qt.Key_F5:
            if (mainWindow.devAccess)
                setPaletteColours({
                    midpoint: Qt.rgba(Math.random() / 2 + 0.25, Math.random() / 2 + 0.25, Math.random() / 2 + 0.25, 1),
                    first: Qt.rgba(Math.random() / 2, Math.random() / 2, Math.random() / 2, 1),
                    last: Qt.rgba(Math.random() / 2 + 0.5, Math.random() / 2 + 0.5, Math.random() / 2 + 0.5, 1)
                })
            return mainWindow.devAccess
        case Qt.Key_F6:
            if (mainWindow.devAccess)
                showNextTestNotification()
            return mainWindow.devAccess
        }
        if (ctrl && key === Qt.Key_T) {
            toggleTheme()
            return true
        }
        if (ctrl && !shift && key >= Qt.Key_1 && key <= Qt.Key_5) {
            Theme.setTheme(themeByDigit[key - Qt.Key_1])
            return true
        }
        if (!ctrl && !alt && key >= Qt.Key_1 && key <= Qt.Key_9) {
            if (!mainWindow.filterInteractionOk)
                return false
            mainWindow.setActiveFilterSlot(key - Qt.Key_1)
            return true
        }
        if (!Session.homeviewModeActive) {
            if (!Device.connected || !ctrl)
                return false
            if (key === Qt.Key_S && shift) {
                mainWindow.showSaveDialogue()
                return true
            }
            if (key === Qt.Key_S) {
                save()
                return true
            }
            if (key === Qt.Key_O) {
                mainWindow.loadProjectRequested()
                return true
            }
            return false
        }
        if (event.matches(StandardKey.ZoomIn) || ctrl && (key === Qt.Key_Plus || key === Qt.Key_Equal)) {
            Designsystem.zoom.zoomIn()
            return true
        }
        if (event.matches(StandardKey.ZoomOut) || ctrl && key === Qt.Key_Minus) {
            Designsystem.zoom.zoomOut()
            return true
        }
        if (ctrl && key === Qt.Key_0) {
            Designsystem.zoom.setZoom(100)
            return true
        }
        return false
    }

    // F6 shows these in turn: a found device, then snackbars of every kind.
    property int testNotificationIndex: 0
    readonly property var testNotifications: {
        const list = [{found: true}]
        const kinds = [
            {type: "fluid", style: NotificationStyle.Info},
            {type: "fluid", style: NotificationStyle.Warning, action: true},
            {type: "fluid", style: NotificationStyle.Success, close: true},
            {type: "fluid", style: NotificationStyle.Error, longText: true},
            {type: "compact", style: NotificationStyle.Info, close: true},
            {type: "compact", style: NotificationStyle.Warning},
            {type: "compact", style: NotificationStyle.Success, action: true},
            {type: "compact", style: NotificationStyle.Error, action: true, close: true},
            {type: "inline", style: NotificationStyle.Info, longText: true},
            {type: "inline", style: NotificationStyle.Warning, close: true},
            {type: "inline", style: NotificationStyle.Error, action: true, longText: true}
        ]
        return list.concat(kinds)
    }

    function showNextTestNotification() {
        const test = testNotifications[testNotificationIndex]
        testNotificationIndex = (testNotificationIndex + 1) % testNotifications.length
        if (test.found)
            return mainWindow.showNotification(MessageId.New_found_device, {device: "Test device"}, NotificationPolicy.Add)
        const text = "Test " + test.type + " snackbar" + (test.longText
            ? ": " + new Array(8).fill("a long text that wraps over several lines").join(", ") : "")
        const snackbar = mainWindow.messageComponent("snackbar").createObject(mainWindow.snackbarArea, {
            style: test.style, text: text, dismissable: test.close === true,
            actionText: test.action ? "Action" : ""
        })
        if (snackbar.snackbarType !== undefined)
            snackbar.snackbarType = test.type
        snackbar.startTimer()
        return snackbar
    }
}
