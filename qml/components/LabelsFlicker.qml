import QtQuick
import Theme 1.0
import "qrc:/common"

// A scrolling column of channel labels, one per channel name, all as wide as
// the widest. The label component decides each label's look; it receives
// `channel`, `name` and `labels` (this item) and reports clicks and hovering
// through selectChannel and updateHovered.
Flickable {
    id: labels

    property int selectedChannel: -1
    property int hoveredChannel: -1
    property var channelNames: []
    property var channelLabels: []
    property bool labelsVisible: true
    property real labelWidth: 0
    property real labelSpacing: Theme.gutter / 2
    readonly property real layoutUnit: Theme.gutter

    visible: labelsVisible && channelLabels.length > 0
    clip: true
    contentWidth: column.width
    contentHeight: column.height
    implicitWidth: column.width
    implicitHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    function setChannelData(names, labelComponent) {
        clearLabels()
        channelNames = names
        var created = []
        var widest = 0
        for (var i = 0; i < names.length; ++i) {
            var label = labelComponent.createObject(column, { channel: i, name: nameOf(i), labels: labels })
            created.push(label)
            widest = Math.max(widest, label.textWidth !== undefined ? label.textWidth : label.implicitWidth)
        }
        labelWidth = widest + 2 * layoutUnit
        channelLabels = created
    }

    function nameOf(index) {
        return index >= 0 && index < channelNames.length ? channelNames[index] : "-invalid-"
    }

    function clearLabels() {
        for (var i = 0; i < channelLabels.length; ++i)
            channelLabels[i].destroy()
        channelLabels = []
        selectedChannel = -1
        hoveredChannel = -1
        labelWidth = 0
    }

    function updateSelected(channel) {
        selectedChannel = channel
    }

    function updateHovered(hovered, channel) {
        if (hovered)
            hoveredChannel = channel
        else if (hoveredChannel === channel)
            hoveredChannel = -1
    }

    Column {
        id: column
        spacing: labels.labelSpacing
    }
}
