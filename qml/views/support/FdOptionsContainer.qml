import QtQuick
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// A rounded box of option rows; with `headers` the two check-box columns are
// titled "Measured" and "Corrected".
Rectangle {
    id: container

    property bool headers: false
    default property alias rows: column.data
    property real padding: 0.8 * Theme.gutter

    color: Theme.views.filterdesign.options.bg
    radius: Theme.gutter
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding + (headers ? header.height : 0)

    Item {
        id: header
        visible: container.headers
        x: container.padding
        y: container.padding / 2
        width: container.width - 2 * container.padding
        height: visible ? measuredHeader.implicitHeight + 0.3 * Theme.gutter : 0
        StandardText {
            id: measuredHeader
            anchors.left: parent.left
            text: Translation.dt(qsTr("Measured"))
            size: Theme.textSize.subsmall
            colour: Theme.views.filterdesign.options.labels
        }
        StandardText {
            anchors.right: parent.right
            text: Translation.dt(qsTr("Corrected"))
            size: Theme.textSize.subsmall
            colour: Theme.views.filterdesign.options.labels
        }
    }

    Column {
        id: column
        x: container.padding
        y: container.padding + header.height
        width: container.width - 2 * container.padding
        spacing: 0.2 * Theme.gutter
    }
}
