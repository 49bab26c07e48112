import QtQuick
import QtQuick.Controls
import ColourUtils 1.0
import Session 1.0
import Theme 1.0
import Translation 1.0

// The arrow-shaped button of the page flow: a rounded body with an arrow head
// on the right (on the left with pointLeft), drawn from five arcs.
Canvas {
    id: button

    property string text: Translation.dt(qsTr("Proceed"))
    property bool clickable: true
    property bool alert: false
    property bool pointLeft: false
    property bool centreText: true
    property int buttonTextSize: Theme.textSize.normal
    property string toolTipText
    property bool showToolTip: false
    property bool pulse: Session.isMobileVersion
    property int pulseDurationMs: 200
    readonly property alias pulsing: pulseTimer.pulsing
    readonly property alias containsMouse: area.containsMouse
    property alias logger: logger

    property real radius: 1.5 * Theme.gutter
    readonly property real arrowHeadRadius: 0.8 * radius
    readonly property real arrowWidth: 5 * Theme.gutter
    readonly property real sideCornerRadius: 2 * radius
    readonly property real textPadding: 2 * Theme.gutter

    readonly property var style: {
        var base = Theme.components.navButton
        if (!clickable)
            return base.disabled
        if (alert)
            return area.containsMouse ? base.alert.hovered : base.alert
        return area.containsMouse ? base.hovered : base
    }
    readonly property color bgColour: style.bg
    readonly property real borderWidth: style.border ? Math.max(1, style.border.width) : 0

    signal clicked

    implicitWidth: metrics.advanceWidth + textPadding + arrowWidth
    implicitHeight: Theme.presets.buttonMinHeight

    Accessible.role: Accessible.Button
    Accessible.name: text

    onStyleChanged: requestPaint()
    onBgColourChanged: requestPaint()
    onPointLeftChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Connections {
        target: pulseTimer
        function onShownColourChanged() { button.requestPaint() }
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var w = width
        var h = height
        if (w <= 0 || h <= 0)
            return
        if (pointLeft) {
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        }
        var inset = borderWidth / 2
        var bodyEnd = Math.max(radius, w - arrowWidth)
        ctx.beginPath()
        ctx.moveTo(radius, inset)
        ctx.arcTo(bodyEnd, inset, w - inset, h / 2, sideCornerRadius)
        ctx.arcTo(w - inset, h / 2, bodyEnd, h - inset, arrowHeadRadius)
        ctx.arcTo(bodyEnd, h - inset, inset, h - inset, sideCornerRadius)
        ctx.arcTo(inset, h - inset, inset, inset, radius)
        ctx.arcTo(inset, inset, bodyEnd, inset, radius)
        ctx.closePath()
        ctx.fillStyle = pulsing ? pulseTimer.shownColour : bgColour
        ctx.fill()
        if (borderWidth > 0) {
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = ColourUtils.safeColour(style.border.colour)
            ctx.stroke()
        }
    }

    TextMetrics {
        id: metrics
        font: label.font
        text: button.text
    }

    StandardText {
        id: label
        x: button.pointLeft ? button.arrowWidth : (button.centreText ? 0 : button.textPadding)
        width: button.width - button.arrowWidth - (button.centreText ? 0 : button.textPadding)
        height: button.height
        text: button.text
        colour: button.style.text
        size: button.buttonTextSize
        weight: Font.Normal
        alignment: button.centreText ? 5 : 4
        elide: Text.ElideRight
        leftPadding: button.centreText && !button.pointLeft ? button.textPadding / 2 : 0
        rightPadding: button.centreText && button.pointLeft ? button.textPadding / 2 : 0
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!button.clickable)
                return
            logger.logInteraction()
            if (button.pulse)
                pulseTimer.begin()
            else
                button.clicked()
        }
    }

    ToolTip {
        visible: button.showToolTip && area.containsMouse && button.toolTipText !== ""
        text: button.toolTipText
    }

    ClickPulse {
        id: pulseTimer
        colour: button.bgColour
        flash: Theme.application.buttonFlash
        durationMs: button.pulseDurationMs
        onFinished: button.clicked()
    }

    InteractionLogger {
        id: logger
        actionType: click
    }
}
