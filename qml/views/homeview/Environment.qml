import QtQuick
import Theme 1.0
import "qrc:/qml/components"

// The rooms of the account.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Rooms"))
    property string helpTitle: title
    property string helpContent
    property bool showStandardInterface: false
    property bool showMenu: false

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    Text {
        anchors.centerIn: parent
        text: view.title
        font.pixelSize: 3 * Theme.gutter
        color: osTheme === 1 ? "#e8e8e8" : "#202020"
    }
}
