import QtQuick
import QtQuick.Controls
import Account 1.0
import Designsystem 1.0
import Device 1.0
import HelpTexts 1.0
import Session 1.0
import SoundscapeControl 1.0
import TamselTypes 1.0
import Theme 1.0
import Homeview 1.0 as HV
import "qrc:/common"
import "qrc:/qml/components"
import "components"
import "widgets"
import "soundscape-editor"
import "soundscape-editor/EditorRules.js" as Rules

// The soundscapes of the active room: the list with its actions, and the
// active one's responses with live bass and treble shelves per channel group.
ViewTemplate {
    id: view

    property string title: dt(qsTr("Soundscape Editor"))
    property string logTitle: "Soundscape Editor"
    property string helpTitle: dt(qsTr("Soundscape editor"))
    property string helpContent: HelpTexts.selectHelpText(ViewName.SoundscapeEditor)
    property bool showStandardInterface: false
    property bool showMenu: false

    // What the page reads and calls; tests put stand-ins here.
    property var account: Account
    property var device: Device
    property var session: Session
    property var control: SoundscapeControl

    readonly property real rem: Designsystem.rem
    readonly property color textColour: Theme.views.homeview.snackbar.text
    readonly property color highlightColour: Theme.application.highlight
    readonly property bool roomActive: account.activeRoomUuid !== ""
    readonly property string activeSoundscapeUuid: account.activeSoundscapeUuid
    readonly property var activeSoundscape: account.activeSoundscape || ({})

    // ---- Page state ----
    readonly property var inputData: account.activeSoundscapeInputData || ({})
    readonly property var channelToGroup: {
        const stored = account.activeSoundscapeGroups
        return stored && stored.length > 0 ? stored : (device.defaultGroups || [])
    }
    readonly property var groups: Rules.groupMap(channelToGroup)
    readonly property var groupMap: groups.map
    readonly property var groupOrder: groups.order
    property int selectedGroupId: -1
    property int selectedChannelId: -1
    // Bumped when the session's channels change, as its functions do not notify.
    property int channelsVersion: 0
    readonly property var selectedChannels: {
        if (selectedChannelId >= 0)
            return [selectedChannelId]
        if (selectedGroupId >= 0 && groupMap[selectedGroupId] !== undefined)
            return groupMap[selectedGroupId]
        return []
    }
    readonly property bool selectedChannelsHasInput: {
        void channelsVersion
        for (let i = 0; i < selectedChannels.length; ++i)
            if (session.inputIndexForChannel(selectedChannels[i]) >= 0)
                return true
        return false
    }
    readonly property var activeInput: {
        void channelsVersion
        if (Object.keys(inputData).length === 0 || selectedChannels.length === 0)
            return Rules.shelvesOf(null, -1)
        return Rules.shelvesOf(inputData, session.inputIndexForChannel(selectedChannels[0]))
    }
    readonly property real bassShelf: activeInput.bassShelf
    readonly property real trebleShelf: activeInput.trebleShelf
    readonly property bool showShelves: device.equalizerSupported && selectedChannelsHasInput
    property bool showMeasured: true
    property bool showCorrected: true
    // The channel of a hovered channel tile.
    property int tileHoveredChannelId: Rules.noChannel
    readonly property int plotHoveredChannelId: {
        const line = plot.hoveredLine
        if (line)
            return lineChannel(line.name)
        return tileHoveredChannelId
    }
    readonly property string activeSoundscapeName: activeSoundscape.name ? activeSoundscape.name
                                                                          : dt(qsTr("Select soundscape"))
    readonly property bool soundscapeCalibrated: activeSoundscape.calibrated === true

    // The plot's window: the data range widened so that the handles cover none of it.
    readonly property real sampleRate: session.sampleRate > 0 ? session.sampleRate : 48000
    readonly property real handleWidth: showShelves ? 8 * rem : 0
    readonly property real rangeFactor: Rules.rangeFactor(sampleRate, plot.width, handleWidth)
    readonly property real lowestFrequency: 20 / rangeFactor
    readonly property real highestFrequency: sampleRate / 2 * rangeFactor

    property var lines: []

    signal bassSlider(var channels, real gain)
    signal trebleSlider(var channels, real gain)
    signal soundscapeDeletionRequested(string uuid)
    signal updateTargetPlot(real bassShelf, real trebleShelf)

    function transitionStarting(entering) {}
    function transitionFinished(entering) {}
    function pageAddedToView() {}

    function selectGroup(group) {
        selectedChannelId = -1
        selectedGroupId = group
    }
    function selectChannel(channel) {
        selectedGroupId = -1
        selectedChannelId = channel
    }

    function lineChannel(name) {
        const type = Rules.lineDataType(name)
        const index = Rules.lineIndex(name)
        if (index < 0 || (type !== "measured" && !Rules.isCorrectedType(type)))
            return Rules.noChannel
        return Rules.lineIndexIsSpeaker(type) ? session.channelForSpeakerIndex(index)
                                              : session.channelForInputIndex(index)
    }

    function styleLine(line) {
        const type = Rules.lineDataType(line.name)
        if (type === "target") {
            line.colour = highlightColour
            line.thickness = 3
            line.penStyle = Qt.SolidLine
            line.z = 2
            line.visible = selectedChannelsHasInput
            return
        }
        const channel = lineChannel(line.name)
        const hovered = channel !== Rules.noChannel && channel === plotHoveredChannelId
        const shown = type === "measured" ? showMeasured : Rules.isCorrectedType(type) && showCorrected
        line.colour = Qt.rgba(highlightColour.r, highlightColour.g, highlightColour.b, hovered ? 0.8 : 0.4)
        line.thickness = 1
        line.penStyle = type === "measured" ? Qt.DotLine : Qt.SolidLine
        line.z = hovered ? 1 : 0
        line.visible = shown && channel !== Rules.noChannel
                && (hovered || selectedChannels.indexOf(channel) >= 0)
    }
    function restyleLines() {
        for (let i = 0; i < lines.length; ++i)
            styleLine(lines[i])
    }

    onGroupOrderChanged: selectGroup(groupOrder.length > 0 ? groupOrder[0] : -1)
    onActiveInputChanged: updateTargetPlot(activeInput.bassShelf, activeInput.trebleShelf)
    onSelectedChannelsChanged: restyleLines()
    onSelectedChannelsHasInputChanged: restyleLines()
    onPlotHoveredChannelIdChanged: restyleLines()
    onShowMeasuredChanged: restyleLines()
    onShowCorrectedChanged: restyleLines()
    onHighlightColourChanged: restyleLines()
    Component.onCompleted: selectGroup(groupOrder.length > 0 ? groupOrder[0] : -1)

    Connections {
        target: view.session
        ignoreUnknownSignals: true
        function onDeviceChanged() {
            ++view.channelsVersion
            view.restyleLines()
        }
    }

    // The page's regions below the menu bar: the header, then the body.
    HomeviewPageTemplate {
        id: template
        objectName: "pageTemplate"
        anchors.fill: parent
    }

    // ---- Header ----
    Item {
        id: header
        objectName: "header"
        parent: template.headerItem
        anchors.fill: parent
        anchors.leftMargin: template.margins
        anchors.rightMargin: template.margins

        Text {
            objectName: "pageHeading"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.dt(qsTr("Soundscapes"))
            font.pixelSize: 2.25 * view.rem
            font.bold: true
            color: view.textColour
        }
        ActiveDevice {
            objectName: "activeDevice"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            collapsed: true
            device: view.device
            account: view.account
        }
    }

    // ---- Body ----
    Item {
        id: body
        objectName: "body"
        parent: template.bodyItem
        anchors.fill: parent
        enabled: view.roomActive

        SoundscapeList {
            id: list
            objectName: "soundscapeList"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 24.75 * view.rem
            view: view
        }

        Rectangle {
            id: editor
            objectName: "editorPanel"
            anchors.left: list.right
            anchors.leftMargin: 2 * view.rem
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            radius: view.rem
            color: Theme.views.homeview.snackbar.bg

            ChannelGroups {
                id: channelGroups
                objectName: "channelGroups"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1.5 * view.rem
                view: view
            }
            Rectangle {
                id: divider
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: channelGroups.bottom
                anchors.topMargin: view.rem
                height: 1
                color: view.textColour
                opacity: 0.2
            }

            // Caption and chips.
            Item {
                id: plotCaption
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: divider.bottom
                anchors.margins: 1.5 * view.rem
                height: 2.5 * view.rem
                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: view.rem
                    Text {
                        anchors.baseline: soundscapeName.baseline
                        text: view.dt(qsTr("Target"))
                        font.pixelSize: 1.5 * view.rem
                        font.bold: true
                        color: view.textColour
                    }
                    Text {
                        id: soundscapeName
                        objectName: "plotSoundscapeName"
                        width: Math.min(implicitWidth, plotCaption.width - chips.width - 10 * view.rem)
                        text: view.activeSoundscapeName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: view.rem
                        color: view.textColour
                        opacity: 0.7
                    }
                }
                Row {
                    id: chips
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0.5 * view.rem
                    // The chips follow the page's state, not the click.
                    HomeviewFilterChip {
                        objectName: "correctedChip"
                        text: view.dt(qsTr("Corrected"))
                        checkable: false
                        checked: view.showCorrected
                        enabled: plot.visible
                        onClicked: view.showCorrected = !view.showCorrected
                    }
                    HomeviewFilterChip {
                        objectName: "measuredChip"
                        text: view.dt(qsTr("Measured"))
                        checkable: false
                        checked: view.showMeasured
                        enabled: plot.visible
                        onClicked: view.showMeasured = !view.showMeasured
                    }
                }
            }

            Item {
                id: plotArea
                objectName: "plotArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: plotCaption.bottom
                anchors.bottom: bottomBar.top
                anchors.margins: 1.5 * view.rem

                Column {
                    objectName: "calibrationHint"
                    visible: view.activeSoundscapeUuid !== "" && !view.soundscapeCalibrated
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 36 * view.rem)
                    spacing: 1.5 * view.rem
                    Text {
                        objectName: "calibrationText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: view.dt(qsTr("Calibrate your soundscape to experience the full potential."))
                        font.pixelSize: 1.25 * view.rem
                        color: view.textColour
                    }
                    HomeviewButton {
                        objectName: "calibrateNowButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.dt(qsTr("Calibrate now"))
                        onClicked: view.control.calibrateSoundscape(view.activeSoundscapeUuid)
                    }
                }

                // The level labels beside the plot, where the shelf handles cannot cover them.
                Item {
                    id: levelAxis
                    objectName: "levelAxis"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: levelMetrics.advanceWidth("-50 dB") + 0.5 * view.rem
                    visible: plot.visible
                    readonly property var labels: plot.notifyCoordChange && plot.height > 0
                                                  ? plot.axisGrid(false, text => levelMetrics.advanceWidth(text), true).labels
                                                  : []
                    FontMetrics {
                        id: levelMetrics
                        font.family: plot.fontFamily
                        font.pixelSize: plot.textSize
                    }
                    Repeater {
                        model: levelAxis.labels
                        Text {
                            required property var modelData
                            objectName: "levelLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: 0.5 * view.rem
                            y: plot.y + modelData.pixel - height / 2
                            text: modelData.text
                            color: modelData.colour
                            font: levelMetrics.font
                        }
                    }
                }

                ShelfBand {
                    objectName: "bassBand"
                    visible: plot.visible && view.selectedChannelsHasInput
                    plot: plot
                    x: plot.x
                    width: plot.width / 2
                    low: view.session.bassShelfMin
                    high: view.session.bassShelfMax
                    colour: view.highlightColour
                    fadesRight: true
                }
                ShelfBand {
                    objectName: "trebleBand"
                    visible: plot.visible && view.selectedChannelsHasInput
                    plot: plot
                    x: plot.x + plot.width / 2
                    width: plot.width / 2
                    low: view.session.trebleShelfMin
                    high: view.session.trebleShelfMax
                    colour: view.highlightColour
                    fadesRight: false
                }

                Plot {
                    id: plot
                    objectName: "plot"
                    anchors.left: levelAxis.right
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    horizontalLabels: false
                    visible: view.soundscapeCalibrated
                    hoverLines: true
                    theme: Theme.views.homeview.plot
                    viewArea: PlotViewArea {
                        logarithmicX: true
                        left: view.lowestFrequency
                        right: view.highestFrequency
                        leftLimit: view.lowestFrequency
                        rightLimit: view.highestFrequency
                        bottom: -50
                        top: 25
                        bottomLimit: -50
                        topLimit: 25
                        xAxisUnit: "Hz"
                        yAxisUnit: "dB"
                    }
                    onLineAdded: line => {
                        view.lines = view.lines.concat([line])
                        view.styleLine(line)
                    }
                }

                ShelfHandle {
                    id: bassHandle
                    objectName: "bassHandle"
                    plot: plot
                    visible: plot.visible && view.showShelves
                    width: view.handleWidth
                    rem: view.rem
                    x: plot.x
                    label: view.dt(qsTr("<b>Bass</b> %1"))
                    Accessible.name: view.dt(qsTr("Bass gain"))
                    value: view.bassShelf
                    minimum: view.session.bassShelfMin
                    maximum: view.session.bassShelfMax
                    colour: view.highlightColour
                    textColour: view.textColour
                    onMoved: gain => view.bassSlider(view.selectedChannels, gain)
                }
                ShelfHandle {
                    id: trebleHandle
                    objectName: "trebleHandle"
                    plot: plot
                    visible: plot.visible && view.showShelves
                    width: view.handleWidth
                    rem: view.rem
                    x: plot.x + plot.width - width
                    mirrored: true
                    label: view.dt(qsTr("<b>Treble</b> %1"))
                    Accessible.name: view.dt(qsTr("Treble gain"))
                    value: view.trebleShelf
                    minimum: view.session.trebleShelfMin
                    maximum: view.session.trebleShelfMax
                    colour: view.highlightColour
                    textColour: view.textColour
                    onMoved: gain => view.trebleSlider(view.selectedChannels, gain)
                }
            }

            Item {
                id: bottomBar
                objectName: "bottomBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 1.5 * view.rem
                height: 3 * view.rem
                enabled: view.soundscapeCalibrated
                HomeviewButton {
                    objectName: "editSoundscapeButton"
                    style: HV.ButtonStyle.Secondary
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.dt(qsTr("Edit soundscape"))
                    onClicked: view.control.advancedEdit(view.activeSoundscapeUuid)
                }
            }
        }
    }

    // Nothing here works without an active room.
    Rectangle {
        objectName: "veil"
        parent: template.bodyItem
        visible: !view.roomActive
        anchors.fill: body
        radius: view.rem
        color: Theme.views.homeview.lightbox.bg
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
