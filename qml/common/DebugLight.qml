import QtQuick
import Theme 1.0

Rectangle {
    property bool on: false
    width: Theme.gutter
    height: Theme.gutter
    radius: width / 2
    color: on ? "lime" : "maroon"
}
