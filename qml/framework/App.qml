pragma Singleton
import QtQuick

// The application as the pages see it: the main window and what it shows.
QtObject {
    // Set by the main window once it is complete.
    property Window mainWindow: null
    // The main window's invisible parent for items that are not shown.
    property Item hidden: null
    // The theme singleton applied last.
    property var themeInstance: null

    // The main window's active focus item; the window tells the focus manager
    // of every change.
    readonly property Item activeFocusItem: mainWindow ? mainWindow.activeFocusItem : null

    readonly property Item currentPage: mainWindow ? mainWindow.currentPage : null
    readonly property string currentPageId: mainWindow ? mainWindow.currentPageId : ""

    readonly property QtObject metrics: QtObject {
        readonly property real windowWidth: mainWindow ? mainWindow.width : 0
        readonly property real windowHeight: mainWindow ? mainWindow.height : 0
        readonly property real cent: Math.min(windowWidth, windowHeight) / 100
        readonly property real aspectRatio: windowHeight > 0 ? windowWidth / windowHeight : 0
    }

    // Opens a web address in the system's browser; tests put a recorder here.
    property var openExternally: function (url) { return Qt.openUrlExternally(url) }

    // Asks the program to show the page with this id.
    signal navigateTo(string pageId)
}
