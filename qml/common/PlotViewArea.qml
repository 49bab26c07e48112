import QtQuick

// The visible data window of a plot and the rules by which it moves and
// zooms. Fractions run from 0 at an axis's min to 1 at its max; "shift"
// keeps the span and moves the window.
QtObject {
    id: area

    readonly property PlotAxis xAxis: PlotAxis { id: horizontal }
    readonly property PlotAxis yAxis: PlotAxis { id: vertical }

    property alias logarithmicX: horizontal.logarithmic
    property alias logarithmicY: vertical.logarithmic
    property alias left: horizontal.min
    property alias right: horizontal.max
    property alias top: vertical.max
    property alias bottom: vertical.min
    property alias leftLimit: horizontal.minLimit
    property alias rightLimit: horizontal.maxLimit
    property alias bottomLimit: vertical.minLimit
    property alias topLimit: vertical.maxLimit
    readonly property real xSpan: horizontal.span
    readonly property real ySpan: vertical.span
    property alias minXSpan: horizontal.minSpan
    property alias minYSpan: vertical.minSpan
    property alias xRelativeTo: horizontal.relativeTo
    property alias yRelativeTo: vertical.relativeTo
    property alias xOffset: horizontal.gridOffset
    property alias yOffset: vertical.gridOffset
    property alias xGridStyle: horizontal.gridStyle
    property alias yGridStyle: vertical.gridStyle
    property alias xAxisUnit: horizontal.unit
    property alias yAxisUnit: vertical.unit
    readonly property bool zoomed: left !== leftLimit || right !== rightLimit || top !== topLimit
                                   || bottom !== bottomLimit

    function enforceLimits() {
        if (left < leftLimit)
            left = leftLimit
        if (right > rightLimit)
            right = rightLimit
    }

    // In the order that never passes through an inverted window.
    function setWindow(axis, min, max) {
        if (min >= axis.max) {
            axis.max = max
            axis.min = min
        } else {
            axis.min = min
            axis.max = max
        }
    }

    function showWholeRange(axis) {
        setWindow(axis, axis.minLimit, axis.maxLimit)
    }

    // Moves the window of `span` starting at `min` inside the limits.
    function placeWithin(axis, min, max, span) {
        if (min < axis.minLimit) {
            min = axis.minLimit
            max = axis.logarithmic ? min * span : min + span
        } else if (max > axis.maxLimit) {
            max = axis.maxLimit
            min = axis.logarithmic ? max / span : max - span
        }
        setWindow(axis, min, max)
    }

    function positionAtAxis(axis, dataValue, fraction) {
        var span = axis.span
        var offset = axis.logarithmic ? Math.pow(span, fraction) : span * fraction
        var min = axis.logarithmic ? dataValue / offset : dataValue - offset
        placeWithin(axis, min, axis.logarithmic ? min * span : min + span, span)
    }

    function centerAt(dataPoint) {
        positionAt(dataPoint, Qt.point(0.5, 0.5))
    }

    function positionAt(dataPoint, fractionalPoint) {
        positionAtAxis(xAxis, dataPoint.x, fractionalPoint.x)
        positionAtAxis(yAxis, dataPoint.y, fractionalPoint.y)
    }

    // Zooms so that the values a and b end `distance` times their current
    // pixel distance apart, keeping dataFixpoint at positionFixpoint.
    function zoomAxisToSetDistance(axis, a, b, distance, dataFixpoint, positionFixpoint) {
        if (a === b || distance === 0) {
            positionAtAxis(axis, dataFixpoint, positionFixpoint)
            return
        }
        if (distance < 0) {
            distance = -distance
            var swapped = a
            a = b
            b = swapped
        }
        if (a > b) {
            showWholeRange(axis)
            return
        }
        var span = axis.logarithmic ? Math.pow(b / a, 1 / distance) : (b - a) / distance
        if (span > axis.maxSpan) {
            showWholeRange(axis)
            return
        }
        span = Math.max(span, axis.minSpan)
        var min = axis.logarithmic ? dataFixpoint / Math.pow(span, positionFixpoint)
                                   : dataFixpoint - positionFixpoint * span
        var max = axis.logarithmic ? dataFixpoint * Math.pow(span, 1 - positionFixpoint)
                                   : dataFixpoint + (1 - positionFixpoint) * span
        placeWithin(axis, min, max, span)
    }

    function zoomToSetDistance(dataPoint1, dataPoint2, distance, dataFixpoint, positionFixpoint) {
        zoomAxisToSetDistance(xAxis, dataPoint1.x, dataPoint2.x, distance.x, dataFixpoint.x, positionFixpoint.x)
        zoomAxisToSetDistance(yAxis, dataPoint1.y, dataPoint2.y, distance.y, dataFixpoint.y, positionFixpoint.y)
    }

    // One notch (120) of the wheel zooms by 1.2.
    function mouseWheelZoom(wheelEvent, dataFixpoint, positionFixpoint) {
        var distance = Math.pow(1.2, wheelEvent.angleDelta.y / 120)
        zoomToSetDistance(Qt.point(left, top), Qt.point(right, bottom), Qt.point(distance, -distance),
                          dataFixpoint, positionFixpoint)
    }

    // Puts value a at fraction s and value b at fraction t.
    function zoomAxis(axis, a, s, b, t) {
        if (a === b) {
            positionAtAxis(axis, a, (s + t) / 2)
            return
        }
        if (a > b) {
            var value = a
            a = b
            b = value
            var fraction = s
            s = t
            t = fraction
        }
        if (s >= t) {
            showWholeRange(axis)
            return
        }
        var log = axis.logarithmic
        var diff = log ? b / a : b - a
        var pdiff = t - s
        var min = log ? a / Math.pow(diff, s / pdiff) : a - s * diff / pdiff
        var max = log ? b * Math.pow(diff, (1 - t) / pdiff) : b + (1 - t) * diff / pdiff
        min = Math.max(min, axis.minLimit)
        max = Math.min(max, axis.maxLimit)
        if ((log ? max / min : max - min) < axis.minSpan) {
            var middle = log ? Math.sqrt(min * max) : (min + max) / 2
            min = log ? middle / Math.sqrt(axis.minSpan) : middle - axis.minSpan / 2
            max = log ? middle * Math.sqrt(axis.minSpan) : middle + axis.minSpan / 2
        }
        setWindow(axis, min, max)
    }

    function zoomPosition(dataPoint1, fractionalPoint1, dataPoint2, fractionalPoint2) {
        zoomAxis(xAxis, dataPoint1.x, fractionalPoint1.x, dataPoint2.x, fractionalPoint2.x)
        zoomAxis(yAxis, dataPoint1.y, fractionalPoint1.y, dataPoint2.y, fractionalPoint2.y)
    }

    Component.onCompleted: {
        horizontal.minLimitChanged.connect(enforceLimits)
        horizontal.maxLimitChanged.connect(enforceLimits)
    }
}
