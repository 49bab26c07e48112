import QtQuick
import Theme 1.0

// The panel of the design system: coloured from its theme, or by its
// elevation when the applied theme has a design system.
Rectangle {
    id: panel

    property var theme: Theme.components.rectangle
    property alias colour: panel.color
    property alias bg: panel.color

    property Item elevationParent: null
    property int elevationOffset: 0
    property bool autoFindElevationParent: true
    readonly property var designsystem: Theme.designsystem
    property var elevation: designsystem && elevationParent && validElevation(elevationParent.elevation)
                            ? Math.min(designsystem.maxElevationLevel,
                                       elevationParent.elevation + 1 + elevationOffset)
                            : undefined
    readonly property bool elevated: designsystem !== null && validElevation(elevation)

    function validElevation(level) {
        return typeof level === "number" && !isNaN(level) && level >= 0
    }

    // The first of the candidates that is set; magenta, so that a gap shows.
    function firstDefined(candidates) {
        for (var i = 0; i < candidates.length; ++i)
            if (candidates[i] !== undefined && candidates[i] !== null)
                return candidates[i]
        return Theme.defaultUndefinedColour
    }

    function member(object, key) {
        return object ? object[key] : undefined
    }

    color: elevated ? designsystem.bgColourLevel(elevation).colour
                    : firstDefined([member(theme, "bg"), member(Theme.placeholders, "bg")])
    border.color: elevated ? designsystem.borderColourLevel(elevation).colour
                           : firstDefined([member(member(theme, "border"), "colour"),
                                           Theme.placeholders.border.colour])
    border.width: elevated ? designsystem.elevation.border.width
                           : firstDefined([member(member(theme, "border"), "width"),
                                           Theme.placeholders.border.width])
    radius: elevated ? (elevationParent ? designsystem.elevation.nestedRadius : designsystem.elevation.radius)
                     : firstDefined([member(theme, "radius"), Theme.placeholders.radius])
    opacity: theme && theme.opacity !== undefined ? theme.opacity : 1

    Component.onCompleted: {
        if (!autoFindElevationParent || elevationParent || validElevation(elevation))
            return
        var ancestor = parent
        for (var level = 0; ancestor && level < 50; ++level, ancestor = ancestor.parent) {
            if (validElevation(ancestor.elevation)) {
                elevationParent = ancestor
                return
            }
        }
    }
}
