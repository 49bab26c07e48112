import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0
import "qrc:/qml/components"
import "components"

// A catalogue of the design system's elements, for developers. Its content
// is made in the background while the page is shown.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Designsystem Debug"))
    property string helpTitle: title
    property string helpContent
    property bool showStandardInterface: false
    property bool showMenu: false
    // No header: the sections fill the page.
    property bool showHeader: false

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    // No header: the sections fill the page's body below the menu bar.
    HomeviewPageTemplate {
        id: template
        objectName: "pageTemplate"
        anchors.fill: parent
        showHeader: false

        Loader {
            id: sections
            objectName: "designsystemSections"
            anchors.fill: parent
            asynchronous: true
            active: false
            source: "support/DesignsystemSections.qml"
        }
        BusyIndicator {
            objectName: "designsystemSpinner"
            anchors.centerIn: sections
            width: 0.2 * sections.width
            height: width
            running: sections.status === Loader.Loading
            visible: running
        }
    }

    // Loaded while shown; decided a turn later, so that a page shown and
    // hidden again at once (as the window takes it in) starts nothing.
    onVisibleChanged: Qt.callLater(function () { sections.active = view.visible })
    Component.onCompleted: Qt.callLater(function () { sections.active = view.visible })
}
