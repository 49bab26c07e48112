import QtQuick
import App 1.0
import FocusManager 1.0

// A stand-in for the program's main window at the size pictures are kept in:
// it becomes App.mainWindow, so Theme sizes follow it as they follow the
// real one. Put the items under test inside it.
Window {
    id: testWindow

    width: 1600
    height: 900
    visible: true
    color: "#f4f4f4"

    property string errorString: ""
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    property bool lightboxMode: false
    property real lightboxModeRightMargin: 0

    Item {
        id: hiddenParent
        visible: false
    }

    // The main window's deactivation of popups, which tests trigger with
    // deactivateAll in place of a click elsewhere.
    property var deactivationItems: []
    function registerForDeactivation(item, ignoreItems) {
        if (deactivationItems.indexOf(item) < 0)
            deactivationItems = deactivationItems.concat([item])
    }
    function deregisterForDeactivation(item) {
        deactivationItems = deactivationItems.filter(function (registered) { return registered !== item })
    }
    function deactivateAll() {
        var items = deactivationItems
        deactivationItems = []
        for (var i = 0; i < items.length; ++i)
            items[i].deactivate()
    }

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

    // Makes this the window App points at again, e.g. after a test made and
    // closed a real main window.
    function becomeMainWindow() {
        App.hidden = hiddenParent
        App.mainWindow = testWindow
    }

    Component.onCompleted: becomeMainWindow()
}
