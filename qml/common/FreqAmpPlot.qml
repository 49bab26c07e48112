import QtQuick
import Theme 1.0

// The peak level of each progress report of a running measurement, as a row
// of rounded bars about a middle line; the row fills from the left, then
// scrolls left. A negative level is shown as a dot in the error colour.
Rectangle {
    id: freqAmp

    property var rectangles: []
    property int waveFormBarWidth: Theme.gutter / 2
    property int waveFormBarSpacing: 0.4 * Theme.gutter
    readonly property var waveformTheme: Theme.views.measurement.waveform
    property color waveFormColor: waveformTheme.signal
    property color axisLineColor: waveformTheme.axis
    property int axisLineThickness: waveformTheme.axisThickness
    readonly property int perSampleOffset: waveFormBarWidth + waveFormBarSpacing

    property bool completed: false

    color: Qt.rgba(waveformTheme.bg.r, waveformTheme.bg.g, waveformTheme.bg.b, 0.75)

    function initRectangles() {
        if (!completed)
            return
        var count = perSampleOffset > 0 ? Math.max(0, Math.floor((width - waveFormBarWidth) / perSampleOffset) + 1) : 0
        var margin = Math.floor((width - count * waveFormBarWidth - (count - 1) * waveFormBarSpacing) / 2)
        var bars = rectangles
        while (bars.length > count)
            bars.pop().destroy()
        while (bars.length < count)
            bars.push(bar.createObject(freqAmp))
        for (var i = 0; i < bars.length; ++i)
            bars[i].x = margin + i * perSampleOffset
        rectangles = bars
    }

    function resetData() {
        for (var i = 0; i < rectangles.length; ++i)
            rectangles[i].visible = false
    }

    function addSample(level) {
        var bars = rectangles
        if (bars.length === 0)
            return
        var last = bars[bars.length - 1]
        if (!last.visible || (level >= 0 && last.level < 0)) {
            for (var i = 0; i < bars.length; ++i) {
                if (!bars[i].visible || (level >= 0 && bars[i].level < 0)) {
                    bars[i].level = level
                    bars[i].visible = true
                    return
                }
            }
            return
        }
        for (var j = 0; j + 1 < bars.length; ++j)
            bars[j].level = bars[j + 1].level
        last.level = level
    }

    onWidthChanged: initRectangles()
    onPerSampleOffsetChanged: initRectangles()
    Component.onCompleted: {
        completed = true
        initRectangles()
    }
    Component.onDestruction: {
        var bars = rectangles
        rectangles = []
        for (var i = 0; i < bars.length; ++i)
            bars[i].destroy()
    }

    Rectangle {
        id: axisLine
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: freqAmp.axisLineThickness
        color: freqAmp.axisLineColor
    }

    Component {
        id: bar
        Rectangle {
            property real level: 0
            visible: false
            width: freqAmp.waveFormBarWidth
            height: level >= 0 ? level * freqAmp.height : freqAmp.waveFormBarWidth
            y: (freqAmp.height - height) / 2
            radius: Math.min(width, height) / 2
            color: level >= 0 ? freqAmp.waveFormColor : Theme.application.error
        }
    }
}
