import QtQuick
import Translation 1.0

// The design system's undefined colour and regular family, written out: the
// design system is made of these styles, so they cannot read it.
QtObject {
    property color colour: "magenta"
    property int pixelSize: 16
    property string family: Translation.dt(qsTr("Open Sans"))
    property int weight: Font.Normal
    property bool italic: false
    property real lineHeight: 1.0
}
