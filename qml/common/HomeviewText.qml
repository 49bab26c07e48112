import QtQuick
import Theme 1.0

// A StandardText for the home view, styled from the design system's body text
// when a design-system theme is active.
Item {
    id: root

    readonly property var defaultTheme: Theme.designsystem && Theme.designsystem.typography
                                        ? Theme.designsystem.typography.body
                                        : Theme.components.standardtext
    property var theme: defaultTheme

    property alias text: label.text
    property alias colour: label.colour
    property alias size: label.size
    property alias family: label.family
    property alias weight: label.weight
    property alias alignment: label.alignment
    property alias textFormat: label.textFormat
    property alias wrapMode: label.wrapMode
    property alias elide: label.elide
    property alias maximumLineCount: label.maximumLineCount
    property alias font: label.font
    property alias hoverEnabled: label.hoverEnabled
    readonly property alias containsMouse: label.containsMouse
    readonly property alias empty: label.empty
    readonly property real textWidth: Math.ceil(label.textWidth)

    function sizeForText(txt) {
        return label.sizeForText(txt)
    }

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: label.implicitHeight

    StandardText {
        id: label
        anchors.fill: parent
        theme: root.theme ? root.theme : root.defaultTheme
        // Each attribute the theme leaves out comes from the default style.
        color: themeValue(["colour", "text"], root.defaultTheme.colour !== undefined
                          ? root.defaultTheme.colour : Theme.application.text)
        font.pixelSize: themeValue(["pixelSize"], root.defaultTheme.pixelSize)
        font.family: themeValue(["family"], root.defaultTheme.family)
        font.weight: themeValue(["weight"], root.defaultTheme.weight)
    }
}
