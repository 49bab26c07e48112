import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0
import "SliderValue.js" as SliderValue

// A labelled slider: the label and the value with its unit above the track,
// the range's ends below it.
Item {
    id: root

    property string label
    property string unit
    property bool showSign: false
    property alias showTicks: track.showTicks
    // Marks at these values instead of one per step.
    property alias tickValues: track.tickValues
    property alias from: track.from
    property alias to: track.to
    property alias stepSize: track.stepSize
    property alias value: track.value
    property alias live: track.live
    readonly property alias pressed: track.pressed
    readonly property string valueText: SliderValue.text(value, stepSize, unit, showSign)

    signal moved

    implicitWidth: Math.max(track.implicitWidth, header.implicitWidth)
    // A slider that cannot be moved looks it.
    opacity: enabled ? 1 : 0.5
    implicitHeight: column.implicitHeight

    function snappedValue(v) {
        return SliderValue.snapped(v, from, to, stepSize)
    }
    // Sets the value as a drag to it would.
    function setValue(v) {
        value = snappedValue(v)
    }

    Column {
        id: column
        width: parent.width
        spacing: 0.25 * Designsystem.rem

        Item {
            id: header
            width: parent.width
            implicitWidth: labelText.implicitWidth + valueLabel.implicitWidth + Designsystem.rem
            implicitHeight: Math.max(labelText.implicitHeight, valueLabel.implicitHeight)
            Text {
                id: labelText
                objectName: "sliderLabel"
                text: root.label
                textFormat: Text.PlainText
                font.family: Theme.font.regular
                font.pixelSize: 0.875 * Designsystem.rem
                color: Theme.views.homeview.components.slider.text
            }
            Text {
                id: valueLabel
                objectName: "sliderValue"
                anchors.right: parent.right
                text: root.valueText
                font.family: Theme.font.bold
                font.bold: true
                font.pixelSize: 0.875 * Designsystem.rem
                color: Theme.views.homeview.components.slider.text
            }
        }
        HomeviewSliderTrack {
            id: track
            objectName: "sliderTrack"
            width: parent.width
            onMoved: root.moved()
        }
        Item {
            width: parent.width
            implicitHeight: lowEnd.implicitHeight
            Text {
                id: lowEnd
                x: track.leftPadding
                text: SliderValue.text(root.from, root.stepSize, "", root.showSign)
                font.pixelSize: 0.75 * Designsystem.rem
                color: Theme.views.homeview.components.slider.text
                opacity: 0.8
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: track.rightPadding
                text: SliderValue.text(root.to, root.stepSize, "", root.showSign)
                font.pixelSize: 0.75 * Designsystem.rem
                color: Theme.views.homeview.components.slider.text
                opacity: 0.8
            }
        }
    }
}
