import QtQuick
import Designsystem 1.0

QtObject {
    property color colour: Designsystem.palette.defaultUndefinedColour
    property int pixelSize: 16
    property string family: Designsystem.font.regular
    property int weight: Font.Normal
    property bool italic: false
    property real lineHeight: 1.0
}
