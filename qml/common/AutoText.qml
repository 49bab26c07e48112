import QtQuick
import Theme 1.0

// Wrapping text that takes only the width it needs, up to maxWidth.
Item {
    id: root

    property var theme: null
    property real maxWidth: Number.POSITIVE_INFINITY
    property alias text: label.text
    property color colour: theme && theme.text !== undefined ? theme.text : Theme.application.text
    property real fontSize: theme && theme.pixelSize !== undefined ? theme.pixelSize : Theme.textSize.normal
    property alias font: label.font
    property alias elide: label.elide
    property alias wrapMode: label.wrapMode
    property alias textFormat: label.textFormat
    property alias maximumLineCount: label.maximumLineCount
    property alias horizontalAlignment: label.horizontalAlignment
    property alias linkColour: label.linkColor
    readonly property alias contentWidth: label.contentWidth
    readonly property alias contentHeight: label.contentHeight
    readonly property alias truncated: label.truncated

    signal linkActivated(string link)

    implicitWidth: Math.min(natural.implicitWidth, maxWidth)
    implicitHeight: label.implicitHeight

    // The unwrapped width, measured apart so the shown text can wrap to ours.
    StandardText {
        id: natural
        visible: false
        text: label.text
        font: label.font
        textFormat: label.textFormat
    }

    StandardText {
        id: label
        width: root.width
        colour: root.colour
        size: root.fontSize
        wrapMode: Text.Wrap
        onLinkActivated: link => root.linkActivated(link)
    }
}
