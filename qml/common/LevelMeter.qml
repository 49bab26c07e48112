import QtQuick
import Theme 1.0

// A vertical level meter in sections: notches, a bar coloured by level band,
// a marker at the accumulated level and a level label.
Item {
    id: meter

    property real level: minLevel
    property real accumlatedLevel: minLevel
    property real minLevel: -48
    property real lowLevelMax: -24
    property real highLevelMin: -9
    property real maxLevel: 0
    property int sections: 20
    property int midSectionStart: 10
    property int highSectionStart: 17
    property real demarcationThickness: 1.5
    property real meterWidthFraction: 0.2
    property real maxWidth: 4 * Theme.gutter
    property real maxHeight: 30 * Theme.gutter
    property bool showNotches: true
    property bool showLevel: true
    property bool showAccumulated: true
    property bool showValueLabels: false
    property bool showLevelLabel: true
    property bool active: false
    property color lowColour: Theme.application.ok
    property color midColour: "#e0b030"
    property color highColour: Theme.application.alert
    property color labelColour: Theme.defaultTextColour

    readonly property real span: maxLevel - minLevel
    readonly property real spacing: Math.max(0, Math.floor((maxHeight - (sections + 1) * demarcationThickness) / sections))
    readonly property real meterHeight: sections * spacing + (sections + 1) * demarcationThickness
    readonly property real meterWidth: meterWidthFraction * width
    // The text of the level label; empty when there is no level to show.
    readonly property string levelText: {
        var value = showAccumulated ? accumlatedLevel : level
        if (!(value > minLevel))
            return ""
        return Math.min(0, value).toFixed(1) + " dB"
    }

    function fractionOf(value) {
        if (span <= 0)
            return 0
        return Math.max(0, Math.min(1, (value - minLevel) / span))
    }
    function colourOf(value) {
        return value > highLevelMin ? highColour : value > lowLevelMax ? midColour : lowColour
    }
    function sectionColour(line) {
        return line >= highSectionStart ? highColour : line >= midSectionStart ? midColour : lowColour
    }
    // Width of notch line i of sections + 1, as a fraction of the meter's width.
    function notchWidth(line) {
        if (line === 0 || line === sections)
            return 1
        if (line % 5 === 0)
            return 0.6
        if (line >= midSectionStart && line < highSectionStart)
            return 0.4
        return 0.2
    }

    width: maxWidth
    height: meterHeight

    onLevelChanged: canvas.requestPaint()
    onAccumlatedLevelChanged: canvas.requestPaint()
    onShowNotchesChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onActiveChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var h = meter.meterHeight
            var t = meter.demarcationThickness
            if (meter.showNotches) {
                for (var i = 0; i <= meter.sections; ++i) {
                    var y = h - t / 2 - i * (meter.spacing + t)
                    var w = meter.notchWidth(i) * width
                    ctx.fillStyle = meter.sectionColour(i)
                    ctx.fillRect(0, y - t / 2, w, t)
                    ctx.fillRect(width - w, y - t / 2, w, t)
                }
            }
            var x = (width - meter.meterWidth) / 2
            if (meter.showLevel && meter.level > meter.minLevel) {
                var bands = [[meter.minLevel, meter.lowLevelMax, meter.lowColour],
                             [meter.lowLevelMax, meter.highLevelMin, meter.midColour],
                             [meter.highLevelMin, meter.maxLevel, meter.highColour]]
                for (var b = 0; b < bands.length; ++b) {
                    var from = meter.fractionOf(bands[b][0])
                    var to = meter.fractionOf(Math.min(bands[b][1], meter.level))
                    if (to <= from)
                        continue
                    ctx.fillStyle = bands[b][2]
                    ctx.fillRect(x, h - to * h, meter.meterWidth, (to - from) * h)
                }
            }
            if (meter.showAccumulated && meter.accumlatedLevel > meter.minLevel) {
                var my = h - meter.fractionOf(meter.accumlatedLevel) * h
                ctx.fillStyle = meter.colourOf(meter.accumlatedLevel)
                ctx.fillRect(0, my - 1, width, 2)
            }
        }
    }

    Text {
        id: levelLabel
        objectName: "levelLabel"
        visible: meter.showLevelLabel && meter.levelText !== ""
        text: meter.levelText
        color: meter.labelColour
        font.pixelSize: Theme.textSize.small
        // Beside the top of what the meter shows.
        anchors.left: parent.right
        y: meter.meterHeight * (1 - meter.fractionOf(meter.showAccumulated ? meter.accumlatedLevel
                                                                           : meter.level))
           - height / 2
    }
}
