import QtQuick
import QtQuick.Controls
import Device 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"

// One filter of the device's slots in the info bar: a check box that shows
// whether it is the active filter, its name and technology, and an erase glyph.
Rectangle {
    id: button

    signal clicked
    signal erase

    property bool filterOn: false
    property int idx: -1
    readonly property var emptySlot: ({empty: true, name: "", desc: "", type: FilterType.Unknown, uuid: "", time: 0})
    readonly property var slotInfo: idx >= 0 && idx < Device.filterSlots.length
                                    && Device.filterSlots[idx] !== undefined
                                    && Device.filterSlots[idx].empty !== true
                                    ? Device.filterSlots[idx] : emptySlot
    property string filterName: slotInfo.name !== undefined ? slotInfo.name : ""
    property string description: slotInfo.desc !== undefined ? slotInfo.desc : ""
    property int type: slotInfo.type !== undefined ? slotInfo.type : FilterType.Unknown
    property int shortcutKey: -1
    property bool showFilterNameOnTooltip: true
    property bool activeClone: false
    readonly property bool hovered: buttonHover.hovered
    readonly property var style: Theme.components.sidebar.filter
    readonly property var textStyle: filterOn ? (hovered ? style.hoverSelected : style.selected)
                                              : (hovered ? style.hover : style)
    readonly property string tagText: type === FilterType.Kestro ? "RC"
                                    : type === FilterType.BassManagement ? "BM"
                                    : type === FilterType.BassControl ? "BC"
                                    : type === FilterType.Veltra ? "Sorvel" : ""
    readonly property string tagTooltip: type === FilterType.Kestro ? qsTr("Kestro Room Correction")
                                       : type === FilterType.BassManagement ? qsTr("Kestro Bass management")
                                       : type === FilterType.BassControl ? qsTr("Kestro Dazi Zavariv")
                                       : type === FilterType.Veltra ? qsTr("Sorvel") : ""
    // The name, the description and the quick-select key, as far as each applies.
    readonly property string tooltipText: {
        const parts = []
        if (showFilterNameOnTooltip)
            parts.push(filterName)
        if (description !== "")
            parts.push(description)
        if (shortcutKey > 0)
            parts.push(qsTr("Quick-select with (%1)").arg(shortcutKey))
        return parts.join("\n\n")
    }

    height: nameText.implicitHeight + 2.6 * Theme.gutter
    color: textStyle.bg

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: filterOn
    Accessible.name: qsTr("Enable filter: ") + filterName
    Accessible.description: qsTr("Only one filter can be enabled at a time") + ". " + tooltipText
    Accessible.ignored: activeClone
    Accessible.onPressAction: button.clicked()
    Accessible.onToggleAction: button.clicked()

    HoverHandler {
        id: buttonHover
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    Rectangle {
        id: checkbox
        objectName: "filterCheckbox"
        readonly property var boxStyle: button.filterOn
                                        ? (button.hovered ? button.style.checkbox.hoverchecked : button.style.checkbox.checked)
                                        : (button.hovered ? button.style.checkbox.hover : button.style.checkbox.unchecked)
        x: Theme.gutter
        anchors.verticalCenter: parent.verticalCenter
        width: 1.6 * Theme.gutter
        height: width
        radius: Theme.metrics.subtleRadius
        color: boxStyle.bg
        border.width: button.filterOn ? 0 : 1
        border.color: boxStyle.border.colour

        // The check as two strokes: no icon file needed, and it takes the theme's colour.
        Canvas {
            id: checkmark
            anchors.fill: parent
            visible: button.filterOn
            readonly property color stroke: checkbox.boxStyle.icon !== undefined ? checkbox.boxStyle.icon : "white"
            onStrokeChanged: requestPaint()
            onWidthChanged: requestPaint()
            onVisibleChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = stroke
                ctx.lineWidth = Math.max(1.5, width / 7)
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.beginPath()
                ctx.moveTo(0.22 * width, 0.52 * height)
                ctx.lineTo(0.42 * width, 0.72 * height)
                ctx.lineTo(0.78 * width, 0.3 * height)
                ctx.stroke()
            }
        }
    }

    Text {
        id: nameText
        objectName: "filterName"
        x: checkbox.x + checkbox.width + Theme.gutter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, eraseGlyph.x - Theme.gutter - x
                                    - (tag.visible ? tag.width + Theme.gutter / 2 : 0)))
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: button.filterName
        font.pixelSize: Theme.textSize.normal
        color: button.textStyle.text
    }

    Rectangle {
        id: tag
        objectName: "filterTag"
        visible: button.tagText !== ""
        x: nameText.x + nameText.width + Theme.gutter / 2
        anchors.verticalCenter: parent.verticalCenter
        width: tagLabel.implicitWidth + 2 * button.style.tag.tech.padding.horisontal
        height: tagLabel.implicitHeight + 2 * button.style.tag.tech.padding.vertical
        radius: Theme.metrics.subtleRadius
        color: button.style.tag.tech.bg

        Text {
            id: tagLabel
            anchors.centerIn: parent
            text: button.tagText
            font.pixelSize: button.style.tag.tech.textSize
            color: button.style.tag.tech.text
        }
        HoverHandler {
            id: tagHover
        }
    }

    Rectangle {
        id: eraseGlyph
        objectName: "eraseGlyph"
        readonly property var glyphStyle: eraseArea.containsMouse ? button.style.erase.hovered : button.style.erase
        anchors.right: parent.right
        anchors.rightMargin: Theme.gutter / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 2.2 * Theme.gutter
        height: width
        radius: width / 2
        z: button.hovered ? 1 : -1
        opacity: button.hovered ? 1 : 0
        color: glyphStyle.bg

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Erase filter")
        Accessible.ignored: button.activeClone
        Accessible.onPressAction: button.erase()

        SvgIcon {
            anchors.centerIn: parent
            width: 0.7 * parent.width
            height: width
            renderWidth: width
            renderHeight: height
            source: "qrc:/assets/img/icon-x-close.svg"
            colour: eraseGlyph.glyphStyle.icon
        }
        MouseArea {
            id: eraseArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: button.hovered
            onClicked: button.erase()
        }
    }

    // The slot's name and description come from the device.
    PlainToolTip {
        objectName: "filterTooltip"
        visible: button.hovered && text !== ""
        delay: 1000
        text: tagHover.hovered && button.tagTooltip !== "" ? button.tagTooltip : button.tooltipText
    }
}
