import QtQuick
import Theme 1.0
import "qrc:/common"

// The descriptive panel of an arrangement or a category: header in bold, an
// optional subheader in italics, then the description.
Rectangle {
    id: panel

    property string header
    property string subheader
    property string description
    readonly property alias text: content.text

    radius: Theme.presets.buttonRadius
    color: Theme.views.selArr.textPanel
    height: content.implicitHeight + 2 * Theme.standardMargin

    StandardText {
        id: content
        objectName: "infoText"
        anchors.fill: parent
        anchors.margins: Theme.standardMargin
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        text: "<b>" + panel.header + "</b>"
              + (panel.subheader !== "" ? "<br><i>" + panel.subheader + "</i>" : "")
              + "<br><br>" + panel.description
    }
}
