import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0
import "SliderValue.js" as SliderValue

// A slider in one row: label, track and the value with its unit.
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

    implicitWidth: 24 * Designsystem.rem
    // A slider that cannot be moved looks it.
    opacity: enabled ? 1 : 0.5
    implicitHeight: Math.max(track.implicitHeight, labelText.implicitHeight)

    function snappedValue(v) {
        return SliderValue.snapped(v, from, to, stepSize)
    }
    function setValue(v) {
        value = snappedValue(v)
    }

    Text {
        id: labelText
        objectName: "sliderLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? Math.min(implicitWidth, parent.width / 3) : 0
        visible: root.label !== ""
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.font.regular
        font.pixelSize: 0.875 * Designsystem.rem
        color: Theme.views.homeview.components.slider.text
    }
    HomeviewSliderTrack {
        id: track
        objectName: "sliderTrack"
        anchors.left: labelText.right
        anchors.right: valueLabel.left
        anchors.leftMargin: labelText.visible ? 0.5 * Designsystem.rem : 0
        anchors.rightMargin: 0.5 * Designsystem.rem
        anchors.verticalCenter: parent.verticalCenter
        onMoved: root.moved()
    }
    Text {
        id: valueLabel
        objectName: "sliderValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Wide enough for the widest value, so that the track keeps its length.
        width: Math.max(widest.implicitWidth, implicitWidth)
        horizontalAlignment: Text.AlignRight
        text: root.valueText
        font: widest.font
        color: Theme.views.homeview.components.slider.text
    }
    Text {
        id: widest
        visible: false
        text: SliderValue.text(Math.abs(root.from) > Math.abs(root.to) ? root.from : root.to, root.stepSize,
                               root.unit, root.showSign)
        font.family: Theme.font.bold
        font.bold: true
        font.pixelSize: 0.875 * Designsystem.rem
    }
}
