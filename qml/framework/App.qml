pragma Singleton
import QtQuick

// The application as the pages see it: the main window and what it shows.
QtObject {
    id: app

    // The main window is complete and has applied its theme.
    signal windowInitialised
    // Asks the program to show the page with this id.
    signal navigateTo(string pageId)

    // Set by the main window once it is complete.
    property Window mainWindow: null
    // The main window's invisible parent for items that are not shown.
    property Item hidden: null
    // The theme singleton applied last.
    property var themeInstance: null

    // The time, refreshed every 100 ms, for texts that show ages.
    property double currentTimeMs: Date.now()
    readonly property Timer clock: Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: app.currentTimeMs = Date.now()
    }

    // The main window's active focus item; the window tells the focus manager
    // of every change.
    readonly property Item activeFocusItem: mainWindow ? mainWindow.activeFocusItem : null

    readonly property Item currentPage: mainWindow ? mainWindow.currentPage : null
    readonly property string currentPageId: mainWindow ? mainWindow.currentPageId : ""

    // What the applied theme supports.
    readonly property QtObject features: QtObject {
        readonly property bool grid: app.themeHas("supports_grid")
        readonly property bool panelComposition: app.themeHas("supports_panel_composition")
        readonly property bool designsystem: app.themeHas("supports_designsystem")
    }

    function themeHas(name) {
        return themeInstance !== null && themeInstance !== undefined && (name in themeInstance)
    }

    // The size of the surface the pages are shown on.
    readonly property QtObject metrics: QtObject {
        // Outside the lightbox the surface fills the window; reading the
        // window's own size then keeps the start-up bindings few.
        readonly property bool framed: app.mainWindow !== null && app.mainWindow.lightboxMode === true
                                       && app.mainWindow.surfaceWidth !== undefined
        readonly property real windowWidth: !app.mainWindow ? 0
            : framed ? app.mainWindow.surfaceWidth : app.mainWindow.width
        readonly property real windowHeight: !app.mainWindow ? 0
            : framed ? app.mainWindow.surfaceHeight : app.mainWindow.height
        readonly property real cent: Math.min(windowWidth, windowHeight) / 100
        readonly property real aspectRatio: windowHeight > 0 ? windowWidth / windowHeight : 0
    }

    readonly property QtObject debug: QtObject {
        property bool showDebugGrid: false
    }

    // Opens a web address in the system's browser; tests put a recorder here.
    property var openExternally: function (url) { return Qt.openUrlExternally(url) }
}
