import QtQuick
import QtQuick.Controls

// A tooltip that shows its text as typed: for texts that carry names from
// devices, files or the LAN, which the style's tooltip would read as markup.
ToolTip {
    id: tip

    contentItem: Text {
        objectName: "plainToolTipText"
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
