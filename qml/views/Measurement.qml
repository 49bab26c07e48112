import QtQuick
import ColourUtils 1.0
import Device 1.0
import HelpTexts 1.0
import Session 1.0
import SpeakerUtils 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"
import "qrc:/qml/components"

// Step 5 of the workflow: one measurement per listening position, shown as
// buttons on an illustration of the arrangement, with the selected position's
// responses on the plot.
PageTemplate {
    id: page

    signal positionChosen(int position)
    signal measure(int position)
    signal clear(int position)
    signal cancel()

    readonly property QtObject internal: QtObject {
        id: internal

        property var presenter: standby
        property MeasureLayout layout: null
        property var channelNames: []
        property var channelTypes: []
        property var extraPositions: []
        property int activeSpeaker: -1
        property int selectedPosition: -1
        property int nextPosition: -1
        property int highlightedLine: plot.hoveredSpeaker >= 0 ? plot.hoveredSpeaker
                                                              : channelLabels.hoveredChannel
        property bool allowMeasure: true
        // Bumped whenever a position's flags or the colours change, so that
        // bindings over them follow.
        property int statusRevision: 0
        property int colourRevision: 0
        property real progress: 0
        property var pendingRequest: null
    }
    property bool reducedAnimations: true
    // Timings, shortened by tests.
    property int startAnimationMs: 600
    property int countdownTickMs: 10
    property int countdownSecondMs: 1000
    readonly property var delayOptions: [0, 15, 10, 5, 2]
    property int measureDelay: Number(Session.getSetting("measureDelay", 0)) || 0
    // Messages about a position ask the raising page's layout for its name.
    readonly property MeasureLayout layout: internal.layout
    readonly property int positionCount: internal.layout
                                         ? internal.layout.numPositions + internal.extraPositions.length : 0
    readonly property bool selectedMeasured: isMeasured(internal.selectedPosition)
    readonly property bool selectedPrecise: isPrecise(internal.selectedPosition)
    readonly property bool measuringShown: overlay.shown || countdownTimer.running
    readonly property bool canMeasure: internal.allowMeasure && Session.recordingDeviceZazadived
    readonly property var positionTheme: Theme.views.measurement.position
    readonly property var plotTheme: Theme.views.measurement.plot
    readonly property alias layoutPane: layoutPane
    readonly property alias extraRow: extraRow
    readonly property alias measurementPlot: plot
    readonly property alias labels: channelLabels
    readonly property alias overlay: overlay
    readonly property alias countdownTimer: countdownTimer
    readonly property alias startAnimation: startCircle
    readonly property alias nextButton: nextButton
    readonly property alias selectedButton: selectedButton
    readonly property alias clearButton: clearButton
    readonly property Item delayButton: nextButton.visible ? delayButtonAfterNext : delayButtonAfterSelected
    readonly property alias delayMenu: delayMenu
    readonly property alias imprecisionNote: imprecisionNote
    readonly property alias nextRing: nextRing
    readonly property alias selectionRing: selectionRing
    readonly property alias actionRing: actionRing

    title: dt(qsTr("Measure"))
    logTitleName: "Measure"
    helpTitle: dt(qsTr("Measure"))
    helpContent: HelpTexts.selectHelpText(ViewName.Measurement)
    done: false
    readyToProceed: false
    // The controller decides whether to go on.
    proceedOnButtonPress: false

    onPositionChosen: position => internal.selectedPosition = position
    onProceed: proceedLogger.logInteraction()

    QtObject {
        id: standby
        function colourType(type, id) {
            return "#FF00FF"
        }
    }

    Connections {
        target: internal.presenter
        ignoreUnknownSignals: true
        function onColourMappingChanged() {
            internal.colourRevision++
        }
    }

    InteractionLogger {
        id: proceedLogger
        location: "Measure"
        item: "proceed button"
        name: "Proceed: " + Session.numOfMeasuredPositions + " positions"
        actionType: click
        behaviorType: navigate
    }

    // ---- the controller's functions

    function attachPresenter(presenter) {
        internal.presenter = presenter ? presenter : standby
        internal.colourRevision++
    }
    function detachPresenter() {
        internal.presenter = standby
        internal.colourRevision++
    }

    function layoutFile(arrangement) {
        switch (arrangement) {
        case Arrangement.FocusedSofa: return ["FocusedSofa", "sofa_focused"]
        case Arrangement.WideSofa: return ["WideSofa", "sofa_wide"]
        case Arrangement.Studio: return ["Studio", "studio"]
        case Arrangement.SmallAuditorium: return ["SmallAuditorium", "auditorium_small"]
        case Arrangement.LargeAuditorium: return ["LargeAuditorium", "auditorium_large"]
        case Arrangement.SmallStage: return ["SmallStage", "stage_small"]
        case Arrangement.LargeStage: return ["LargeStage", "stage_large"]
        }
        return ["Chair", "chair_tight"]
    }

    function initialise(arrangement, numPositions) {
        internal.nextPosition = -1
        internal.selectedPosition = -1
        if (internal.layout) {
            internal.layout.destroyContents()
            internal.layout = null
        }
        for (var i = 0; i < internal.extraPositions.length; ++i)
            internal.extraPositions[i].destroy()
        internal.extraPositions = []

        var chosen = layoutFile(arrangement)
        var component = Qt.createComponent("qrc:/common/" + chosen[0] + "MeasureLayout.qml")
        var layout = null
        if (component.status === Component.Ready)
            layout = component.createObject(page)
        if (layout === null) {
            // No illustration for this arrangement: every position is an extra one.
            console.log("No measurement layout for arrangement " + arrangement)
            layout = bareLayout.createObject(page)
        }
        var scaleName = chosen[1]
        layout.layoutWidth = Qt.binding(function () { return layoutPane.width })
        layout.imageWidth = Qt.binding(function () {
            return Theme.components.props.scaling[scaleName] * layoutPane.width
        })
        layout.buttonSize = Qt.binding(function () { return 0.06 * layoutPane.width })
        layout.create(layoutPane, true)
        layout.framelinesVisible = Qt.binding(function () { return layout.hoveredButton >= 0 })
        layout.positionChosen.connect(page.positionChosen)
        for (var b = 0; b < layout.positionArray.length; ++b)
            stylePositionButton(layout.positionArray[b])
        internal.layout = layout
        while (positionCount < numPositions)
            addExtraPosition()
        internal.statusRevision++
    }

    function setChannelData(names, types) {
        plot.clearLines()
        internal.channelNames = names
        internal.channelTypes = types
        channelLabels.setChannelData(names, channelLabel)
    }

    function choosePosition(position) {
        internal.selectedPosition = position
        internal.nextPosition = -1
    }

    function setMeasureStatus(point, isMeasured, isPrecise) {
        var button = positionButton(point)
        if (!button)
            return
        button.measured = isMeasured
        button.precise = isPrecise
        internal.statusRevision++
    }

    function allowMeasurement(allow) {
        internal.allowMeasure = allow
    }

    function measurementStarted() {
        if (waveformLoader.item)
            waveformLoader.item.resetData()
        overlay.delayMode = false
    }

    function measurementProgress(progress, peakLevel, activeSpeaker) {
        if (waveformLoader.item)
            waveformLoader.item.addSample(peakLevel)
        internal.progress = progress
        internal.activeSpeaker = progress >= 1 ? -1 : activeSpeaker
    }

    function measurementEnded(success) {
        startCircle.finish()
        overlay.shown = false
        internal.activeSpeaker = -1
        if (success)
            chooseNextPosition()
    }

    // ---- positions

    // What the markers ring: the position's button, or what stands in front of it.
    function markedItem(index) {
        var button = positionButton(index)
        return button && internal.layout ? internal.layout.shownItem(button) : button
    }

    function positionButton(index) {
        var layout = internal.layout
        if (!layout || index < 0)
            return null
        if (index < layout.numPositions)
            return layout.positionArray[index] || null
        return internal.extraPositions[index - layout.numPositions] || null
    }
    function isMeasured(index) {
        internal.statusRevision
        var button = positionButton(index)
        return button ? button.measured : false
    }
    function isPrecise(index) {
        internal.statusRevision
        var button = positionButton(index)
        return button ? button.precise : true
    }

    // The theme group that styles the button, by precedence.
    function positionLook(button) {
        if (button.hovered)
            return positionTheme.hovered
        if (button.positionId === internal.selectedPosition)
            return positionTheme.selected
        if (button.measured)
            return button.precise ? positionTheme.measured : positionTheme.bad_measurement
        return positionTheme.unmeasured
    }

    function stylePositionButton(button) {
        button.selected = Qt.binding(function () { return button.positionId === internal.selectedPosition })
        button.backgroundColour = Qt.binding(function () { return page.positionLook(button).bg })
        button.borderColour = Qt.binding(function () { return page.positionLook(button).border.colour })
        button.borderWidth = Qt.binding(function () { return page.positionLook(button).border.width })
        button.iconColour = Qt.binding(function () { return page.positionLook(button).text })
    }

    function addExtraPosition() {
        var layout = internal.layout
        if (!layout)
            return -1
        var index = positionCount
        var button = layout.measurePositionButton.createObject(extraRowContent, { positionId: index })
        layout.prepareExternalButton(button)
        stylePositionButton(button)
        internal.extraPositions = internal.extraPositions.concat([button])
        internal.selectedPosition = index
        internal.nextPosition = -1
        internal.statusRevision++
        extraRow.scrollToEnd()
        return index
    }

    function chooseNextPosition() {
        for (var i = 0; i < positionCount; ++i)
            if (!isMeasured(i)) {
                internal.nextPosition = i
                return
            }
        internal.nextPosition = positionCount
    }

    // ---- measuring

    function startDelayedMeasurement(request) {
        startCircle.begin()
        if (measureDelay <= 0) {
            overlay.delayMode = false
            request()
            return
        }
        overlay.delayMode = true
        internal.pendingRequest = request
        countdownTimer.startTime = Date.now()
        countdownTimer.duration = measureDelay * countdownSecondMs
        countdownTimer.elapsed = 0
        countdownTimer.completed = false
        countdownTimer.start()
    }

    function measureNext() {
        var next = internal.nextPosition
        if (next >= positionCount) {
            next = addExtraPosition()
            internal.nextPosition = next
        }
        startDelayedMeasurement(function () {
            page.positionChosen(next)
            page.measure(internal.selectedPosition)
        })
    }

    function measureSelected() {
        var position = internal.selectedPosition
        startDelayedMeasurement(function () { page.measure(position) })
    }

    function setDelay(seconds) {
        measureDelay = seconds
        Session.setSetting("measureDelay", seconds)
    }

    // ---- colours

    function speakerColour(type, speaker) {
        internal.colourRevision
        var presenter = internal.presenter
        var mapping = presenter && presenter.colourMapping ? presenter.colourMapping : standby
        return mapping.colourType(type, speaker)
    }
    function brightColour(speaker) {
        return ColourUtils.interpolate(speakerColour(1, speaker), Theme.application.contrast,
                                       1 - plotTheme.hlBlendFactor)
    }
    // The colour rule of a speaker's line and label.
    function lineColour(speaker) {
        if (internal.highlightedLine === speaker)
            return brightColour(speaker)
        if (internal.highlightedLine >= 0)
            return plotTheme.mutedLine
        return speakerColour(0, speaker)
    }

    function styleLine(line) {
        var parts = /^p(\d+)c(\d+)$/.exec(line.name)
        if (!parts)
            return
        var position = parseInt(parts[1])
        var speaker = parseInt(parts[2])
        line.z = Qt.binding(function () { return internal.highlightedLine === speaker ? 1 : 0 })
        line.visible = Qt.binding(function () {
            return internal.selectedPosition === position && page.isMeasured(position)
        })
        line.thickness = Qt.binding(function () { return internal.highlightedLine === speaker ? 3 : 2 })
        line.colour = Qt.binding(function () { return page.lineColour(speaker) })
    }

    Component {
        id: bareLayout
        MeasureLayout {
            function positionName(id) { return "invalid position" }
            function buttonType(id) { return centreButton }
            function positionAndAdjustButton(button, id) {}
            function createFrameLines(parentItem) {}
        }
    }

    // ---- the layout pane and the extra positions

    Item {
        id: layoutPane
        objectName: "layoutPane"
        x: Theme.standardMargin
        y: 2 * Theme.standardMargin
        width: Math.round(0.59 * Theme.metrics.windowHeight)
        height: extraRow.y - y
        clip: true
    }

    Flickable {
        id: extraRow
        objectName: "extraRow"
        x: layoutPane.x + (layoutPane.width - width) / 2
        width: Math.min(layoutPane.width, extraRowItems.width + 2 * Theme.gutter)
        height: 10 * Theme.gutter
        y: plot.y + plot.height - height
        contentWidth: extraRowItems.width + 2 * Theme.gutter
        contentHeight: height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        readonly property real spacing: 0.8 * addButton.width

        function scrollToEnd() {
            contentX = Math.max(0, contentWidth - width)
        }

        Row {
            id: extraRowItems
            x: 2 * Theme.gutter
            height: extraRow.height
            spacing: extraRow.spacing
            leftPadding: Theme.gutter
            rightPadding: 2 * Theme.gutter

            // Created extra positions land here; the add button follows them.
            Row {
                id: extraRowContent
                anchors.verticalCenter: parent.verticalCenter
                spacing: extraRow.spacing
            }
            MeasurePositionButton {
                id: addButton
                objectName: "addPositionButton"
                anchors.verticalCenter: parent.verticalCenter
                width: internal.layout ? internal.layout.frontButtonSize : 4 * Theme.gutter
                tooltip: dt(qsTr("Add position"))
                backgroundColour: positionTheme.unmeasured.bg
                borderColour: positionTheme.unmeasured.border.colour
                iconColour: positionTheme.unmeasured.text
                visible: internal.layout !== null
                logger.location: "Measure"
                onClicked: page.addExtraPosition()

                SvgIcon {
                    anchors.centerIn: parent
                    width: 0.6 * parent.height
                    height: width
                    renderWidth: width
                    renderHeight: height
                    source: "qrc:/assets/img/icon-plus-regular.svg"
                    colour: addButton.iconColour
                }
            }
        }
    }

    // ---- markers

    // Inline components do not see this file's ids: the owner passes what they use.
    component Ring: Rectangle {
        property Item target: null
        property real extra: 0
        parent: target ? target.parent : null
        visible: target !== null
        width: target ? target.width + extra : 0
        height: width
        radius: width / 2
        x: target ? target.x + (target.width - width) / 2 : 0
        y: target ? target.y + (target.height - height) / 2 : 0
        z: target ? target.z + 1 : 0
    }

    Ring {
        id: selectionRing
        objectName: "selectionRing"
        target: internal.layout && internal.selectedPosition >= 0
                && internal.selectedPosition < internal.layout.numPositions
                ? page.markedItem(internal.selectedPosition) : null
        extra: Theme.gutter / 2
        color: "transparent"
        border.color: positionTheme.selected.border.colour
        border.width: Math.max(1, positionTheme.selected.border.width)
    }

    Ring {
        id: nextRing
        objectName: "nextRing"
        readonly property color tint: nextButton.bgColour
        target: internal.nextPosition >= 0 ? (internal.statusRevision, page.markedItem(internal.nextPosition))
                                           : null
        extra: Theme.gutter
        z: target ? target.z - 1 : 0
        color: ColourUtils.withAlpha(tint, 0.25)
        border.color: tint
        border.width: Math.max(1, Theme.gutter / 4)

        StandardText {
            anchors.top: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: dt(qsTr("NEXT"))
            size: Theme.textSize.subsmall
            colour: nextRing.tint
        }
    }

    Ring {
        id: actionRing
        objectName: "actionRing"
        readonly property bool remeasure: selectedButton.containsMouse
        readonly property bool clearing: clearButton.containsMouse
        readonly property color tint: remeasure ? selectedButton.bgColour : clearButton.bgColour
        target: page.selectedMeasured && (remeasure || clearing)
                ? page.markedItem(internal.selectedPosition) : null
        extra: 2 * Theme.gutter
        color: ColourUtils.withAlpha(tint, 0.5)

        Rectangle {
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gutter / 2
            anchors.horizontalCenter: parent.horizontalCenter
            width: actionLabel.implicitWidth + 2 * Theme.gutter
            height: actionLabel.implicitHeight + Theme.gutter / 2
            radius: height / 2
            color: Theme.contrastingColourFor(actionLabel.colour)

            StandardText {
                id: actionLabel
                anchors.centerIn: parent
                text: actionRing.remeasure ? dt(qsTr("Remeasure")) : dt(qsTr("Clear"))
                size: Theme.textSize.small
                colour: actionRing.tint
            }
        }
    }

    // ---- the plot, its labels and the imprecision note

    Plot {
        id: plot
        objectName: "measurementPlot"

        readonly property int hoveredSpeaker: {
            var parts = hoveredLine ? /^p\d+c(\d+)$/.exec(hoveredLine.name) : null
            return parts ? parseInt(parts[1]) : -1
        }

        x: layoutPane.x + layoutPane.width + Theme.standardMargin
        y: layoutPane.y
        width: page.width - x - Theme.standardMargin
        height: page.height - y - 2 * Theme.presets.buttonMinHeight - page.bottomMargin
        viewArea.leftLimit: 10
        viewArea.rightLimit: Math.max(20, Session.safeSampleRate / 2)
        viewArea.bottomLimit: -65
        viewArea.topLimit: 15
        viewArea.left: 10
        viewArea.right: Math.max(20, Session.safeSampleRate / 2)
        viewArea.bottom: -65
        viewArea.top: 15
        textAlignment: Qt.AlignLeft | Qt.AlignBottom
        gridColour: plotTheme.grid
        textColour: plotTheme.text
        optimalXSpacingMin: Math.max(width / 12, 20)
        optimalXSpacingMax: Math.max(width / 8, optimalXSpacingMin)
        hoverLines: true
        hoverMargin: Theme.gutter
        onLineAdded: line => page.styleLine(line)
        Component.onCompleted: updateView()
        onWidthChanged: updateView()
        onHeightChanged: updateView()
    }

    Component {
        id: channelLabel
        Rectangle {
            id: label
            property int channel: -1
            property string name: ""
            property var labels: null
            readonly property real textWidth: labelText.implicitWidth
            visible: page.selectedMeasured && channel < Device.numSpeakers
            width: labels ? labels.labelWidth : implicitWidth
            implicitWidth: labelText.implicitWidth + 2 * Theme.gutter
            height: labelText.implicitHeight + Theme.gutter / 2
            radius: Theme.gutter / 2
            color: page.lineColour(channel)

            StandardText {
                id: labelText
                anchors.centerIn: parent
                text: label.name
                size: Theme.textSize.small
                colour: Theme.contrastingColourFor(label.color)
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: label.labels.updateHovered(containsMouse, label.channel)
            }
        }
    }

    LabelsFlicker {
        id: channelLabels
        objectName: "channelLabels"
        anchors.right: plot.right
        anchors.rightMargin: Theme.gutter
        anchors.bottom: plot.bottom
        anchors.bottomMargin: 3 * Theme.gutter
        width: labelWidth
        height: Math.min(contentHeight, plot.height / 2)
        z: plot.z + 1
        labelsVisible: page.selectedMeasured
    }

    Column {
        id: imprecisionNote
        objectName: "imprecisionNote"
        readonly property string text: {
            var veltra = Session.veltraAvailable === CorrectionTypeAvailability.Available
            if (veltra && internal.selectedPosition === 0)
                return dt(qsTr("The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction."))
            if (veltra)
                return dt(qsTr("The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements."))
            return dt(qsTr("The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction."))
        }
        visible: page.selectedMeasured && !page.selectedPrecise
        anchors.horizontalCenter: plot.horizontalCenter
        y: plot.y + plot.height + Theme.gutter / 2
        width: 0.8 * plot.width
        spacing: Theme.gutter / 4

        StandardText {
            width: parent.width
            text: dt(qsTr("Imprecise measurement"))
            size: Theme.textSize.small
            weight: Font.Bold
            colour: positionTheme.bad_measurement.bg
            alignment: 5
        }
        StandardText {
            width: parent.width
            text: imprecisionNote.text
            size: Theme.textSize.subsmall
            colour: plotTheme.text
            wrapMode: Text.Wrap
            alignment: 5
        }
    }

    // ---- the buttons row

    Item {
        id: buttonsRow
        objectName: "buttonsRow"
        readonly property real spacing: 0.5 * Theme.standardMargin
        readonly property real leftEdge: page.backButton.x + page.backButton.width + spacing
        readonly property real freeWidth: page.proceedButton.x - spacing - leftEdge
        readonly property real buttonWidth: Math.max(Theme.presets.buttonMinHeight,
                                                      (freeWidth - 4 * spacing - page.delayButton.width) / 3)
        x: leftEdge
        width: Math.max(0, freeWidth)
        height: Theme.presets.buttonMinHeight
        y: page.height - height - page.bottomMargin
        visible: !page.measuringShown

        Row {
            id: measureRow
            anchors.centerIn: parent
            spacing: buttonsRow.spacing

            StandardButton {
                id: nextButton
                objectName: "nextButton"
                fitText: true
                visible: internal.nextPosition >= 0 && page.canMeasure
                width: buttonsRow.buttonWidth
                text: internal.nextPosition >= page.positionCount ? dt(qsTr("Measure extra position"))
                                                                 : dt(qsTr("Measure next position"))
                logger.location: "Measure"
                logger.behaviorType: logger.measure
                onClicked: page.measureNext()
            }
            // The delay button sits right of the first measure button shown.
            DelayButton {
                id: delayButtonAfterNext
                page: page
                menu: delayMenu
                delay: page.measureDelay
                visible: nextButton.visible
            }
            StandardButton {
                id: selectedButton
                objectName: "selectedButton"
                fitText: true
                visible: internal.selectedPosition >= 0 && page.canMeasure
                width: buttonsRow.buttonWidth
                style: page.selectedMeasured ? ButtonStyle.Danger : ButtonStyle.Standard
                text: page.selectedMeasured ? dt(qsTr("Re-measure selected position"))
                                            : dt(qsTr("Measure selected position"))
                logger.location: "Measure"
                logger.behaviorType: logger.measure
                onClicked: page.measureSelected()
            }
            DelayButton {
                id: delayButtonAfterSelected
                page: page
                menu: delayMenu
                delay: page.measureDelay
                visible: !nextButton.visible && selectedButton.visible
            }
            StandardButton {
                id: clearButton
                objectName: "clearButton"
                fitText: true
                visible: page.selectedMeasured && page.canMeasure
                width: buttonsRow.buttonWidth
                style: ButtonStyle.Danger
                text: dt(qsTr("Clear data for position"))
                logger.location: "Measure"
                onClicked: page.clear(internal.selectedPosition)
            }
        }
    }

    component DelayButton: StandardButton {
        id: delayButton
        property Item page: null
        property Item menu: null
        property int delay: 0
        readonly property var disabledLook: {
            var look = Theme.components.button.disabled
            return { bg: look.bg, text: look.text, icon: look.icon, opacity: look.opacity,
                     flash: look.bg, border: look.border, hovered: look, pressed: look,
                     disabled: look, ghost: look.ghost }
        }
        objectName: "delayButton"
        style: delay === 0 ? ButtonStyle.Custom : ButtonStyle.Standard
        customStyle: disabledLook
        minWidth: Theme.presets.buttonMinHeight
        width: delay === 0 ? Theme.presets.buttonMinHeight
                           : Theme.presets.buttonMinHeight + delayText.implicitWidth
        text: ""
        logger.location: "Measure"
        logger.name: "measurement delay"
        Accessible.name: Translation.dt(qsTr("Measurement delay"))
        onClicked: {
            var at = mapToItem(page, 0, 0)
            menu.displayAt(at.x, at.y - menu.height - Theme.gutter / 2)
        }

        SvgIcon {
            id: watch
            anchors.left: parent.left
            anchors.leftMargin: 0.2 * Theme.presets.buttonMinHeight
            anchors.verticalCenter: parent.verticalCenter
            width: 0.6 * Theme.presets.buttonMinHeight
            height: width
            renderWidth: width
            renderHeight: height
            source: "qrc:/assets/img/icon-stopwatch.svg"
            colour: delayButton.textColour
        }
        StandardText {
            id: delayText
            anchors.left: watch.right
            anchors.verticalCenter: parent.verticalCenter
            visible: delayButton.delay > 0
            text: visible ? Translation.dt(qsTr("%1 sec")).arg(delayButton.delay) : ""
            colour: delayButton.textColour
            size: Theme.textSize.normal
            rightPadding: 0.2 * Theme.presets.buttonMinHeight
        }
    }

    PopupMenu {
        id: delayMenu
        objectName: "delayMenu"
        z: 100
        visible: false
        Component.onCompleted: {
            for (var i = 0; i < page.delayOptions.length; ++i) {
                var seconds = page.delayOptions[i]
                addOption(seconds, seconds === 0 ? dt(qsTr("Off")) : dt(qsTr("%1 sec")).arg(seconds))
            }
        }
        onItemClicked: id => page.setDelay(id)
    }

    // ---- start animation, countdown and the measuring overlay

    Timer {
        id: countdownTimer
        property double startTime: 0
        property double duration: 0
        property double elapsed: 0
        property bool completed: false
        interval: page.countdownTickMs
        repeat: true
        onTriggered: {
            elapsed = Date.now() - startTime
            if (elapsed < duration)
                return
            completed = true
            stop()
            overlay.delayMode = false
            overlay.shown = true
            var request = internal.pendingRequest
            internal.pendingRequest = null
            if (request)
                request()
        }
        onRunningChanged: {
            if (running)
                return
            startCircle.finish()
            if (!completed) {
                internal.pendingRequest = null
                overlay.shown = false
            }
        }
    }

    Item {
        id: measuringLayer
        // Over the whole window, unless the page is framed in the home view.
        parent: !page.lightboxMode && page.Window.window ? page.Window.window.contentItem : page
        anchors.fill: parent
        z: 1000
        visible: startCircle.shown || overlay.shown || countdownTimer.running

        Rectangle {
            id: startCircle
            objectName: "startCircle"
            property real scale_: 0
            readonly property bool running: growth.running
            property point centre: Qt.point(0, 0)
            property bool shown: false
            visible: shown
            width: 2 * scale_ * 1.5 * overlay.width
            height: width
            radius: width / 2
            x: centre.x - width / 2
            y: centre.y - height / 2
            color: overlay.colour

            function begin() {
                var target = page.positionButton(internal.selectedPosition)
                centre = target ? target.mapToItem(measuringLayer, target.width / 2, target.height / 2)
                                : Qt.point(measuringLayer.width / 2, measuringLayer.height / 2)
                scale_ = 0
                shown = true
                growth.restart()
            }
            function finish() {
                growth.stop()
                shown = false
            }

            NumberAnimation {
                id: growth
                target: startCircle
                property: "scale_"
                from: 0
                to: 1
                duration: page.startAnimationMs
                easing.type: Easing.InCubic
                onFinished: {
                    if (!startCircle.shown)
                        return
                    startCircle.shown = false
                    overlay.shown = true
                }
            }
        }

        Overlay {
            id: overlay
            objectName: "measuringOverlay"
            // Set by the page; `visible` also follows the layer it sits in.
            property bool shown: false
            property bool delayMode: false
            alpha: 0.85
            visible: shown
            onShownChanged: {
                if (page.Window.window && page.Window.window.pageOverlayShown !== undefined)
                    page.Window.window.pageOverlayShown = shown
            }

            Column {
                anchors.centerIn: parent
                spacing: 2 * Theme.gutter
                visible: !overlay.delayMode

                Loader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: !page.reducedAnimations
                    sourceComponent: ProgressSpinner {}
                }
                StandardText {
                    objectName: "progressText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Math.round(100 * Math.min(1, Math.max(0, internal.progress))) + "%"
                    size: Theme.textSize.title
                    colour: Theme.contrastingColourFor(overlay.baseColour)
                }
                StandardButton {
                    objectName: "abortMeasurementButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: ButtonStyle.Danger
                    maxWidth: 8 * Theme.presets.buttonMinHeight
                    text: dt(qsTr("Abort this measurement"))
                    logger.location: "Measure"
                    onClicked: page.cancel()
                }
            }

            Loader {
                id: waveformLoader
                active: !page.reducedAnimations
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 0.35 * parent.height
                z: -1
                sourceComponent: FreqAmpPlot {
                    objectName: "waveform"
                    waveFormBarWidth: Math.max(1, 0.2 * Theme.gutter)
                    waveFormBarSpacing: 2 * waveFormBarWidth
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4 * Theme.standardMargin
                spacing: 2 * Theme.gutter
                visible: !page.reducedAnimations
                Repeater {
                    model: page.reducedAnimations ? 0 : internal.channelTypes.length
                    Column {
                        readonly property bool active: index === internal.activeSpeaker
                        property real highlight: active ? 1 : 0
                        Behavior on highlight { NumberAnimation { duration: 1000 } }
                        SvgIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 4 * Theme.gutter
                            height: width
                            renderWidth: width
                            renderHeight: height
                            source: SpeakerUtils.speakerIcon(internal.channelTypes[index])
                            colour: ColourUtils.interpolate(Theme.views.measurement.waveform.channel.current.icon,
                                                            Theme.views.measurement.waveform.channel.icon,
                                                            parent.highlight)
                        }
                        StandardText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: internal.channelNames[index] || ""
                            size: Theme.textSize.small
                            colour: Theme.views.measurement.waveform.channel.text
                        }
                    }
                }
            }
        }

        Item {
            id: countdown
            objectName: "countdown"
            visible: countdownTimer.running
            readonly property Item anchorButton: page.delayButton
            readonly property point origin: visible && anchorButton
                                            ? anchorButton.mapToItem(measuringLayer, 0, 0) : Qt.point(0, 0)
            readonly property int remainingSeconds: Math.max(
                0, Math.ceil((countdownTimer.duration - countdownTimer.elapsed) / page.countdownSecondMs))
            x: origin.x - abortCountdown.width - Theme.gutter
            y: origin.y - Theme.presets.buttonMinHeight
            width: childrenRect.width
            height: childrenRect.height
            z: 2

            Row {
                spacing: Theme.gutter
                StandardButton {
                    id: abortCountdown
                    objectName: "abortCountdownButton"
                    anchors.verticalCenter: parent.verticalCenter
                    style: ButtonStyle.Attention
                    maxWidth: 8 * Theme.presets.buttonMinHeight
                    text: dt(qsTr("Abort countdown"))
                    logger.location: "Measure"
                    onClicked: countdownTimer.stop()
                }
                Item {
                    width: 2 * Theme.presets.buttonMinHeight
                    height: width
                    CircleProgressBar {
                        anchors.fill: parent
                        value: countdownTimer.duration > 0 ? countdownTimer.elapsed / countdownTimer.duration : 0
                        progressBarColor: Theme.views.measurement.delay.timer.fg
                        backgroundColor: Theme.views.measurement.delay.timer.bg
                    }
                    Column {
                        anchors.centerIn: parent
                        SvgIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 0.5 * Theme.presets.buttonMinHeight
                            height: width
                            renderWidth: width
                            renderHeight: height
                            source: "qrc:/assets/img/icon-stopwatch.svg"
                            colour: Theme.views.measurement.delay.timer.fg
                        }
                        StandardText {
                            objectName: "countdownText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: dt(qsTr("%1 sec")).arg(countdown.remainingSeconds)
                            size: Theme.textSize.normal
                            colour: Theme.contrastingColourFor(overlay.baseColour)
                        }
                    }
                }
            }
        }
    }
}
