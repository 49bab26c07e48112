import QtQuick
import QtQuick.Controls
import Theme 1.0

// A text field without background.
TextField {
    id: field

    property alias colour: field.color
    readonly property real backgroundWidth: width - 6 * Theme.gutter

    implicitWidth: 20 * Theme.gutter
    font.pixelSize: Theme.textSize.normal
    font.family: Theme.font.regular
    font.weight: Font.Light
    color: Theme.application.text
    selectByMouse: true
    background: Item {}
}
