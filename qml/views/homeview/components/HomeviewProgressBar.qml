import QtQuick
import Designsystem 1.0
import Theme 1.0

// A bar filled to value (0 ... 1) with a text above it.
Item {
    id: bar

    property real value: 0
    property string text
    readonly property real shownValue: Math.max(0, Math.min(1, isFinite(value) ? value : 0))

    implicitWidth: 20 * Designsystem.rem
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text

    Column {
        id: column
        width: parent.width
        spacing: 0.25 * Designsystem.rem
        Text {
            objectName: "progressText"
            width: parent.width
            visible: text !== ""
            text: bar.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.font.regular
            font.pixelSize: 0.875 * Designsystem.rem
            color: Theme.application.text
        }
        Rectangle {
            width: parent.width
            height: 0.5 * Designsystem.rem
            radius: height / 2
            color: Theme.views.homeview.components.progressBar.bg
            border.width: Theme.views.homeview.components.progressBar.border.width
            border.color: Theme.views.homeview.components.progressBar.border.colour
            Rectangle {
                objectName: "progressFill"
                width: bar.shownValue * parent.width
                height: parent.height
                radius: parent.radius
                visible: width > 0
                color: Theme.views.homeview.components.progressBar.text
            }
        }
    }
}
