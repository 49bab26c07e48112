import QtQuick
import FocusManager 1.0
import Session 1.0

// What the window shows over and around its pages besides the frame: the busy
// overlay, the notifications and dialogues, the home view's window buttons,
// the resizer along the edges and the debug panel. The window makes it with
// the theme: its first frame shows none of it, and every binding here would
// be compiled before that frame if it stood in the window's own file.
Item {
    id: layers

    required property Window window
    required property Item pageContainer
    readonly property alias toastColumn: toastColumn
    readonly property alias snackbarColumn: snackbarColumn
    readonly property alias dialogueContainer: dialogueContainer

    // Above the pages; the window buttons, the resizer and the debug panel
    // stack among themselves.
    z: 100000
    anchors.fill: parent

    // The page area of the lightbox mode: 80 % of the window in 16:9.
    Item {
        id: lightboxPageContainer
        parent: layers.pageContainer
        readonly property real fit: Math.min(0.8 * layers.window.width / 16, 0.8 * layers.window.height / 9)
        width: 16 * fit
        height: 9 * fit
        anchors.centerIn: parent
    }

    Item {
        id: busyOverlay
        objectName: "busyOverlay"
        parent: layers.pageContainer
        z: 10000
        visible: layers.window.overlayType !== 0
        x: layers.window.lightboxMode ? lightboxPageContainer.x : 0
        y: layers.window.lightboxMode ? lightboxPageContainer.y : 0
        width: layers.window.lightboxMode ? lightboxPageContainer.width : layers.pageContainer.width
        height: layers.window.lightboxMode ? lightboxPageContainer.height : layers.pageContainer.height

        // In the background, unless the overlay is shown already.
        Loader {
            id: busyOverlayContent
            objectName: "busyOverlayContent"
            anchors.fill: parent
            asynchronous: !busyOverlay.visible
            source: "../components/BusyOverlayContent.qml"
        }
        Binding {
            target: busyOverlayContent.item
            property: "overlayType"
            value: layers.window.overlayType
            when: busyOverlayContent.item !== null
        }
    }

    Column {
        id: toastColumn
        objectName: "toastColumn"
        parent: layers.pageContainer
        z: 10000
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 0.08 * parent.height
        anchors.rightMargin: layers.window.gutter
        width: parent.width / 4
        spacing: layers.window.gutter
    }

    Column {
        id: snackbarColumn
        objectName: "snackbarColumn"
        parent: layers.pageContainer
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
        parent: layers.pageContainer
        z: 100000
        anchors.fill: parent

        // Dialogues are made by the actions: without them there is none.
        Keys.onPressed: (event) => {
            if (layers.window.actions)
                layers.window.actions.dialogueKeyPressed(event)
        }
    }

    // The home view's window buttons stay above its dialogues.
    Loader {
        objectName: "homeviewWindowButtons"
        z: 1
        // At the page container's top right corner (a sibling of the layers).
        x: layers.pageContainer.x + layers.pageContainer.width - width
        y: layers.pageContainer.y
        active: layers.window.framed && Session.homeviewModeActive && !layers.window.platform_osx
        source: "WindowButtons.qml"
    }

    // Along the window's own edges, also around a letterboxed page container.
    Loader {
        objectName: "windowResizerLoader"
        anchors.fill: parent
        active: !layers.window.platform_osx
        source: "../components/WindowResizer.qml"
        onLoaded: {
            item.objectName = "windowResizer"
            item.minWidth = Qt.binding(() => Session.homeviewModeActive ? 900 : 640)
            item.minHeight = Qt.binding(() => Session.homeviewModeActive ? 720 : 360)
            item.widthToHeightRatio = 16 / 9
            item.fixedWidthToHeightRatio = Qt.binding(() => !Session.homeviewModeActive)
        }
    }

    // Above everything, made when first shown.
    Loader {
        id: debugPanel
        objectName: "debugPanel"
        z: Infinity
        anchors.fill: parent
        active: layers.window.debugPanelVisible
        visible: active
        source: "DebugPanel.qml"
    }

    // Focus that went nowhere goes back to the top focus receiver; the
    // receivers come with the pages and messages, after the first frame.
    Connections {
        target: layers.window
        function onActiveFocusItemChanged() { FocusManager.focusChangedListener() }
    }

    // Destroys the objects one a second, so that none goes while it is still
    // being handled.
    Timer {
        id: destroyTimer
        interval: 1000
        repeat: true
        onTriggered: {
            var object = layers.window.destroyQueue.shift()
            if (object)
                object.destroy()
            if (layers.window.destroyQueue.length === 0)
                stop()
        }
    }
    function startDestroying() {
        destroyTimer.start()
    }
}
