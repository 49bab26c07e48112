import QtQuick
import JS 1.0
import Theme 1.0

// The text element of the classic pages.
Text {
    id: label

    property var theme: Theme.components.standardtext
    // A theme with a font member keeps its text attributes there.
    readonly property var themeFont: theme && theme.font && typeof theme.font === "object"
                                     ? theme.font : theme

    property alias colour: label.color
    property alias size: label.font.pixelSize
    property alias family: label.font.family
    property alias weight: label.font.weight

    // Keypad codes: 7 8 9 top, 4 5 6 middle, 1 2 3 bottom; 12, 11, 10 justified
    // at the top, middle and bottom; 0 not set.
    property int alignment: 0

    property var bgTheme: null
    property real bgPadding: 0
    property real bgHorisontalPadding: bgPadding
    property real bgVerticalPadding: bgPadding

    property bool hoverEnabled: false
    readonly property bool containsMouse: hoverArea.containsMouse
    readonly property bool empty: text.length === 0
    readonly property real textWidth: contentWidth

    function themeValue(keys, fallback) {
        for (var i = 0; i < keys.length; ++i) {
            var value = themeFont ? themeFont[keys[i]] : undefined
            if (value !== undefined && value !== null && value !== "")
                return value
        }
        return fallback
    }

    function sizeForText(txt) {
        metrics.text = txt
        return Qt.size(metrics.tightBoundingRect.width, metrics.tightBoundingRect.height)
    }

    color: themeValue(["colour", "text"], Theme.application.text)
    font.pixelSize: themeValue(["pixelSize"], Theme.textSize.normal)
    font.family: themeValue(["family"], Theme.font.regular)
    font.weight: themeValue(["weight"], Font.Light)
    font.italic: themeValue(["italic"], false)

    horizontalAlignment: [9, 6, 3].indexOf(alignment) >= 0 ? Text.AlignRight
                       : [8, 5, 2].indexOf(alignment) >= 0 ? Text.AlignHCenter
                       : [12, 11, 10].indexOf(alignment) >= 0 ? Text.AlignJustify : Text.AlignLeft
    verticalAlignment: [4, 5, 6, 11].indexOf(alignment) >= 0 ? Text.AlignVCenter
                     : [1, 2, 3, 10].indexOf(alignment) >= 0 ? Text.AlignBottom : Text.AlignTop

    // Plain unless a page asks for markup: names from devices, files and the
    // LAN reach these texts and must show as typed.
    textFormat: Text.PlainText

    Accessible.role: Accessible.StaticText
    Accessible.name: textFormat === Text.PlainText ? text : JS.stripHtml(text)

    TextMetrics {
        id: metrics
        font: label.font
    }

    Loader {
        z: -1
        active: label.bgTheme !== null && label.bgTheme !== undefined
        anchors.fill: parent
        anchors.leftMargin: -label.bgHorisontalPadding
        anchors.rightMargin: -label.bgHorisontalPadding
        anchors.topMargin: -label.bgVerticalPadding
        anchors.bottomMargin: -label.bgVerticalPadding
        sourceComponent: StandardRectangle {
            theme: label.bgTheme
        }
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        enabled: label.hoverEnabled
        hoverEnabled: label.hoverEnabled
        acceptedButtons: Qt.NoButton
    }
}
