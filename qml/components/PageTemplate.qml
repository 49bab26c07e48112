import QtQuick
import JS 1.0
import Theme 1.0
import "qrc:/common"

// Root of every workflow page: its place in the workflow, the proceed and
// back buttons, and what the program and the main window tell it.
ViewTemplate {
    id: page

    signal proceed
    signal back

    property string title
    property string navigationBarText: title
    // The next page may be entered.
    property bool readyToProceed: false
    // This page and every page before it are ready.
    readonly property bool cumulativeReadyToProceed: readyToProceed
        && (!interfaceInfo.prevPage || interfaceInfo.prevPage.cumulativeReadyToProceed === true)
    property bool done: false
    property bool disableBacktrack: false
    property bool showStandardInterface: true
    property bool showMenu: true
    property bool proceedOnButtonPress: true
    property string helpTitle
    property string helpContent
    property bool showTamselOnOffButton: false
    property real bottomMargin: Theme.standardMargin / 5 + 0.05 * Theme.presets.buttonMinHeight
    property string logTitleName: ""
    property bool lightboxMode: window ? window.lightboxMode === true : false
    property real lightboxModeRightMargin: window && window.lightboxModeRightMargin !== undefined
                                           ? window.lightboxModeRightMargin : 0

    property alias proceedButtonText: proceedButton.text
    property alias proceedButton: proceedButton
    property alias backButton: backButton
    property alias showBackButton: backButton.visible
    property alias showProceedButton: proceedButton.visible
    property alias proceedButtonEnabled: proceedButton.clickable
    property alias showProceedToolTip: proceedButton.showToolTip
    property alias showProceedToolTipText: proceedButton.toolTipText

    // Filled by the program and the main window.
    readonly property QtObject interfaceInfo: QtObject {
        property real navigationBarX: 0
        property real navigationBarPointX: 0
        property real navigationBarVerticalGap: 0
        property real navigationHeaderZ: 0
        property real infoBarZ: 0
        // The neighbouring pages in the workflow; null at the ends.
        property Item prevPage: null
        property Item nextPage: null
        // Written by the page's controller when the page becomes or stops being current.
        property bool isCurrentPage: false
        readonly property string currentPageId: page.window && page.window.currentPage
                                                ? page.window.currentPage.objectName : ""
        property Item menuPlaceholder: menuPlaceholderItem
        property Row menuRow: null
    }

    // Hooks the main window calls; pages override them.
    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function addMenuOptions(menu) {}
    function menuOptionChosen(id) {}
    function pageAddedToView() {}

    Accessible.name: helpTitle
    Accessible.description: JS.stripHtml(dt(helpContent))
    Accessible.focusable: interfaceInfo.isCurrentPage
    Accessible.role: Accessible.Pane

    FocusReceiver {
        focusRequested: page.interfaceInfo.isCurrentPage
    }

    ProceedButton {
        id: proceedButton

        anchors.right: parent.right
        anchors.rightMargin: 0.005 * page.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.bottomMargin
        z: 20
        height: 0.9 * Theme.presets.buttonMinHeight
        clickable: page.readyToProceed
        text: page.interfaceInfo.nextPage
              ? page.dt(qsTr("Proceed to %1").arg(page.interfaceInfo.nextPage.title))
              : page.dt(qsTr("Proceed"))
        logger.location: page.logTitleName
        logger.item: "proceed button"
        logger.name: page.interfaceInfo.nextPage
                     ? "Proceed to " + page.interfaceInfo.nextPage.logTitleName : "Proceed"
        logger.behaviorType: logger.navigate
        onClicked: page.proceed()
    }

    ProceedButton {
        id: backButton

        anchors.left: parent.left
        anchors.leftMargin: 0.005 * page.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: proceedButton.anchors.bottomMargin
        z: 20
        height: 0.9 * Theme.presets.buttonMinHeight
        pointLeft: true
        text: page.interfaceInfo.prevPage
              ? page.dt(qsTr("Back to %1").arg(page.interfaceInfo.prevPage.title))
              : page.dt(qsTr("Back"))
        logger.location: page.logTitleName
        logger.item: "back button"
        logger.name: page.interfaceInfo.prevPage
                     ? "Back to " + page.interfaceInfo.prevPage.logTitleName : "Back"
        logger.behaviorType: logger.navigate
        onClicked: page.back()
    }

    Item {
        id: menuPlaceholderItem
    }
}
