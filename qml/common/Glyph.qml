import QtQuick
import QtQuick.Controls
import Theme 1.0

// A round icon button.
MouseArea {
    id: glyph

    property var style: Theme.components.glyph
    readonly property var derivedStyle: containsMouse && enabled && style.hovered ? style.hovered : style
    property url icon
    property bool wideBackground: false
    property real bgBorderWidth: 0
    property color bgBorderColour: derivedStyle.icon
    property string tooltipText
    property alias logger: logger
    // A disabled glyph's background; the theme has no key for it.
    property color bgDisabled: "transparent"

    width: Math.round(Theme.standardMargin)
    height: width
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: tooltipText

    onClicked: logger.logInteraction()

    Rectangle {
        anchors.centerIn: parent
        width: glyph.wideBackground ? 1.6 * glyph.width : glyph.width
        height: glyph.height
        radius: height / 2
        color: !glyph.enabled ? glyph.bgDisabled : glyph.derivedStyle.bg ? glyph.derivedStyle.bg : "transparent"
        border.width: glyph.bgBorderWidth
        border.color: glyph.bgBorderColour
    }

    SvgIcon {
        anchors.centerIn: parent
        width: 0.6 * glyph.width
        height: width
        source: glyph.icon
        colour: glyph.derivedStyle.icon
        opacity: glyph.enabled ? 1 : 0.5
    }

    ToolTip {
        visible: glyph.tooltipText !== "" && glyph.containsMouse
        delay: 1000
        text: glyph.tooltipText
    }

    InteractionLogger {
        id: logger
        name: glyph.tooltipText
        actionType: click
    }
}
