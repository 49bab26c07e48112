import QtQuick
import CustomPlot 1.0
import Theme 1.0
import "PlotGrid.js" as PlotGrid

// The standard plot: curves on the plot item, with its view window, the
// background, grid and labels drawn behind them, hover read-outs and wheel
// zoom.
CustomPlotItem {
    id: plot

    property PlotViewArea viewArea: PlotViewArea {
        logarithmicX: true
        logarithmicY: false
    }
    logarithmicX: viewArea.logarithmicX
    logarithmicY: viewArea.logarithmicY

    // Labels of the horizontal lines (y values) and of the vertical ones (x values).
    property bool horizontalLabels: true
    property bool verticalLabels: true
    property bool doNotIgnoreTranparentBg: false

    property var theme: Theme.components.plot
    property color background: theme.bg
    property color textColour: theme.text
    property color mutedScaleTextColour: theme.mutedText
    property color gridColour: theme.grid
    property color gridMinorAxisColour: theme.minorGrid !== undefined && theme.minorGrid !== null
                                        ? theme.minorGrid : gridColour
    property bool blendMinorScale: true
    property int textAlignment: Qt.AlignLeft | Qt.AlignTop
    property string fontFamily: Theme.font.regular
    property bool useFadedLabels: true
    property int textSize: Theme.textSize.small
    readonly property bool zoomed: viewArea.zoomed
    readonly property int verticalAxisTextAlignment: textAlignment & Qt.AlignRight ? Qt.AlignRight : Qt.AlignLeft
    readonly property int horizontalAxisTextAlignment: textAlignment & Qt.AlignBottom ? Qt.AlignBottom : Qt.AlignTop

    property int optimalXSpacingMin: Math.max(width / 8, 20)
    property int optimalXSpacingMax: Math.max(width / 4, optimalXSpacingMin)
    property int optimalYSpacingMin: Math.max(height / 8, 20)
    property int optimalYSpacingMax: Math.max(height / 4, optimalYSpacingMin)

    property bool hoverCoordinates: false
    property bool hoverLines: false
    property real hoverMargin: 3
    property MouseArea hoverSurface: ownHoverSurface
    readonly property var hoveredLine: hoverLines && hoverSurface && hoverSurface.containsMouse
                                       ? nearestLine(hoverSurface.mouseX, hoverSurface.mouseY, hoverMargin) : null

    function updateView() {
        setView(viewArea.left, viewArea.right, viewArea.bottom, viewArea.top)
        gridCanvas.requestPaint()
    }

    // Bindings that use these follow every change of size, view and scale.
    function xPixelToDataCoord(pixel) {
        return notifyCoordChange ? xPixelToData(pixel) : 0
    }
    function yPixelToDataCoord(pixel) {
        return notifyCoordChange ? yPixelToData(pixel) : 0
    }
    function xDataToPixelCoord(data) {
        return notifyCoordChange ? xDataToPixel(data) : 0
    }
    function yDataToPixelCoord(data) {
        return notifyCoordChange ? yDataToPixel(data) : 0
    }
    function pixelToDataCoords(xPixel, yPixel) {
        return Qt.point(xPixelToDataCoord(xPixel), yPixelToDataCoord(yPixel))
    }
    function dataToPixelCoords(xData, yData) {
        return Qt.point(xDataToPixelCoord(xData), yDataToPixelCoord(yData))
    }

    function coordinateText(x, y) {
        return PlotGrid.significant(x, 3) + ", " + PlotGrid.significant(y, 3)
    }

    function mouseWheelZoom(wheelEvent) {
        viewArea.mouseWheelZoom(wheelEvent, pixelToDataCoords(wheelEvent.x, wheelEvent.y),
                                Qt.point(wheelEvent.x / width, (height - wheelEvent.y) / height))
    }

    function log(base, x) {
        return Math.log(x) / Math.log(base)
    }

    // What the canvas paints for one axis; also read by tests, and by pages that
    // draw an axis' labels beside the plot (withLabels, whatever the plot shows).
    function axisGrid(horizontal, measure, withLabels) {
        var style = {
            "gridColour": gridColour,
            "minorColour": gridMinorAxisColour,
            "blendMinorScale": blendMinorScale,
            "textColour": textColour,
            "mutedTextColour": mutedScaleTextColour,
            "useFadedLabels": useFadedLabels,
            "labels": withLabels === true || (horizontal ? verticalLabels : horizontalLabels),
            "textWidth": measure
        }
        if (horizontal)
            return PlotGrid.axisGrid(viewArea.xAxis, {
                                         "size": width,
                                         "spacingMin": optimalXSpacingMin,
                                         "spacingMax": optimalXSpacingMax,
                                         "toPixel": function (value) { return plot.xDataToPixel(value) },
                                         "labelRoom": true
                                     }, style)
        return PlotGrid.axisGrid(viewArea.yAxis, {
                                     "size": height,
                                     "spacingMin": optimalYSpacingMin,
                                     "spacingMax": optimalYSpacingMax,
                                     "toPixel": function (value) { return plot.yDataToPixel(value) },
                                     "reversed": true
                                 }, style)
    }

    onViewAreaChanged: updateView()
    onTextSizeChanged: gridCanvas.requestPaint()
    onOptimalXSpacingMinChanged: gridCanvas.requestPaint()
    onOptimalXSpacingMaxChanged: gridCanvas.requestPaint()
    onOptimalYSpacingMinChanged: gridCanvas.requestPaint()
    onOptimalYSpacingMaxChanged: gridCanvas.requestPaint()
    onGridColourChanged: gridCanvas.requestPaint()
    onTextColourChanged: gridCanvas.requestPaint()
    onBackgroundChanged: gridCanvas.requestPaint()
    onLogarithmicXChanged: gridCanvas.requestPaint()
    onLogarithmicYChanged: gridCanvas.requestPaint()
    // The item's mapping changed: a new size, window or scale.
    onCoordinatesChanged: gridCanvas.requestPaint()
    Component.onCompleted: updateView()

    Connections {
        target: plot.viewArea
        function onLeftChanged() {
            plot.updateView()
        }
        function onRightChanged() {
            plot.updateView()
        }
        function onTopChanged() {
            plot.updateView()
        }
        function onBottomChanged() {
            plot.updateView()
        }
        // What else the labels and lines depend on.
        function onXRelativeToChanged() {
            gridCanvas.requestPaint()
        }
        function onYRelativeToChanged() {
            gridCanvas.requestPaint()
        }
        function onXOffsetChanged() {
            gridCanvas.requestPaint()
        }
        function onYOffsetChanged() {
            gridCanvas.requestPaint()
        }
        function onXGridStyleChanged() {
            gridCanvas.requestPaint()
        }
        function onYGridStyleChanged() {
            gridCanvas.requestPaint()
        }
        function onXAxisUnitChanged() {
            gridCanvas.requestPaint()
        }
        function onYAxisUnitChanged() {
            gridCanvas.requestPaint()
        }
    }

    Canvas {
        id: gridCanvas
        anchors.fill: parent
        z: -10

        function paintAxis(ctx, grid, horizontal) {
            for (var i = 0; i < grid.lines.length; ++i) {
                var line = grid.lines[i]
                ctx.fillStyle = line.colour
                if (horizontal)
                    ctx.fillRect(line.pixel, 0, 1, height)
                else
                    ctx.fillRect(0, line.pixel, width, 1)
            }
            var rightAligned = plot.verticalAxisTextAlignment === Qt.AlignRight
            var bottomAligned = plot.horizontalAxisTextAlignment === Qt.AlignBottom
            ctx.textAlign = horizontal || !rightAligned ? "left" : "right"
            ctx.textBaseline = horizontal && bottomAligned ? "bottom" : "alphabetic"
            for (var j = 0; j < grid.labels.length; ++j) {
                var label = grid.labels[j]
                ctx.fillStyle = label.colour
                if (horizontal)
                    ctx.fillText(label.text, label.pixel + 5, bottomAligned ? height : plot.textSize)
                else
                    ctx.fillText(label.text, rightAligned ? width - 5 : 5, label.pixel - 5)
            }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.font = plot.textSize + "px \"" + plot.fontFamily + "\""
            ctx.clearRect(0, 0, width, height)
            if (plot.doNotIgnoreTranparentBg || plot.background.a !== 0) {
                ctx.fillStyle = plot.background
                ctx.fillRect(0, 0, width, height)
            }
            if (plot.gridColour.a === 0 && plot.textColour.a === 0)
                return
            var measure = function (text) {
                return ctx.measureText(text).width
            }
            var axes = [true, false]
            for (var i = 0; i < axes.length; ++i) {
                var grid = plot.axisGrid(axes[i], measure)
                if (grid.error !== "") {
                    console.warn(grid.error)
                    return
                }
                paintAxis(ctx, grid, axes[i])
            }
        }
    }

    MouseArea {
        id: ownHoverSurface
        anchors.fill: parent
        hoverEnabled: true
        visible: plot.hoverCoordinates || plot.hoverLines
        acceptedButtons: Qt.AllButtons
        propagateComposedEvents: true
        onPressed: mouse => mouse.accepted = false
    }

    WheelHandler {
        id: wheelZoom
        onWheel: event => plot.mouseWheelZoom(event)
    }

    Text {
        id: coordinates
        visible: plot.hoverCoordinates && plot.hoverSurface && plot.hoverSurface.containsMouse
        text: visible ? plot.coordinateText(plot.xPixelToDataCoord(plot.hoverSurface.mouseX),
                                            plot.yPixelToDataCoord(plot.hoverSurface.mouseY)) : ""
        x: visible ? plot.hoverSurface.mouseX - width / 2 : 0
        y: visible ? plot.hoverSurface.mouseY - height - 5 : 0
        color: plot.textColour
        font.family: plot.fontFamily
        font.pixelSize: plot.textSize
    }
}
