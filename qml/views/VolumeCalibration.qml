import QtQuick
import Device 1.0
import HelpTexts 1.0
import JS 1.0
import Session 1.0
import SpeakerUtils 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// Step 3 of the workflow: master, microphone and speaker gains against the
// recorded level, one test signal at a time.
PageTemplate {
    id: page

    signal queueMeasure(int channel)
    signal acceptMeasurement()
    signal volumeSliderChanged(real level, bool force)
    signal micSliderChanged(real level)
    signal speakerSliderChanged(int channel, real level)
    signal allowHighGain()
    signal clickedGainErrorToast(int errorCode)

    property int currentChannel: -1
    property bool showHighGainButton: false

    property real minSpeakerGain
    property real maxSpeakerGain
    property real minMicGain
    property real maxMicGain
    property real minStimuliGain
    property real maxStimuliGain
    property real masterGainStepSize: 1
    property real micGainStepSize: 1
    property real stimuliGainStepSize: 1
    readonly property bool canAdjustSpeakerGain: minSpeakerGain < maxSpeakerGain
    readonly property bool canAdjustMicGain: Device.canAdjustMicGain
    readonly property bool canAdjustStimuliGain: minStimuliGain < maxStimuliGain
    readonly property bool someChannelIsPlaying: currentChannel > -1
    property bool notifySliders: true
    property real minVolumeLimit: -48
    property real maxVolumeLimit: 0
    // One entry per speaker: {name, type, attenuation}.
    property var channels: []
    readonly property alias speakerWidgets: speakerRepeater
    // How long one stimulus may play, and the speeds of the row's scrolling.
    property int stopAfterMs: 30000
    property int stopTickMs: 250
    property int scrollTickMs: 10
    property real scrollStartSpeed: 1
    property real scrollMaxSpeed: 4
    property real scrollAcceleration: 2
    readonly property real speakerWidth: Theme.metrics.windowWidth / 12
    readonly property bool masterInPercent: isPercentRange(minSpeakerGain, maxSpeakerGain)
    readonly property bool micInPercent: isPercentRange(minMicGain, maxMicGain)

    title: dt(qsTr("Measurement Levels"))
    logTitleName: "Measurement Levels"
    helpTitle: dt(qsTr("Measurement level settings"))
    helpContent: HelpTexts.selectHelpText(ViewName.VolumeCalibration)
    done: true
    proceedButtonEnabled: Session.canPlaySound
    onProceed: readyToProceed = true

    function isPercentRange(min, max) {
        return min === 0 && max === 100
    }
    function gainFractionToString(fraction, min, max, stepSize, percent) {
        if (!(max > min) && !(min > max))
            return "0"
        var level = min + fraction * (max - min)
        var decimals = stepSize >= 1 ? 0 : stepSize > 0 ? 1 : (percent ? 0 : 1)
        if (stepSize > 0)
            level = min + stepSize * Math.round((level - min) / stepSize)
        if (percent)
            return level.toFixed(decimals) + " %"
        return JS.numberToDb(level, decimals)
    }
    function masterLevelText(gain) {
        return gainFractionToString(gain, minSpeakerGain, maxSpeakerGain, masterGainStepSize,
                                    masterInPercent)
    }
    function micLevelText(gain) {
        return gainFractionToString(gain, minMicGain, maxMicGain, micGainStepSize, micInPercent)
    }
    function stimulusLevelText(gain) {
        return gainFractionToString(gain, minStimuliGain, maxStimuliGain, stimuliGainStepSize, false)
    }
    function rangeEndText(value, percent) {
        return percent ? Math.round(value) + "%" : JS.numberToDb(value, 0)
    }

    function setCapabilities(minSpeaker, maxSpeaker, minMic, maxMic, minStimuli, maxStimuli,
                             masterStep, micStep, stimuliStep) {
        readyToProceed = false
        minSpeakerGain = minSpeaker
        maxSpeakerGain = maxSpeaker
        minMicGain = minMic
        maxMicGain = maxMic
        minStimuliGain = minStimuli
        maxStimuliGain = maxStimuli
        masterGainStepSize = masterStep
        micGainStepSize = micStep
        stimuliGainStepSize = stimuliStep
    }
    function setChannelData(names, types, attenuations) {
        notifySliders = false
        var list = []
        for (var i = 0; i < names.length; ++i)
            list.push({"name": names[i], "type": types[i], "attenuation": attenuations[i]})
        channels = list
        notifySliders = true
    }
    function setSpeakerGain(level) {
        notifySliders = false
        masterSlider.level = level
        notifySliders = true
    }
    function setMicGain(level) {
        notifySliders = false
        micSlider.level = level
        notifySliders = true
    }
    function setSpeakerAttenuation(channel, attenuation) {
        var widget = speakerRepeater.itemAt(channel)
        if (!widget)
            return
        notifySliders = false
        widget.attenuation = attenuation
        notifySliders = true
    }
    function setMicGainSettings(min, max, stepSize) {
        minMicGain = min
        maxMicGain = max
        micGainStepSize = stepSize
    }
    function setSpeakerLevel(channel, averagedLevel, immediateLevel) {
        if (channel < 0)
            return
        var widget = speakerRepeater.itemAt(channel)
        if (!widget)
            return
        widget.averagedLevel = averagedLevel
        if (channel === currentChannel)
            widget.immediateLevel = immediateLevel
    }
    function setMicLevel(averagedLevel, immediateLevel) {
        micLevel.level = immediateLevel
        micLevel.averagedLevel = averagedLevel
    }
    function levelFraction(level) {
        return Math.max(0, Math.min(1, (level - minVolumeLimit) / (maxVolumeLimit - minVolumeLimit)))
    }

    // The left column: master output and microphone.
    Item {
        id: leftColumn
        x: Theme.standardMargin
        y: 2 * Theme.standardMargin
        width: Theme.metrics.windowWidth / 6
        height: parent.height - y - 3 * Theme.standardMargin

        Column {
            id: masterColumn
            width: parent.width / 2
            height: parent.height
            spacing: Theme.gutter
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gutter / 2
                Image {
                    source: "qrc:/assets/img/icon-speaker-side.svg"
                    sourceSize.height: 2.5 * Theme.gutter
                    height: 2.5 * Theme.gutter
                    fillMode: Image.PreserveAspectFit
                }
                StandardText {
                    text: page.dt(qsTr("Master\noutput"))
                    size: Theme.textSize.normal
                }
            }
            FractionSlider {
                id: masterSlider
                objectName: "masterSlider"
                height: parent.height - 6 * Theme.gutter
                handleOnLeft: true
                handleWidth: 6.5 * Theme.gutter
                enabled: page.canAdjustSpeakerGain
                accessibleName: page.dt(qsTr("Master\noutput"))
                handleText: page.masterLevelText(level)
                topValueText: page.rangeEndText(page.maxSpeakerGain, page.masterInPercent)
                bottomValueText: page.rangeEndText(page.minSpeakerGain, page.masterInPercent)
                breakValueText: page.masterInPercent
                                ? Math.round(100 * Session.highGainLimit) + "%"
                                : page.masterLevelText(Session.highGainLimit)
                breakAtLevel: Session.highGainLimit
                upperTrackColour: Session.highGainAllowed ? trackColour : Theme.application.alert
                upperFillColour: Theme.application.alert
                handleColour: level > Session.highGainLimit ? Theme.application.alert
                                                            : Theme.application.strong
                topIcon: "qrc:/assets/img/icon-speaker-max.svg"
                bottomIcon: "qrc:/assets/img/icon-speaker-med-low.svg"
                topIconHeight: 1.5 * bottomIconHeight
                onLevelChanged: if (page.notifySliders) page.volumeSliderChanged(level, false)
                onNumberInputAccepted: number => {
                    if (!page.canAdjustSpeakerGain)
                        return
                    var mapped = (number - page.minSpeakerGain)
                                 / (page.maxSpeakerGain - page.minSpeakerGain)
                    if (mapped >= minLevel && mapped <= maxLevel)
                        page.volumeSliderChanged(mapped, true)
                }
            }
        }

        Item {
            id: unlockButton
            objectName: "unlockButton"
            width: 3.5 * Theme.gutter
            height: width
            x: masterColumn.width - width / 2
            y: -width - Theme.gutter
            visible: page.showHighGainButton || countdown.running
            property real from: 0
            property real until: 0
            property real progress: 1

            function tick() {
                var now = Date.now()
                if (now >= until || from >= until) {
                    progress = 1
                    countdown.stop()
                } else {
                    progress = (now - from) / (until - from)
                }
            }
            Timer {
                id: countdown
                interval: 50
                repeat: true
                onTriggered: unlockButton.tick()
            }
            Connections {
                target: Session
                function onHighGainAllowedChanged(allowed, fromMsecsEpoch, untilMsecsEpoch) {
                    unlockButton.from = fromMsecsEpoch
                    unlockButton.until = untilMsecsEpoch
                    if (allowed) {
                        unlockButton.progress = 0
                        countdown.restart()
                    } else {
                        unlockButton.progress = 1
                        countdown.stop()
                    }
                }
            }
            CircleProgressBar {
                anchors.fill: parent
                value: unlockButton.progress
                progressBarWidth: Theme.gutter / 3
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - Theme.gutter
                height: width
                radius: width / 2
                color: Theme.application.bg
                Image {
                    anchors.centerIn: parent
                    source: Session.highGainAllowed ? "qrc:/assets/img/icon_padlock_unlocked.svg"
                                                    : "qrc:/assets/img/icon_padlock_locked.svg"
                    sourceSize.height: 0.55 * parent.height
                    height: 0.55 * parent.height
                    fillMode: Image.PreserveAspectFit
                }
            }
            MouseArea {
                objectName: "unlockArea"
                anchors.fill: parent
                onClicked: {
                    unlockLogger.logInteraction()
                    page.allowHighGain()
                }
            }
            InteractionLogger {
                id: unlockLogger
                location: page.logTitleName
                item: "high gain button"
                name: "allow high gain"
                actionType: click
                behaviorType: config
            }
        }

        Column {
            id: micColumn
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            spacing: Theme.gutter
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gutter / 2
                Image {
                    source: "qrc:/assets/img/icon-mic-classic.svg"
                    sourceSize.height: 2.5 * Theme.gutter
                    height: 2.5 * Theme.gutter
                    fillMode: Image.PreserveAspectFit
                }
                StandardText {
                    text: page.dt(qsTr("Mic gain"))
                    size: Theme.textSize.normal
                }
            }
            Item {
                width: parent.width
                height: parent.height - 6 * Theme.gutter
                FractionSlider {
                    id: micSlider
                    objectName: "micSlider"
                    x: Theme.gutter
                    height: parent.height
                    enabled: Session.recordingDeviceZazadived && page.canAdjustMicGain
                    accessibleName: page.dt(qsTr("Mic gain"))
                    handleText: page.micLevelText(level)
                    topValueText: page.rangeEndText(page.maxMicGain, page.micInPercent)
                    bottomValueText: page.rangeEndText(page.minMicGain, page.micInPercent)
                    topIcon: "qrc:/assets/img/icon-mic.svg"
                    bottomIcon: "qrc:/assets/img/icon-mic.svg"
                    topIconHeight: 2 * Theme.gutter
                    bottomIconHeight: 0.8 * Theme.gutter
                    onLevelChanged: if (page.notifySliders && page.canAdjustMicGain)
                                        page.micSliderChanged(level)
                    onNumberInputAccepted: number => {
                        if (number >= page.minMicGain && number <= page.maxMicGain
                                && page.maxMicGain > page.minMicGain)
                            level = (number - page.minMicGain) / (page.maxMicGain - page.minMicGain)
                    }
                }
                Item {
                    id: micLevel
                    objectName: "micLevel"
                    property real level: -1000
                    property real averagedLevel: -1000
                    readonly property real fraction: page.levelFraction(level)
                    readonly property real averagedFraction: page.levelFraction(averagedLevel)
                    x: micSlider.x + micSlider.rightExtent + Theme.gutter / 2
                    y: micSlider.track.y
                    width: Theme.gutter
                    height: micSlider.track.height
                    Rectangle {
                        anchors.fill: parent
                        color: Qt.darker(Theme.application.bg, 1.1)
                    }
                    Rectangle {
                        objectName: "micLevelBar"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: micLevel.fraction * parent.height
                        color: Theme.application.ok
                    }
                    Rectangle {
                        id: micMarker
                        objectName: "micLevelMarker"
                        visible: micLevel.averagedFraction > 0
                        width: 2 * Theme.gutter
                        height: 2
                        y: parent.height * (1 - micLevel.averagedFraction) - 1
                        color: Theme.defaultTextColour
                    }
                    StandardText {
                        objectName: "micLevelLabel"
                        visible: micMarker.visible
                        anchors.left: micMarker.right
                        anchors.leftMargin: Theme.gutter / 2
                        anchors.verticalCenter: micMarker.verticalCenter
                        text: (Math.round(micLevel.averagedLevel * 100) / 100).toFixed(1) + " dB"
                        size: Theme.textSize.small
                    }
                }
            }
        }
    }

    // The speakers, scrolling sideways.
    Item {
        id: rowArea
        anchors.left: leftColumn.right
        anchors.leftMargin: Theme.standardMargin
        anchors.right: parent.right
        anchors.rightMargin: Theme.standardMargin
        y: leftColumn.y
        height: leftColumn.height

        Flickable {
            id: rowView
            objectName: "speakerRow"
            anchors.fill: parent
            contentWidth: speakerRow.width
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            readonly property real step: Math.ceil(page.speakerWidth + Theme.gutter / 5)
            readonly property bool canScrollLeft: contentX > 0
            readonly property bool canScrollRight: contentX + width < contentWidth - 1

            function scrollBy(dx) {
                contentX = Math.max(0, Math.min(contentWidth - width, contentX + dx))
            }
            // Brings a cut-off neighbour of the speaker into view.
            function revealNeighbours(index) {
                var left = index - 1
                var right = index + 1
                if (left >= 0 && left * page.speakerWidth < contentX)
                    scroller.scrollTo(left * page.speakerWidth)
                else if (right < speakerRepeater.count
                         && (right + 1) * page.speakerWidth > contentX + width)
                    scroller.scrollTo((right + 1) * page.speakerWidth - width)
            }

            Row {
                id: speakerRow
                height: parent.height
                Repeater {
                    id: speakerRepeater
                    model: page.channels
                    delegate: SpeakerWidget {}
                }
            }
            WheelHandler {
                onWheel: event => rowView.scrollBy(-rowView.step * event.angleDelta.y / 120)
            }
        }

        // Continuous scrolling while an arrow is held, or towards a target.
        Timer {
            id: scroller
            interval: page.scrollTickMs
            repeat: true
            property real direction: 0
            property real speed: page.scrollStartSpeed
            property real target: -1
            function scrollTo(x) {
                target = Math.max(0, Math.min(rowView.contentWidth - rowView.width, x))
                direction = target > rowView.contentX ? 1 : -1
                speed = page.scrollMaxSpeed
                restart()
            }
            onTriggered: {
                var dx = direction * speed * page.speakerWidth * interval / 1000
                if (target >= 0 && Math.abs(target - rowView.contentX) <= Math.abs(dx)) {
                    rowView.contentX = target
                    target = -1
                    stop()
                    return
                }
                rowView.scrollBy(dx)
                if (target < 0)
                    speed = Math.min(page.scrollMaxSpeed,
                                     speed + page.scrollAcceleration * interval / 1000)
            }
        }
        Repeater {
            model: [-1, 1]
            delegate: Rectangle {
                required property int modelData
                objectName: modelData < 0 ? "scrollLeft" : "scrollRight"
                visible: modelData < 0 ? rowView.canScrollLeft : rowView.canScrollRight
                width: 2 * Theme.gutter
                height: 6 * Theme.gutter
                radius: Theme.gutter / 2
                anchors.verticalCenter: parent.verticalCenter
                x: modelData < 0 ? 0 : parent.width - width
                color: Qt.darker(Theme.application.bg, 1.2)
                StandardText {
                    anchors.centerIn: parent
                    text: modelData < 0 ? "‹" : "›"
                    size: Theme.textSize.header
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: {
                        scroller.target = -1
                        scroller.direction = modelData
                        scroller.speed = page.scrollStartSpeed
                        scroller.restart()
                    }
                    onReleased: scroller.stop()
                }
            }
        }
    }

    component SpeakerWidget: Item {
        id: widget
        required property int index
        required property var modelData
        property real attenuation: modelData.attenuation
        property real averagedLevel: -1000
        property real immediateLevel: -1000
        readonly property bool playing: page.currentChannel === index
        width: page.speakerWidth
        height: speakerRow.height

        Rectangle { // divider
            visible: !page.someChannelIsPlaying
            width: 1
            height: parent.height
            color: Qt.darker(Theme.application.bg, 1.3)
        }
        Rectangle { // backdrop while something plays
            visible: page.someChannelIsPlaying
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop {
                    position: 1
                    color: Qt.rgba(Theme.application.strong.r, Theme.application.strong.g,
                                   Theme.application.strong.b, widget.playing ? 0.3 : 0.1)
                }
            }
        }
        StandardText {
            id: nameText
            objectName: "speakerName" + widget.index
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.gutter
            horizontalAlignment: Text.AlignHCenter
            text: widget.modelData.name
            font.bold: widget.playing
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            size: Theme.textSize.normal
            // Room for two lines of this font, so that the icons below line up.
            height: Math.ceil(2 * nameMetrics.lineSpacing) + 2

            FontMetrics {
                id: nameMetrics
                font: nameText.font
            }
            // A name cut at two lines shows whole while hovered.
            HoverHandler { id: nameHover }
            PlainToolTip {
                objectName: "speakerNameTooltip"
                visible: nameHover.hovered && nameText.truncated
                delay: 500
                text: widget.modelData.name
            }
        }
        Item {
            id: iconBox
            anchors.top: nameText.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 5 * Theme.gutter
            height: width
            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: SpeakerUtils.isWoofer(widget.modelData.type) ? 0.04 * parent.height : 0
                radius: Theme.gutter / 2
                color: widget.playing ? Theme.application.strong : "transparent"
                opacity: 0.3
            }
            Image {
                anchors.fill: parent
                source: SpeakerUtils.speakerIcon(widget.modelData.type)
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
        }
        FractionSlider {
            id: stimulusSlider
            anchors.top: iconBox.bottom
            anchors.topMargin: Theme.gutter
            anchors.bottom: playButton.top
            anchors.bottomMargin: Theme.gutter
            x: 2.5 * Theme.gutter
            handleWidth: 4.5 * Theme.gutter
            enabled: page.canAdjustStimuliGain
            accessibleName: widget.modelData.name
            level: widget.attenuation
            handleText: page.stimulusLevelText(level)
            topValueText: JS.numberToDb(page.maxStimuliGain, 0)
            bottomValueText: JS.numberToDb(page.minStimuliGain, 0)
            topIcon: "qrc:/assets/img/icon-speaker-max.svg"
            bottomIcon: enabled ? "qrc:/assets/img/icon-speaker-med-low.svg"
                                : "qrc:/assets/img/icon-speaker-min.svg"
            onLevelChanged: {
                widget.attenuation = level
                if (page.notifySliders)
                    page.speakerSliderChanged(widget.index, level)
            }
            onNumberInputAccepted: number => {
                if (number >= page.minStimuliGain && number <= page.maxStimuliGain
                        && page.maxStimuliGain > page.minStimuliGain)
                    level = (number - page.minStimuliGain) / (page.maxStimuliGain - page.minStimuliGain)
            }
        }
        LevelMeter {
            x: stimulusSlider.x + stimulusSlider.rightExtent + Theme.gutter / 4
            y: stimulusSlider.y + stimulusSlider.track.y
            maxHeight: stimulusSlider.track.height
            maxWidth: 1.5 * Theme.gutter
            active: widget.playing
            level: widget.playing ? widget.immediateLevel : widget.averagedLevel
            accumlatedLevel: widget.averagedLevel
            showAccumulated: widget.playing
            showNotches: false
            minLevel: page.minVolumeLimit
            maxLevel: page.maxVolumeLimit
            lowLevelMax: maxLevel
            highLevelMin: maxLevel
            meterWidthFraction: 1
            lowColour: Theme.application.strong
            midColour: lowColour
            highColour: lowColour
        }
        Item {
            id: playButton
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4 * Theme.gutter
            height: width
            Image {
                anchors.fill: parent
                visible: !widget.playing
                opacity: Session.recordingDeviceZazadived ? 1 : 0.4
                source: playArea.containsMouse ? "qrc:/assets/img/icon-play.svg"
                                               : "qrc:/assets/img/icon-play-hollow.svg"
                sourceSize.height: height
                MouseArea {
                    id: playArea
                    objectName: "playArea" + widget.index
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: Session.recordingDeviceZazadived
                    onClicked: {
                        playLogger.logInteraction()
                        rowView.revealNeighbours(widget.index)
                        page.queueMeasure(widget.index)
                    }
                }
            }
            Item {
                anchors.fill: parent
                visible: widget.playing
                property real elapsedMs: 0
                onVisibleChanged: {
                    elapsedMs = 0
                    if (visible)
                        stopTimer.restart()
                    else
                        stopTimer.stop()
                }
                Timer {
                    id: stopTimer
                    interval: page.stopTickMs
                    repeat: true
                    onTriggered: {
                        parent.elapsedMs += interval
                        if (parent.elapsedMs >= page.stopAfterMs) {
                            stop()
                            page.acceptMeasurement()
                        }
                    }
                }
                CircleProgressBar {
                    anchors.fill: parent
                    value: parent.elapsedMs / page.stopAfterMs
                    progressBarWidth: Theme.gutter / 3
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 0.35 * parent.width
                    height: width
                    color: Theme.application.strong
                }
                MouseArea {
                    objectName: "stopArea" + widget.index
                    anchors.fill: parent
                    onClicked: {
                        stopLogger.logInteraction()
                        page.acceptMeasurement()
                    }
                }
            }
            InteractionLogger {
                id: playLogger
                location: page.logTitleName
                item: "play button"
                name: widget.modelData.name
                actionType: click
                behaviorType: measure
            }
            InteractionLogger {
                id: stopLogger
                location: page.logTitleName
                item: "stop button"
                name: widget.modelData.name
                actionType: click
                behaviorType: measure
            }
        }
    }
}
