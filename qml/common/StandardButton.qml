import QtQuick
import ColourUtils 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0

// A text or icon button styled from the theme's button families.
Item {
    id: button

    property int style: ButtonStyle.Standard
    property var customStyle: null
    readonly property var baseStyle: style === ButtonStyle.Attention ? Theme.components.button.attention
                                   : style === ButtonStyle.Danger ? Theme.components.button.alert
                                   : style === ButtonStyle.Custom && customStyle ? customStyle
                                   : Theme.components.button
    readonly property var derivedStyle: !enabled ? baseStyle.disabled
                                      : area.pressed && area.containsMouse && !pulsing ? baseStyle.pressed
                                      : area.containsMouse ? baseStyle.hovered : baseStyle

    property string text
    property bool isIconButton: false
    property url mainIcon
    property bool isGhostButton: false
    property url leftIcon
    property url rightIcon
    property real leftIconWidth: 0
    property real rightIconWidth: 0
    property real minWidth: Theme.presets.buttonMinWidth
    property real maxWidth: Theme.presets.buttonMaxWidth
    property int maxLines: 2
    // Shrink the text to fit rather than cut it off, for labels too long for
    // a width the page fixes.
    property bool fitText: false
    property real radius: Theme.presets.buttonRadius
    property real leftPadding: radius
    property real rightPadding: radius
    property int textSize: Theme.textSize.normal

    property bool pulse: Session.isMobileVersion
    property int pulseDurationMs: 200
    readonly property alias pulsing: pulseTimer.pulsing
    property alias logger: logger
    readonly property alias containsMouse: area.containsMouse
    readonly property alias pressed: area.pressed

    readonly property color bgColour: isGhostButton
                                      ? ColourUtils.withAlpha(derivedStyle.ghost.bg, derivedStyle.ghostBgAlpha)
                                      : derivedStyle.bg
    readonly property color textColour: isGhostButton ? derivedStyle.ghost.text : derivedStyle.text
    readonly property var border: isGhostButton ? derivedStyle.ghost.border : derivedStyle.border
    readonly property bool leftIconShown: leftIconWidth > 0 && leftIcon.toString() !== ""
    readonly property bool rightIconShown: rightIconWidth > 0 && rightIcon.toString() !== ""
    readonly property real iconSpace: (leftIconShown ? leftIconWidth + Theme.gutter / 2 : 0)
                                      + (rightIconShown ? rightIconWidth + Theme.gutter / 2 : 0)

    signal clicked

    implicitWidth: isIconButton ? Theme.presets.buttonMinHeight
                                : Math.max(minWidth, Math.min(maxWidth, metrics.advanceWidth + leftPadding
                                                              + rightPadding + iconSpace))
    implicitHeight: fitText ? Theme.presets.buttonMinHeight
                            : Math.max(Theme.presets.buttonMinHeight, label.implicitHeight + Theme.gutter)
    opacity: derivedStyle.opacity

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: area.clicked(null)

    TextMetrics {
        id: metrics
        font: label.font
        text: button.text
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: button.radius
        color: button.pulsing ? pulseTimer.shownColour : button.bgColour
        border.width: button.border ? button.border.width : 0
        border.color: button.border ? button.border.colour : "transparent"
    }

    SvgIcon {
        visible: button.isIconButton
        anchors.centerIn: parent
        width: 0.6 * Math.min(button.width, button.height)
        height: width
        source: button.isIconButton ? button.mainIcon : ""
        colour: button.derivedStyle.icon
    }

    SvgIcon {
        id: leftIconItem
        visible: button.leftIconShown && !button.isIconButton
        anchors.left: parent.left
        anchors.leftMargin: button.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: button.leftIconWidth
        height: width
        source: visible ? button.leftIcon : ""
        colour: button.textColour
    }

    SvgIcon {
        id: rightIconItem
        visible: button.rightIconShown && !button.isIconButton
        anchors.right: parent.right
        anchors.rightMargin: button.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        width: button.rightIconWidth
        height: width
        source: visible ? button.rightIcon : ""
        colour: button.textColour
    }

    StandardText {
        id: label
        visible: !button.isIconButton
        anchors.fill: parent
        anchors.leftMargin: button.leftPadding + (button.leftIconShown ? button.leftIconWidth + Theme.gutter / 2 : 0)
        anchors.rightMargin: button.rightPadding + (button.rightIconShown ? button.rightIconWidth + Theme.gutter / 2 : 0)
        text: button.text
        colour: button.textColour
        size: button.textSize
        weight: Font.Normal
        wrapMode: Text.Wrap
        // Fitting shrinks for lines beyond the height, not for lines beyond a count.
        maximumLineCount: button.fitText ? 100 : button.maxLines
        elide: Text.ElideRight
        fontSizeMode: button.fitText ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.round(0.7 * button.textSize)
        alignment: button.leftIconShown && !button.rightIconShown ? 4 : 5
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: {
            logger.logInteraction()
            if (!button.pulse) {
                button.clicked()
                return
            }
            pulseTimer.begin()
        }
    }

    ClickPulse {
        id: pulseTimer
        colour: button.bgColour
        flash: button.derivedStyle.flash
        durationMs: button.pulseDurationMs
        onFinished: button.clicked()
    }

    InteractionLogger {
        id: logger
        name: button.text
        actionType: click
    }
}
