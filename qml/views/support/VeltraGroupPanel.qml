import QtQuick
import QtQuick.Controls
import Device 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"
import "VeltraRules.js" as VeltraRules

// The multi-speaker settings of one main group: its own frequency, the LFE
// reference and, per group of the page, whether and how it supports the main
// group. Everything is read from and written to the session.
Rectangle {
    id: panel

    signal close

    property Item view: null
    property int mainGroupId: 0
    property int displayNumber: 0
    // A number is being typed; the panel stays open meanwhile.
    property bool editing: false
    // { groupId, displayNumber, colour, numSpeakers } per group of the page.
    property var groups: []
    // Channel numbers of the main group, for the LFE reference.
    property var channels: []
    property int version: 0
    readonly property var look: Theme.views.veltra.settingspanel
    readonly property int mainSpeakers: {
        const own = groups.find(function (g) { return g.groupId === mainGroupId })
        return own ? own.numSpeakers : 0
    }

    objectName: "veltraPanel" + mainGroupId
    color: look.panel.bg
    radius: Theme.gutter / 2
    width: content.width + 2 * Theme.gutter
    height: content.height + 2 * Theme.gutter

    function dt(text) {
        return Translation.dt(text)
    }
    function provideGroups(list) {
        groups = list
    }
    function provideChannels(list) {
        channels = list
    }
    function addGroup(groupId, number, colour, numSpeakers) {
        groups = groups.concat([{ "groupId": groupId, "displayNumber": number, "colour": colour, "numSpeakers": numSpeakers }])
    }
    function setting(parameter, other) {
        version
        view.veltraVersion
        return Session.getVeltraSetting(parameter, mainGroupId, other)
    }
    // Writes a typed number and reads it back; anything the session does not
    // keep is logged as rejected and the stored value stays.
    function writeNumber(parameter, other, text) {
        const value = VeltraRules.parseNumber(text)
        if (isNaN(value)) {
            view.logUser("Rejected input", 8, String(text))
            version += 1
            return false
        }
        Session.setVeltraSetting(parameter, mainGroupId, other, value)
        const stored = Number(Session.getVeltraSetting(parameter, mainGroupId, other))
        version += 1
        if (Math.abs(stored - value) > 1e-6) {
            view.logUser("Rejected input", 8, String(text))
            return false
        }
        return true
    }
    function canSupport(other) {
        return other !== mainGroupId || mainSpeakers > 1
    }

    Connections {
        target: Session
        function onVeltraSettingChanged(group) { panel.version += 1 }
    }

    Column {
        id: content
        x: Theme.gutter
        y: Theme.gutter
        spacing: Theme.gutter / 2

        Row {
            spacing: Theme.gutter
            StandardText {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.dt(qsTr("Group %1")).arg(panel.displayNumber)
                size: Theme.textSize.normal
                weight: Font.DemiBold
                colour: panel.look.header.text
            }
            StandardButton {
                objectName: "resetVeltraSettings"
                text: panel.dt(qsTr("Reset to defaults"))
                onClicked: {
                    Session.resetVeltraSettings(panel.mainGroupId)
                    panel.version += 1
                }
            }
            StandardButton {
                objectName: "closeVeltraPanel"
                text: "✕"
                width: height
                onClicked: panel.close()
            }
        }

        // The processing units' cross-term budgets.
        Row {
            spacing: Theme.gutter
            Repeater {
                model: panel.view.crossTermBudgets()
                Rectangle {
                    objectName: "crossTermBudget"
                    color: Theme.views.filterdesign.crossterms.infobox.bg
                    radius: Theme.gutter / 4
                    width: budgetText.implicitWidth + Theme.gutter
                    height: budgetText.implicitHeight + Theme.gutter / 2
                    StandardText {
                        id: budgetText
                        anchors.centerIn: parent
                        text: panel.dt(qsTr("%2 out of %1 used")).arg(modelData.maximum).arg(modelData.used)
                        size: Theme.textSize.small
                    }
                }
            }
        }

        NumberRow {
            objectName: "fsiso"
            width: supporters.boxWidth
            label: "F<i>siso</i>"
            unit: "Hz"
            parameter: VeltraParameter.FSiso
            other: panel.mainGroupId
        }

        Row {
            objectName: "lfeReference"
            visible: Session.groupContainsLFE(panel.mainGroupId) && Session.showLfeRefernce
            spacing: Theme.gutter
            StandardText {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.dt(qsTr("LFE reference"))
                size: Theme.textSize.small
            }
            ComboBox {
                id: lfeChoice
                model: panel.channels.map(function (c) { return Session.getChannelName(c) })
                // The session keeps the reference as a speaker index.
                readonly property var speakers: panel.channels.map(function (c) { return Session.speakerIndexForChannel(c) })
                currentIndex: speakers.indexOf(Number(panel.setting(VeltraParameter.ReferenceSpeakerOverride, panel.mainGroupId)))
                onActivated: index => Session.setVeltraSetting(VeltraParameter.ReferenceSpeakerOverride, panel.mainGroupId,
                                                              panel.mainGroupId, speakers[index])
            }
        }

        StandardText {
            text: panel.dt(qsTr("Group %1\nis supported by")).arg(panel.displayNumber)
            size: Theme.textSize.small
            colour: panel.look.header.text
        }

        Row {
            spacing: Theme.gutter / 2
            HorizontalScrollButton {
                forward: false
                viewport: supporters
                anchors.verticalCenter: parent.verticalCenter
                width: 2 * Theme.gutter
                height: width
            }
            // Four boxes in sight; the arrows scroll the rest in.
            Flickable {
                id: supporters
                objectName: "supporters"
                readonly property real boxWidth: 21 * Theme.gutter
                readonly property real leftScrollSpace: contentX
                readonly property real rightScrollSpace: Math.max(0, contentWidth - width - contentX)
                function scroll(dx, dy) {
                    contentX = Math.max(0, Math.min(contentWidth - width, contentX + dx))
                }
                width: Math.min(4, panel.groups.length) * (boxWidth + boxes.spacing)
                height: boxes.height
                contentWidth: boxes.width
                contentHeight: boxes.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: boxes
                    spacing: Theme.gutter / 2
                    Repeater {
                        model: panel.groups
                        SupporterBox { entry: modelData; width: supporters.boxWidth }
                    }
                }
            }
            HorizontalScrollButton {
                forward: true
                viewport: supporters
                anchors.verticalCenter: parent.verticalCenter
                width: 2 * Theme.gutter
                height: width
            }
        }
    }

    component SupporterBox: Rectangle {
        id: supporter
        property var entry
        readonly property int other: entry.groupId
        readonly property bool on: panel.view.isOn(panel.setting(VeltraParameter.On, other))
        objectName: "supporter" + other
        height: rows.height + Theme.gutter
        radius: Theme.gutter / 4
        color: panel.look.header.bg
        opacity: panel.canSupport(other) ? 1 : 0.5

        Column {
            id: rows
            x: Theme.gutter / 2
            y: Theme.gutter / 2
            width: parent.width - Theme.gutter
            spacing: Theme.gutter / 4
            Row {
                spacing: Theme.gutter / 2
                Rectangle { width: Theme.gutter; height: width; radius: width / 4; color: supporter.entry.colour
                            anchors.verticalCenter: parent.verticalCenter }
                StandardText {
                    text: panel.dt(qsTr("Group %1")).arg(supporter.entry.displayNumber)
                    size: Theme.textSize.small
                    weight: Font.DemiBold
                }
            }
            Row {
                spacing: Theme.gutter / 2
                Checkbox {
                    objectName: "supportOn"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: panel.canSupport(supporter.other)
                             && (supporter.on || panel.view.canAffordActivation(panel.mainGroupId, supporter.other))
                    checked: supporter.on
                    function handleClick(newChecked) {
                        if (newChecked && !panel.view.canAffordActivation(panel.mainGroupId, supporter.other))
                            return
                        Session.setVeltraSetting(VeltraParameter.On, panel.mainGroupId, supporter.other, newChecked)
                        panel.version += 1
                    }
                }
                StandardText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.dt(qsTr("Support ON"))
                    size: Theme.textSize.small
                }
            }
            NumberRow { label: panel.dt(qsTr("Support level")); unit: "dB"; parameter: VeltraParameter.SupportLevel; other: supporter.other }
            NumberRow { label: panel.dt(qsTr("F-support Low")); unit: "Hz"; parameter: VeltraParameter.SupportFrequencyLow; other: supporter.other }
            NumberRow { label: panel.dt(qsTr("F-support High")); unit: "Hz"; parameter: VeltraParameter.SupportFrequencyHigh; other: supporter.other }
            Rectangle { visible: Session.hpLpSlopes; width: parent.width; height: 1; color: panel.look.separator }
            NumberRow { visible: Session.hpLpSlopes; label: panel.dt(qsTr("Speaker HP")); unit: "dB/oct"; parameter: VeltraParameter.SpeakerHpSlope; other: supporter.other }
            NumberRow { visible: Session.hpLpSlopes; label: panel.dt(qsTr("Speaker LP")); unit: "dB/oct"; parameter: VeltraParameter.SpeakerLpSlope; other: supporter.other }
        }
    }

    // A label and a number that opens an editor when clicked.
    component NumberRow: Item {
        id: row
        property string label
        property string unit
        property int parameter
        property int other
        readonly property string shown: VeltraRules.numberText(panel.setting(parameter, other), unit)
        width: parent ? parent.width : 11 * Theme.gutter
        height: 2 * Theme.gutter
        StandardText {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            textFormat: Text.StyledText
            size: Theme.textSize.small
        }
        Rectangle {
            id: field
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 7 * Theme.gutter
            height: parent.height * 0.9
            radius: Theme.gutter / 4
            color: fieldArea.containsMouse ? panel.look.numberfield.hovered.bg : panel.look.numberfield.bg
            StandardText {
                objectName: "numberText"
                visible: !editor.visible
                anchors.centerIn: parent
                text: row.shown
                size: Theme.textSize.small
                colour: panel.look.numberfield.text
            }
            MouseArea {
                id: fieldArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    editor.text = String(Number(panel.setting(row.parameter, row.other)))
                    editor.visible = true
                    editor.forceActiveFocus()
                    editor.selectAll()
                    panel.editing = true
                }
            }
            TextInput {
                id: editor
                objectName: "numberEditor"
                visible: false
                anchors.fill: parent
                anchors.margins: 2
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSize.small
                color: panel.look.numberfield.text
                function finish(accept) {
                    if (!visible)
                        return
                    visible = false
                    panel.editing = false
                    if (accept)
                        panel.writeNumber(row.parameter, row.other, text)
                }
                onAccepted: finish(true)
                onActiveFocusChanged: if (!activeFocus) finish(true)
                Keys.onEscapePressed: finish(false)
            }
        }
    }
}
