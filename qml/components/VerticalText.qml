import QtQuick
import Session 1.0
import Theme 1.0
import "qrc:/common"

// A label that runs down its item. Languages that set their script vertically
// get the characters stacked one per line, as they are read there; every other
// language gets the line turned on its side.
Item {
    id: verticalText

    property string text: ""
    // False stacks the characters for every language.
    property bool allowRotation: true
    // Clockwise by default; -90 reads from bottom to top.
    property real textRotation: 90

    property var theme: Theme.components.standardtext
    property color colour: rotatedLabel.themeValue(["colour", "text"], Theme.application.text)
    property real size: rotatedLabel.themeValue(["pixelSize"], Theme.textSize.normal)
    property string family: rotatedLabel.themeValue(["family"], Theme.font.regular)
    property int weight: rotatedLabel.themeValue(["weight"], Font.Light)

    readonly property bool rotated: allowRotation && !Session.allowVerticalText
    // The characters one per line, white space dropped (whole code points, so
    // no surrogate pair is split).
    readonly property string stackedText: Array.from(text.replace(/\s+/g, "")).join("\n")

    implicitWidth: rotated ? rotatedLabel.implicitHeight : stackedLabel.implicitWidth
    implicitHeight: rotated ? rotatedLabel.implicitWidth : stackedLabel.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    StandardText {
        id: rotatedLabel
        visible: verticalText.rotated
        anchors.centerIn: parent
        rotation: verticalText.textRotation
        theme: verticalText.theme
        text: verticalText.text
        colour: verticalText.colour
        size: verticalText.size
        family: verticalText.family
        weight: verticalText.weight
        Accessible.ignored: true
    }

    StandardText {
        id: stackedLabel
        visible: !verticalText.rotated
        anchors.centerIn: parent
        theme: verticalText.theme
        text: verticalText.stackedText
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.95
        colour: verticalText.colour
        size: verticalText.size
        family: verticalText.family
        weight: verticalText.weight
        Accessible.ignored: true
    }
}
