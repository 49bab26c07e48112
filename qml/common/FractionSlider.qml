import QtQuick
import QtQuick.Controls
import Theme 1.0

// A vertical slider of a fraction (minLevel 0 .. maxLevel 1) with an optional
// break, a handle carrying its text that can be typed into, icons and value
// texts above and below the track.
Item {
    id: slider

    property real level: 0
    property real minLevel: 0
    property real maxLevel: 1
    // No break unless set below maxLevel.
    property real breakAtLevel: maxLevel
    property real breakSpacing: 0
    property bool handleOnLeft: false
    property bool enabled: true
    property string handleText: Math.round(100 * level) + "%"
    property string topValueText
    property string bottomValueText
    property string breakValueText
    property url topIcon
    property url bottomIcon
    property real topIconHeight: 2 * Theme.gutter
    property real bottomIconHeight: 1.5 * Theme.gutter
    property string accessibleName
    property real trackWidth: 0.6 * Theme.gutter
    property real handleWidth: 5 * Theme.gutter
    property real handleHeight: 2.4 * Theme.gutter
    property color trackColour: Qt.darker(Theme.application.bg, 1.25)
    property color upperTrackColour: trackColour
    property color fillColour: Theme.application.strong
    property color upperFillColour: fillColour
    property color handleColour: Theme.application.strong
    property color handleHoverColour: Qt.lighter(handleColour, 1.2)
    property color handleTextColour: "white"
    property color textColour: Theme.defaultTextColour
    readonly property bool hasBreak: breakAtLevel < maxLevel
    readonly property bool editing: input.visible
    readonly property alias track: track
    // Where the handle ends on the right, for what sits beside the slider.
    readonly property real rightExtent: Math.max(width, handle.x + handle.width)

    // A level the user chose by dragging.
    signal levelChosen(real level)
    // The text the user typed and accepted.
    signal numberInputAccepted(real number)

    function textInputAccepted(text) {
        var number = Number(String(text).replace(",", ".").trim())
        if (String(text).trim() !== "" && isFinite(number))
            numberInputAccepted(number)
    }
    function levelToY(value) {
        var span = maxLevel - minLevel
        var fraction = span > 0 ? (Math.max(minLevel, Math.min(maxLevel, value)) - minLevel) / span : 0
        return track.height * (1 - fraction)
    }
    function yToLevel(y) {
        var fraction = 1 - Math.max(0, Math.min(track.height, y)) / Math.max(1, track.height)
        return minLevel + fraction * (maxLevel - minLevel)
    }
    function openInput() {
        input.text = handleText.replace(/ dB$/, "").replace(/ ?%$/, "")
        input.visible = true
        input.forceActiveFocus()
        input.selectAll()
    }
    // The number in the handle's text, without its unit.
    function description() {
        var text = "Press to input value in editable text. "
        if (handleText !== "")
            text += "Current value is %1, ".arg(handleText)
        if (topValueText !== "")
            text += "Maximum value is %1, ".arg(topValueText)
        if (hasBreak && breakValueText !== "")
            text += "Break value is %1, ".arg(breakValueText)
        if (bottomValueText !== "")
            text += "Minimum value is %1.".arg(bottomValueText)
        return text
    }

    implicitWidth: handleWidth + 2 * trackWidth
    opacity: enabled ? 1 : 0.5

    Image {
        id: topIconImage
        anchors.horizontalCenter: track.horizontalCenter
        anchors.top: parent.top
        source: slider.topIcon
        sourceSize.height: slider.topIconHeight
        height: slider.topIconHeight
        fillMode: Image.PreserveAspectFit
        visible: slider.topIcon.toString() !== ""
    }
    Text {
        id: topText
        anchors.horizontalCenter: track.horizontalCenter
        anchors.top: topIconImage.visible ? topIconImage.bottom : parent.top
        text: slider.topValueText
        color: slider.textColour
        font.pixelSize: Theme.textSize.small
    }
    Image {
        id: bottomIconImage
        anchors.horizontalCenter: track.horizontalCenter
        anchors.bottom: parent.bottom
        source: slider.bottomIcon
        sourceSize.height: slider.bottomIconHeight
        height: slider.bottomIconHeight
        fillMode: Image.PreserveAspectFit
        visible: slider.bottomIcon.toString() !== ""
    }
    Text {
        id: bottomText
        anchors.horizontalCenter: track.horizontalCenter
        anchors.bottom: bottomIconImage.visible ? bottomIconImage.top : parent.bottom
        text: slider.bottomValueText
        color: slider.textColour
        font.pixelSize: Theme.textSize.small
    }

    Item {
        id: track
        x: slider.handleOnLeft ? slider.width - slider.trackWidth - slider.trackWidth
                               : slider.trackWidth
        width: slider.trackWidth
        anchors.top: topText.bottom
        anchors.topMargin: slider.handleHeight / 2 + 0.5 * Theme.gutter
        anchors.bottom: bottomText.top
        anchors.bottomMargin: slider.handleHeight / 2 + 0.5 * Theme.gutter
        readonly property real breakY: slider.levelToY(slider.breakAtLevel)
        readonly property real levelY: slider.levelToY(slider.level)

        Rectangle { // lower part
            width: parent.width
            y: track.breakY + (slider.hasBreak ? slider.breakSpacing / 2 : 0)
            height: parent.height - y
            radius: width / 2
            color: slider.trackColour
        }
        Rectangle { // upper part
            visible: slider.hasBreak
            width: parent.width
            height: Math.max(0, track.breakY - slider.breakSpacing / 2)
            radius: width / 2
            color: slider.upperTrackColour
        }
        Rectangle { // fill of the lower part
            width: parent.width
            y: Math.max(track.levelY, track.breakY)
            height: parent.height - y
            radius: width / 2
            color: slider.fillColour
        }
        Rectangle { // fill above the break
            visible: slider.hasBreak && track.levelY < track.breakY
            width: parent.width
            y: track.levelY
            height: track.breakY - track.levelY
            color: slider.upperFillColour
        }
        Text {
            visible: slider.hasBreak && slider.breakValueText !== ""
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: track.breakY
            x: slider.handleOnLeft ? parent.width + 0.5 * Theme.gutter : -width - 0.5 * Theme.gutter
            text: slider.breakValueText
            color: slider.textColour
            font.pixelSize: Theme.textSize.small
        }
    }

    Item {
        id: handle
        objectName: "handle"
        // Wide enough for its text, whatever the range's numbers.
        width: Math.max(slider.handleWidth, handleLabel.implicitWidth + height / 2 + Theme.gutter)
        height: slider.handleHeight
        x: slider.handleOnLeft ? track.x - width : track.x + track.width
        y: track.y + track.levelY - height / 2
        readonly property color colour: handleMouse.containsMouse ? slider.handleHoverColour
                                                                  : slider.handleColour
        Rectangle { // the half-disc against the track
            width: parent.height
            height: parent.height
            radius: height / 2
            x: slider.handleOnLeft ? parent.width - width : 0
            color: handle.colour
        }
        Rectangle { // the box with the text
            width: parent.width - parent.height / 2
            height: parent.height
            x: slider.handleOnLeft ? 0 : parent.height / 2
            radius: Theme.gutter / 4
            color: handle.colour
            Text {
                id: handleLabel
                anchors.centerIn: parent
                visible: !input.visible
                text: slider.handleText
                color: slider.handleTextColour
                font.pixelSize: Theme.textSize.small
            }
        }
        TextField {
            id: input
            objectName: "input"
            visible: false
            anchors.fill: parent
            padding: 0
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: Theme.textSize.small
            onAccepted: {
                visible = false
                slider.textInputAccepted(text)
            }
            onActiveFocusChanged: if (!activeFocus) visible = false
        }
        MouseArea {
            id: handleMouse
            anchors.fill: parent
            enabled: slider.enabled && !input.visible
            hoverEnabled: true
            property real pressY: 0
            property bool dragged: false
            onPressed: mouse => { pressY = mouse.y; dragged = false }
            onPositionChanged: mouse => {
                if (!pressed)
                    return
                if (Math.abs(mouse.y - pressY) > 2)
                    dragged = true
                if (dragged) {
                    var y = handle.y + mouse.y - track.y
                    slider.level = slider.yToLevel(y)
                    slider.levelChosen(slider.level)
                }
            }
            onClicked: if (!dragged) slider.openInput()
        }
        Accessible.role: Accessible.Button
        Accessible.name: slider.accessibleName
        Accessible.description: slider.description()
    }
}
