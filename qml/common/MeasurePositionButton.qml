import QtQuick
import QtQuick.Controls
import TamselTypes 1.0
import Theme 1.0

// A round listening-position button: a check mark once measured precisely,
// an exclamation mark once measured imprecisely. Its look comes from the
// colour properties, which the measurement page sets.
StandardButton {
    id: button

    property int positionId: -1
    property bool measured: false
    property bool precise: true
    property bool selected: false
    property string tooltip: ""
    readonly property var positionTheme: Theme.views.measurement.position
    property color iconColour: enabled ? positionTheme.mobile.enabled : positionTheme.mobile.disabled
    property color backgroundColour: "transparent"
    property color borderColour: enabled ? positionTheme.mobile.enabled : positionTheme.mobile.disabledBorder
    property real borderWidth: Math.max(1, Theme.gutter / 4)
    readonly property bool hovered: containsMouse

    // One look in every state: the page decides what hovering shows.
    readonly property var look: {
        var shown = {
            bg: backgroundColour, text: iconColour, icon: iconColour, opacity: 1.0,
            flash: backgroundColour, border: { colour: borderColour, width: borderWidth }
        }
        shown.hovered = shown
        shown.pressed = shown
        shown.disabled = shown
        shown.ghost = shown
        return shown
    }

    style: ButtonStyle.Custom
    customStyle: look
    text: ""
    minWidth: 0
    implicitWidth: Theme.gutter * 4
    implicitHeight: implicitWidth
    height: width
    radius: width / 2
    logger.name: tooltip
    logger.item: "measurement position"

    Accessible.role: Accessible.RadioButton
    Accessible.name: tooltip
    Accessible.checkable: true
    Accessible.checked: selected

    SvgIcon {
        objectName: "checkIcon"
        visible: button.measured && button.precise
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.15 * button.width
        width: 0.7 * button.width
        height: width
        renderWidth: width
        renderHeight: height
        source: "qrc:/assets/img/checkmark.svg"
        colour: button.iconColour
    }

    SvgIcon {
        objectName: "exclamationIcon"
        visible: button.measured && !button.precise
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.15 * button.width
        width: 0.1 * button.width
        height: 0.5 * button.width
        renderWidth: width
        renderHeight: height
        fillMode: Image.Stretch
        source: "qrc:/assets/img/icon_exclamation.svg"
        colour: button.iconColour
    }

    ToolTip {
        visible: button.tooltip !== "" && button.containsMouse
        delay: 200
        text: button.tooltip
    }
}
