import QtQuick
import QtQuick.Controls
// Qualified: the program has a Menu of its own (the info bar's).
import QtQuick.Controls as Controls
import QtQuick.Dialogs
import Account 1.0
import ColourUtils 1.0
import Device 1.0
import HelpTexts 1.0
import JS 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"
import "support"
import "support/FilterDesignRules.js" as Rules
import "support/ChannelSelection.js" as Selection
import "support/VeltraRules.js" as VeltraRules

// Step 6 of the workflow: the correction filters. The measured and corrected
// responses with the target drawn over them, the widgets that shape the
// target, the impulse responses, and the progress of the design.
PageTemplate {
    id: page
    objectName: "FilterDesign"

    // ---- signals the controller connects
    signal retryPhaseCorrection
    signal targetUpdated(int group)
    signal leftCurtainUpdated(int group, double coordinate)
    signal rightCurtainUpdated(int group, double coordinate)
    signal peakMsChanged(int channel, double ms)
    signal peakSampleChanged(int channel, int sampleDelta)
    signal resetPeak(int channel)
    signal leaveGroup(int channelNum)
    signal moveToGroup(int channelNum, int groupNum)
    signal selectResult(date timestamp)
    signal hoverResult(date timestamp)
    signal renameResult(date timestamp, string name)
    signal eraseResult(date timestamp)
    signal makeSnapshot(bool bcAutoSave)
    signal loadTargetCurve(int group, string file)
    signal saveTargetCurve(int group, string file)
    signal resetCurtains(int group)
    signal delayGainEnabled(bool enabled)
    signal selectionChanged
    signal loadDefaultTargetCurve(int group)
    signal convertShelvesToPoints(int group)
    signal createFilter
    signal addBassControlGroup(int channelId)
    signal leaveBassControl(int groupId)
    signal menuOptionSelected(int option)
    signal moveGroupToGroup(int groupId, int targetGroupId)
    signal changeGroupCrossoverFreq(int groupNum, double frequency)
    signal setGroupTargetDesignMode(int groupNum, int mode)
    signal changeJoinCentreToLR(bool join)
    signal bassSlider(int groupId, double value)
    signal trebleSlider(int groupId, double value)
    signal resetShelves(int groupId)
    signal fsisoSliderChanged(int groupId, double freq)
    signal speakerSupportFreqChanged(int supportRngType, int mainGpId, int gpId, double freq)

    // ---- properties the controller sets
    property alias selectedResult: resultMenu.selectedId
    property real maxFrequency: Session.safeSampleRate / 2
    property real maxCorrectionFrequency: 500
    property bool showPreviousResult: false
    property bool calculationQueued: false
    property bool loadingSnapshot: false
    property bool editing: false
    property bool phaseCorrectionFailed: false
    property bool disableMenuButtons: false
    property int bestAvailableBcType: Correction.Kestro
    property bool displayVmxShowFiltersBox: false

    // ---- computed state
    readonly property bool filterCalculated: Session.kestroCalculated || Session.bcUpmixCalculated
                                             || Session.bcCalculated || Session.veltraCalculated
    readonly property bool calculating: Session.fdCalculation !== FilterDesignCalculation.None
    readonly property bool standardPlotShown: Session.selectedCorrection < Correction.Veltra
    readonly property bool upmixOnly: Session.selectedCorrection === Correction.BC_Upmix
    readonly property bool veltraSelected: Session.selectedCorrection === Correction.Veltra
    property bool bassControlPlotShown: false
    property real progress: 0

    readyToProceed: filterCalculated && (!Session.bcEnabled || Session.bcCalculated || upmixOnly)
    showProceedButton: !calculateButton.visible && !homeviewButtons.visible

    // 0 "Set target", 1 "Impulse response".
    property int mode: 0
    readonly property bool targetMode: mode === 0
    title: dt(qsTr("Filter Design"))
    helpTitle: targetMode ? dt(qsTr("Filter design")) : dt(qsTr("Impulse response"))
    helpContent: HelpTexts.selectHelpText(targetMode ? ViewName.FilterDesign : ViewName.ImpulseResponse)

    // ---- internal state
    property QtObject presenter: null
    readonly property QtObject placeholderColours: QtObject {
        function measured(id) { return "#FF00FF" }
        function target(id) { return "#FF00FF" }
        function corrected(id) { return "#FF00FF" }
    }
    readonly property var colours: presenter && presenter.colourMapping ? presenter.colourMapping : placeholderColours
    readonly property real deviceCrossoverMax: Device.crossoverMax > 0 ? Device.crossoverMax : 250
    property string saveTargetFolder: ""
    property var selectedChannels: [0]
    // The channel whose measured or corrected curve is under the pointer.
    readonly property int hoveredChannel: {
        const line = magnitudePlot.hoveredLine
        const match = line ? /^(magnitude|corrected)(\d+)$/.exec(line.name) : null
        return match ? Session.channelForSpeakerIndex(parseInt(match[2])) : -1
    }
    property var hoveredGroup: null
    // Per channel: peak times (ms) and maxima.
    readonly property real unknownPeak: -100000
    property var measuredPeaks: []
    property var defaultPeaks: []
    property var correctedPeaks: []
    property var measuredMaxima: []
    property var correctedMaxima: []
    // Per group id: { left, right, crossover, points: [Qt.point], enabledFrom, enabledTo,
    //                 recommendLow, recommendHigh }.
    property var groups: ({})
    property int groupsVersion: 0
    property var groupIds: []
    property real shownBassShelf: Session.bassShelf
    property real shownTrebleShelf: Session.trebleShelf
    // The user's own choice of "Show latency", kept while it is forced on.
    property bool storedShowLatency: true
    // The impulse window's zoom follows the peaks until the user zooms.
    property bool impulseZoomPending: true

    onFilterCalculatedChanged: {
        if (!filterCalculated)
            setSelectedIdToNull()
    }

    // ---- helpers
    function groupState(group) {
        let state = groups[group]
        if (state === undefined) {
            state = { "left": 20, "right": 20000, "crossover": Session.crossoverMin, "points": [],
                      "enabledFrom": 0, "enabledTo": -1, "recommendLow": NaN, "recommendHigh": NaN }
            groups[group] = state
        }
        return state
    }
    function touchGroups() {
        groupsVersion += 1
    }
    // The session's modes are read by calls, which bindings do not follow by themselves.
    Connections {
        target: Session
        function onGroupTargetDesignModeChanged(group) { page.touchGroups() }
    }
    function knownGroup(group) {
        return group !== undefined && group !== null && groupIds.indexOf(group) >= 0
    }
    function channelCount() {
        return Math.max(0, Session.numChannels)
    }
    function groupSelected(group) {
        for (let i = 0; i < selectedChannels.length; ++i)
            if (Session.groupForChannel(selectedChannels[i]) === group)
                return true
        return false
    }
    function setSelectedChannels(channels) {
        applySelection(channels)
    }

    // A curve colour readable on the plot: too close to the background, it
    // is saturated and moved toward the contrast colour.
    function readableColour(colour) {
        const background = Theme.application.bg
        const c = ColourUtils.parseColour(colour)
        const difference = ColourUtils.contrastBetween(c, background)
        if (!(difference < 25))
            return c
        const saturated = Qt.hsla(c.hslHue < 0 ? 0 : c.hslHue, 1.0, c.hslLightness, c.a)
        return ColourUtils.interpolate(saturated, Theme.application.contrast, Math.sqrt(difference / 50))
    }
    function turnedHue(colour, turn) {
        const c = ColourUtils.parseColour(colour)
        const hue = c.hslHue < 0 ? 0 : c.hslHue
        return Qt.hsla((hue + turn) % 1, c.hslSaturation, c.hslLightness, c.a)
    }
    function measuredColour(channel) {
        const group = Session.groupForChannel(channel)
        const byGroup = spectrumGroupColours.leftChecked
        return readableColour(byGroup ? colours.target(group) : colours.measured(channel))
    }
    function correctedColour(channel) {
        const group = Session.groupForChannel(channel)
        return readableColour(spectrumGroupColours.rightChecked ? colours.target(group) : colours.corrected(channel))
    }

    // ---- functions the controller calls
    function attachPresenter(newPresenter) {
        presenter = newPresenter
    }
    function detachPresenter() {
        presenter = null
    }
    function initMenu() {
        sidebar.loadOptions()
    }
    function setMenuSelectionIndex(correction) {
        sidebar.setCurrentIndex(correction)
    }

    function initGui() {
        magnitudePlot.clearLines()
        magnitudePlot.clearRanges()
        impulsePlot.clearLines()
        correctedImpulsePlot.clearLines()
        impulseArea.setWindow(impulseArea.xAxis, -10, 40)
        const n = channelCount()
        measuredPeaks = new Array(n).fill(unknownPeak)
        defaultPeaks = new Array(n).fill(unknownPeak)
        correctedPeaks = new Array(n).fill(unknownPeak)
        measuredMaxima = new Array(n).fill(0)
        correctedMaxima = new Array(n).fill(0)
        for (let channel = 0; channel < n; ++channel)
            styleChannel(channel)
        // The groups' widgets follow the channels the lines were made for.
        updateGroups()
    }

    function styleChannel(channel) {
        const s = Session.speakerIndexForChannel(channel)
        const n = Session.inputIndexForChannel(channel)
        if (s >= 0) {
            const measured = magnitudePlot.getGraphLine("magnitude" + s)
            measured.visible = Qt.binding(function () {
                return (spectrumOption.leftChecked && page.selectedChannels.indexOf(channel) >= 0)
                        || (Session.bcEnabled && Session.isBassChannel(channel)
                            && page.selectedChannels.some(function (c) { return !Session.isBassChannel(c) }))
            })
            measured.colour = Qt.binding(function () {
                return page.hoveredChannel === channel ? Theme.views.filterdesign.highlight : page.measuredColour(channel)
            })
            measured.z = Qt.binding(function () { return page.hoveredChannel === channel ? 2 : 0 })

            const corrected = magnitudePlot.getGraphLine("corrected" + s)
            corrected.visible = Qt.binding(function () {
                return page.standardPlotShown && !page.bassControlPlotShown && spectrumOption.rightChecked
                        && page.selectedChannels.indexOf(channel) >= 0 && !Session.isInBassControl(channel)
            })
            corrected.colour = Qt.binding(function () {
                const muted = page.showPreviousResult || !page.filterCalculated
                return muted ? Theme.views.filterdesign.plot.mutedLine : page.correctedColour(channel)
            })
            const dotted = magnitudePlot.getGraphLine("correctedDot" + s)
            dotted.source = corrected
            dotted.penStyle = Qt.DotLine
            dotted.visible = Qt.binding(function () { return corrected.visible })
            dotted.colour = Qt.binding(function () { return page.correctedColour(channel) })
            const history = magnitudePlot.getGraphLine("corrected" + s + "history")
            history.penStyle = Qt.DotLine
            history.visible = Qt.binding(function () { return page.showPreviousResult && corrected.visible })
            history.colour = Qt.binding(function () { return page.correctedColour(channel) })

            const spreadOpacity = function () { return page.hoveredChannel >= 0 && page.hoveredChannel !== channel ? 0.25 : 0.5 }
            const measuredSpread = magnitudePlot.getRange("magnitude" + s)
            measuredSpread.visible = Qt.binding(function () { return measured.visible && spreadOption.leftChecked })
            measuredSpread.colour = Qt.binding(function () {
                return ColourUtils.withAlpha(page.measuredColour(channel), spreadOpacity())
            })
            const correctedSpread = magnitudePlot.getRange("corrected" + s)
            correctedSpread.visible = Qt.binding(function () { return corrected.visible && spreadOption.rightChecked })
            correctedSpread.colour = Qt.binding(function () {
                return ColourUtils.withAlpha(page.correctedColour(channel), spreadOpacity())
            })

            const impulse = impulsePlot.getGraphLine("channel" + s)
            impulse.visible = Qt.binding(function () {
                return impulseOption.leftChecked && page.selectedChannels.indexOf(channel) >= 0
            })
            impulse.colour = Qt.binding(function () {
                return page.readableColour(impulseGroupColours.leftChecked
                                           ? page.colours.target(Session.groupForChannel(channel)) : page.colours.measured(channel))
            })
            const correctedImpulse = correctedImpulsePlot.getGraphLine("kestro" + s)
            correctedImpulse.visible = Qt.binding(function () {
                return impulseOption.rightChecked && page.selectedChannels.indexOf(channel) >= 0
            })
            correctedImpulse.colour = Qt.binding(function () {
                return page.turnedHue(page.correctedColour(channel), 1 / 8)
            })
        }
        if (n >= 0) {
            const bassControl = magnitudePlot.getGraphLine("bassControl" + n)
            bassControl.visible = Qt.binding(function () {
                return page.bassControlPlotShown && Session.bcCalculated && page.selectedChannels.indexOf(channel) >= 0
            })
            bassControl.colour = Qt.binding(function () { return page.correctedColour(channel) })
            const bcSpread = magnitudePlot.getRange("bcUpmixSpread" + n)
            bcSpread.visible = Qt.binding(function () { return bassControl.visible && spreadOption.rightChecked })
            bcSpread.colour = Qt.binding(function () { return ColourUtils.withAlpha(page.correctedColour(channel), 0.5) })
            const bcImpulse = correctedImpulsePlot.getGraphLine("bc" + n)
            bcImpulse.visible = Qt.binding(function () {
                return Session.bcCalculated && impulseOption.rightChecked && page.selectedChannels.indexOf(channel) >= 0
            })
            bcImpulse.colour = Qt.binding(function () { return page.turnedHue(page.correctedColour(channel), 1 / 8) })
            if (bestAvailableBcType !== Correction.Kestro) {
                const upmixShown = function () {
                    return Session.bcEnabled && page.upmixOnly && page.selectedChannels.indexOf(channel) >= 0
                }
                const upmix = magnitudePlot.getGraphLine("kestroUpmix" + n)
                upmix.visible = Qt.binding(function () { return upmixShown() && spectrumOption.rightChecked })
                upmix.colour = Qt.binding(function () { return page.correctedColour(channel) })
                const upmixSpread = magnitudePlot.getRange("kestroUpmixSpread" + n)
                upmixSpread.visible = Qt.binding(function () { return upmixShown() && spreadOption.rightChecked })
                upmixSpread.colour = Qt.binding(function () { return ColourUtils.withAlpha(page.correctedColour(channel), 0.5) })
                const upmixImpulse = correctedImpulsePlot.getGraphLine("kestroUpmix" + n)
                upmixImpulse.visible = Qt.binding(function () { return upmixShown() && impulseOption.rightChecked })
                upmixImpulse.colour = Qt.binding(function () { return page.turnedHue(page.correctedColour(channel), 1 / 8) })
            }
        }
    }

    // Lines the controller adds later, styled by their name.
    function styleAddedLine(line, plot) {
        const name = line.name
        if (name.startsWith("crossover")) {
            const group = parseInt(name.substring(12))
            line.locatable = false
            line.visible = Qt.binding(function () { return page.bassControlPlotShown && page.groupSelected(group) })
            line.thickness = Qt.binding(function () { return page.hoveredCrossover === group ? 3 : 1.5 })
            line.colour = Qt.binding(function () { return page.readableColour(page.colours.target(group)) })
        } else if (name.startsWith("veltraFilter")) {
            // "veltraFilter<input>:<speaker>": shown for the input's channel,
            // emphasised by the speaker's label.
            const parts = name.substring(12).split(":")
            const input = parseInt(parts[0])
            const speaker = parseInt(parts[1])
            line.visible = Qt.binding(function () {
                return page.veltraSelected && showFiltersOption.leftChecked
                        && page.selectedChannels.indexOf(Session.channelForInputIndex(input)) >= 0
            })
            line.penStyle = Qt.binding(function () { return Session.veltraCalculated ? Qt.SolidLine : Qt.DashDotLine })
            line.colour = Qt.binding(function () {
                const lines = Theme.views.filterdesign.showfilters.lines
                return filterLabels.selectedChannel === speaker ? lines.selected.colour
                     : filterLabels.hoveredChannel === speaker ? lines.hovered.colour : lines.colour
            })
            line.thickness = Qt.binding(function () {
                return filterLabels.selectedChannel === speaker || filterLabels.hoveredChannel === speaker ? 3 : 1.5
            })
        } else if (/^veltra\d+$/.test(name)) {
            const veltraInput = parseInt(name.substring(6))
            const channel = Session.channelForInputIndex(veltraInput)
            line.visible = Qt.binding(function () {
                return page.veltraSelected && page.selectedChannels.indexOf(channel) >= 0
                        && (plot === magnitudePlot ? spectrumOption.rightChecked : impulseOption.rightChecked)
            })
            line.colour = Qt.binding(function () { return page.correctedColour(channel) })
        } else if (name.startsWith("target")) {
            styleTarget(line, parseInt(name.substring(6)))
        }
    }

    // Ranges the controller adds later: the spread of a multi-speaker result
    // follows its line and the corrected "Spread" box.
    function styleAddedRange(range) {
        const name = range.name
        if (!/^veltraSpread\d+$/.test(name))
            return
        const channel = Session.channelForInputIndex(parseInt(name.substring(12)))
        range.visible = Qt.binding(function () {
            return page.veltraSelected && page.selectedChannels.indexOf(channel) >= 0
                    && spectrumOption.rightChecked && spreadOption.rightChecked
        })
        range.colour = Qt.binding(function () { return ColourUtils.withAlpha(page.correctedColour(channel), 0.5) })
    }

    function styleTarget(line, group) {
        const base = colours.target(group)
        line.colour = group < 0 ? ColourUtils.interpolate(base, Theme.application.conform, 0.75) : base
        line.thickness = Math.max(2, Theme.gutter / 4)
        line.z = 5
        line.visible = Qt.binding(function () {
            return page.groupSelected(group) && targetOption.checked && page.groupShowsControls(group)
        })
        // Membership is read in the bindings: a group that joins or leaves
        // bass control is drawn as it now is.
        const bassMember = function () {
            page.groupsVersion
            return Session.bcEnabled && Session.isInBassControl(group) && group !== Session.bassGroupId
        }
        const outline = targetPlot.getGraphLine("outline" + group)
        outline.source = line
        outline.colour = "black"
        outline.thickness = line.thickness + 2
        outline.z = 4
        outline.visible = Qt.binding(function () { return line.visible })
        outline.sourceLowLimit = Qt.binding(function () {
            page.groupsVersion
            return page.groupState(bassMember() ? Session.bassGroupId : group).left
        })
        outline.sourceHighLimit = Qt.binding(function () { page.groupsVersion; return page.groupState(group).right })
        const shared = targetPlot.getGraphLine("sharedBass" + group)
        shared.source = line
        shared.colour = Qt.binding(function () { return page.colours.target(Session.bassGroupId) })
        shared.thickness = line.thickness
        shared.z = 6
        shared.visible = Qt.binding(function () { return line.visible && bassMember() })
        shared.sourceHighLimit = Qt.binding(function () { page.groupsVersion; return page.groupState(group).crossover })
    }
    function groupShowsControls(group) {
        return !veltraSelected || Session.getTargetDesignMode(group) >= 0
    }

    function clearGui() {
        resultMenu.clear()
        magnitudePlot.clear()
        targetPlot.clear()
        impulsePlot.clear()
        correctedImpulsePlot.clear()
        selectedChannels = [0]
        groups = ({})
        groupIds = []
        touchGroups()
    }

    function updateGroups() {
        const ids = []
        const standard = []
        const managed = []
        const numbers = {}
        let next = 1
        for (let channel = 0; channel < channelCount(); ++channel) {
            const group = Session.groupForChannel(channel)
            if (ids.indexOf(group) >= 0)
                continue
            ids.push(group)
            const state = groupState(group)
            if (Session.bcEnabled && group === Session.bassGroupId)
                continue
            numbers[group] = next++
            if (Session.bcEnabled && Session.isInBassControl(group)) {
                managed.push(group)
                state.crossover = Rules.clamp(Session.getGroupCrossoverFreq(group), Session.crossoverMin, deviceCrossoverMax)
            } else {
                standard.push(group)
            }
        }
        if (Session.bcEnabled && ids.indexOf(Session.bassGroupId) < 0) {
            ids.push(Session.bassGroupId)
            groupState(Session.bassGroupId)
        }
        displayNumbers = numbers
        groupIds = ids
        standardGroups = standard
        managedGroups = managed
        const kept = selectedChannels.filter(function (c) { return c < channelCount() })
        if (kept.length !== selectedChannels.length)
            applySelection(kept)
        else
            refreshSelectionState()
    }

    function updateProgress(fraction) {
        progress = fraction
    }

    function setLeftCurtain(group, value) {
        if (value === undefined || value === null || !isFinite(value))
            return
        groupState(group).left = value
        touchGroups()
    }
    function setRightCurtain(group, value) {
        if (value === undefined || value === null || !isFinite(value))
            return
        groupState(group).right = value
        touchGroups()
    }
    function setRecommendCurtainFreq(group, low, high) {
        const state = groupState(group)
        state.recommendLow = low
        state.recommendHigh = high
        touchGroups()
    }
    function clearTarget(group) {
        const state = groupState(group)
        state.points = []
        targetPlot.clearLine("target" + group)
        targetPlot.clearLine("outline" + group)
        targetPlot.clearLine("sharedBass" + group)
        magnitudePlot.clearLine("target" + group)
        magnitudePlot.clearLine("crossover_lp" + group)
        magnitudePlot.clearLine("crossover_hp" + group)
        touchGroups()
    }
    function clearBreakpoints(group) {
        groupState(group).points = []
        touchGroups()
        targetUpdated(group)
    }
    function addBreakpoint(group, index, position) {
        const points = groupState(group).points
        points.splice(Math.max(0, Math.min(index, points.length)), 0, Qt.point(position.x, position.y))
        touchGroups()
        targetUpdated(group)
    }
    function removeBreakpoint(group, index) {
        const points = groupState(group).points
        if (index < 0 || index >= points.length)
            return
        points.splice(index, 1)
        touchGroups()
        targetUpdated(group)
    }
    function moveBreakpoint(group, index, position) {
        const points = groupState(group).points
        if (index < 0 || index >= points.length)
            return
        points[index] = Qt.point(position.x, position.y)
        touchGroups()
        targetUpdated(group)
    }
    function setBreakpointsEnabled(group, startIndex, endIndex) {
        const state = groupState(group)
        state.enabledFrom = startIndex
        state.enabledTo = endIndex
        touchGroups()
    }
    function breakpoints(group) {
        return groupState(group).points
    }
    function isSelected(channelOrGroup) {
        return selectedChannels.indexOf(channelOrGroup) >= 0
    }
    function setGroupCrossover(group, freq) {
        groupState(group).crossover = Rules.clamp(freq, Session.crossoverMin, deviceCrossoverMax)
        touchGroups()
    }
    // A folder path becomes a file URL; a URL stays as it is.
    function setSaveTargetFolder(folder) {
        saveTargetFolder = folderUrl(String(folder))
    }
    // As a local file URL; text that is a URL already stays as it is.
    function folderUrl(text) {
        const drive = /^[a-z]:[\\/]/i.test(text)
        if (!drive && /^[a-z][a-z0-9+.-]+:/i.test(text))
            return text
        const path = text.replace(/\\/g, "/")
        const encoded = path.split("/").map(function (part, i) {
            return drive && i === 0 ? part : encodeURIComponent(part)
        }).join("/")
        return drive ? "file:///" + encoded : path.startsWith("/") ? "file://" + encoded : encoded
    }
    function bassShelfChanged() {
        shownBassShelf = Session.bassShelfForGroup(shelfGroup())
    }
    function trebleShelfChanged() {
        shownTrebleShelf = Session.trebleShelfForGroup(shelfGroup())
    }
    function shelfGroup() {
        for (let i = 0; i < groupIds.length; ++i)
            if (groupSelected(groupIds[i]) && Session.getTargetDesignMode(groupIds[i]) === TargetDesignMode.Shelves)
                return groupIds[i]
        return groupIds.length > 0 ? groupIds[0] : 0
    }

    function peakOf(list, channel) {
        const value = channel >= 0 ? list[channel] : undefined
        return value === undefined ? unknownPeak : value
    }
    function setArrayValue(name, index, value) {
        const list = page[name].slice()
        while (list.length <= index)
            list.push(name.indexOf("Maxima") >= 0 ? 0 : unknownPeak)
        list[index] = value
        page[name] = list
    }
    function setImpulsePeakTime(channel, corrected, ms) {
        setArrayValue(corrected ? "correctedPeaks" : "measuredPeaks", channel, ms)
        if (impulseZoomPending)
            resetImpulseResponseZoom()
    }
    function setDefaultImpulsePeakTime(channel, ms) {
        setArrayValue("defaultPeaks", channel, ms)
    }
    function clearImpulsePeaks(corrected) {
        const name = corrected ? "correctedPeaks" : "measuredPeaks"
        page[name] = page[name].map(function () { return page.unknownPeak })
    }
    function clearImpulsePeak(channel, corrected) {
        setArrayValue(corrected ? "correctedPeaks" : "measuredPeaks", channel, unknownPeak)
    }
    function setImpulseMax(channel, corrected, level) {
        setArrayValue(corrected ? "correctedMaxima" : "measuredMaxima", channel, level)
        const zoom = currentImpulseZoom()
        impulseArea.setWindow(impulseArea.yAxis, zoom.bottom, zoom.top)
    }
    function currentImpulseZoom() {
        const peaks = []
        const maxima = []
        for (let i = 0; i < selectedChannels.length; ++i) {
            const c = selectedChannels[i]
            if (impulseOption.leftChecked) {
                peaks.push(measuredPeaks[c])
                maxima.push(measuredMaxima[c] || 0)
            }
            if (impulseOption.rightChecked) {
                peaks.push(correctedPeaks[c])
                maxima.push(correctedMaxima[c] || 0)
            }
        }
        return Rules.impulseZoom(peaks.filter(function (p) { return p !== undefined }), maxima)
    }
    function resetImpulseResponseZoom() {
        const zoom = currentImpulseZoom()
        impulseArea.leftLimit = Math.min(impulseArea.leftLimit, zoom.left)
        impulseArea.rightLimit = Math.max(impulseArea.rightLimit, zoom.right)
        impulseArea.setWindow(impulseArea.xAxis, zoom.left, zoom.right)
        impulseArea.setWindow(impulseArea.yAxis, zoom.bottom, zoom.top)
    }

    function setChannelData(names) {
        filterLabels.setChannelData(names, filterLabelComponent)
    }
    function clearVeltraFilterLabels() {
        filterLabels.clearLabels()
    }
    function clearSnapshots() {
        resultMenu.clear()
    }
    function addCalculationTimestamp(timestamp, name, isDefault, selected, bcAutosave) {
        resultMenu.addItem(timestamp, name, isDefault, bcAutosave)
        if (selected)
            resultMenu.selectedId = timestamp
    }
    function setSelectedIdToNull() {
        resultMenu.selectedId = null
    }
    // The main menu's submenus belong to the page while it is shown.
    function deactivated() {
        menuSubmenus = []
    }

    // ---- the channel list
    // Per group id: true while any of its channels is selected.
    property var groupSelection: ({})
    readonly property var selectedGroups: Object.keys(groupSelection).map(Number)
    // The selected group first reached through the groups' order, or null.
    readonly property var firstSelectedGroup: {
        for (let i = 0; i < groupIds.length; ++i)
            if (groupSelection[groupIds[i]] === true)
                return groupIds[i]
        return null
    }
    readonly property int loneSelectedChannel: selectedChannels.length === 1 ? selectedChannels[0] : -1
    property var standardGroups: []
    property var managedGroups: []
    property var displayNumbers: ({})
    // Content offsets where the list's sections begin, for the scroll buttons.
    readonly property var sectionOffsets: {
        channelList.laidOut
        return [0, unmanagedTitle.visible ? unmanagedTitle.y : standardList.y, dropArea.y]
    }

    Connections {
        target: Session
        function onGroupMappingChanged(loadingOrZazadiving) { page.updateGroups() }
        function onDeviceChanged() { page.applySelection([0]) }
    }

    function selectionContext() {
        return {
            "count": channelCount(),
            "groupOf": function (c) { return Session.groupForChannel(c) },
            "inBassControl": function (c) { return Session.isInBassControl(c) },
            "shelves": function (g) { return Session.getTargetDesignMode(g) === TargetDesignMode.Shelves }
        }
    }
    function channelsOfGroup(group) {
        return Selection.channelsOf(group, selectionContext())
    }
    function sameList(a, b) {
        return a.length === b.length && a.every(function (v, i) { return v === b[i] })
    }
    // Takes a new selection and brings everything that follows it along.
    function applySelection(channels) {
        const ctx = selectionContext()
        const next = Selection.normalised(channels.filter(function (c) { return c >= 0 && c < ctx.count }))
        const changed = !sameList(next, selectedChannels)
        if (changed)
            selectedChannels = next.length > 0 ? next : [0]
        refreshSelectionState()
        if (changed)
            selectionChanged()
    }
    function refreshSelectionState() {
        const ctx = selectionContext()
        const map = {}
        for (let i = 0; i < selectedChannels.length; ++i)
            map[ctx.groupOf(selectedChannels[i])] = true
        groupSelection = map
        bassControlPlotShown = Session.bcEnabled && Selection.bassControlPlotShown(selectedChannels, ctx)
        touchGroups()
    }
    function clickChannel(channel, ctrl) {
        applySelection(Selection.clickChannel(selectedChannels, channel, ctrl, selectionContext()))
    }
    function clickGroup(group, ctrl) {
        applySelection(Selection.clickGroup(selectedChannels, group, ctrl, selectionContext()))
    }
    function selectBassGroup() {
        if (Session.bcEnabled)
            clickGroup(Session.bassGroupId, false)
    }
    function crossoverOf(group) {
        return groupState(group).crossover
    }
    // The group supports one of the selected groups under the multi-speaker correction.
    function supportsSelectedGroup(group) {
        veltraVersion
        for (let i = 0; i < selectedGroups.length; ++i) {
            const main = selectedGroups[i]
            if (main !== group && isOn(Session.getVeltraSetting(VeltraParameter.On, main, group)))
                return true
        }
        return false
    }
    function isOn(value) {
        return value === true || value === "true" || value === 1
    }

    // ---- dragging in the channel list
    function startDrag(kind, id, label, point) {
        dragProxy.kind = kind
        dragProxy.itemId = id
        dragProxy.label = label
        moveDrag(point)
        dragProxy.Drag.active = true
        logDrag(kind + " " + id)
    }
    function moveDrag(point) {
        dragProxy.x = point.x - dragProxy.width / 2
        dragProxy.y = point.y - dragProxy.height / 2
        // Near the list's edges the list scrolls, by three times the overshoot.
        const inList = mapToItem(channelList, point.x, point.y)
        if (inList.y < 0)
            channelList.scroll(0, 3 * inList.y)
        else if (inList.y > channelList.height)
            channelList.scroll(0, 3 * (inList.y - channelList.height))
    }
    function cancelDrag() {
        dragProxy.Drag.active = false
    }
    function endDrag() {
        const hotSpot = Qt.point(dragProxy.x + dragProxy.Drag.hotSpot.x, dragProxy.y + dragProxy.Drag.hotSpot.y)
        const target = dropTargetAt(hotSpot)
        dragProxy.Drag.active = false
        drop(dragProxy.kind, dragProxy.itemId, target ? target.dropKind : "", target ? target.groupId : null)
    }
    // The drop place of the list's visible part under the point, or null; a
    // group box wins over the list it stands in.
    function dropTargetAt(point) {
        const inList = mapToItem(channelList, point.x, point.y)
        if (!channelList.contains(inList))
            return null
        const found = []
        const search = function (item) {
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (!child.visible)
                    continue
                const local = page.mapToItem(child, point.x, point.y)
                const inside = child.contains(local)
                if (!inside && child.clip)
                    continue
                if (inside && child.dropKind !== undefined)
                    found.push(child)
                search(child)
            }
        }
        search(channelList)
        return found.find(function (place) { return place.groupId !== undefined }) || found[0] || null
    }
    // What a channel or group dropped on a place of the list asks for.
    function drop(kind, id, place, targetGroup) {
        if (kind === "channel") {
            if (Session.isInBassControl(id))
                return
            if (place === "group") {
                if (Session.groupForChannel(id) !== targetGroup)
                    moveToGroup(id, targetGroup)
            } else if (place === "managed") {
                sidebar.acceptDrop(kind, id)
            } else if (place === "") {
                leaveGroup(id)
            }
            return
        }
        if (id === Session.bassGroupId && Session.bcEnabled)
            return
        const managed = Session.isInBassControl(id)
        if (place === "group") {
            if (targetGroup === id)
                return
            if (managed && !Session.isInBassControl(targetGroup))
                leaveManagedGroup(id)
            else
                moveGroupToGroup(id, targetGroup)
        } else if (place === "managed") {
            sidebar.acceptDrop(kind, id)
        } else if (place === "unmanaged" || place === "") {
            if (managed || place === "")
                leaveManagedGroup(id)
        }
    }
    function joinBassControl(id) {
        addBassControlGroup(id)
        // The controller has regrouped by now; the display follows.
        refreshSelectionState()
        applySelection(Selection.afterJoiningBassControl(selectedChannels, selectionContext()))
    }
    function leaveManagedGroup(group) {
        const plotShown = bassControlPlotShown
        leaveBassControl(group)
        if (plotShown)
            applySelection(Selection.afterLeavingBassControl(selectedChannels, group, selectionContext()))
    }

    // ---- logging what the user does, with the page as the place
    InteractionLogger {
        id: interactionLog
        location: page.title
    }
    function logUser(name, action, message) {
        interactionLog.name = name
        interactionLog.actionType = action
        interactionLog.message = message || ""
        interactionLog.behaviorType = interactionLog.tuning
        interactionLog.logInteraction()
    }
    function logDrag(what) {
        logUser(what, interactionLog.drag)
    }
    onModeChanged: logUser(mode === 0 ? "Set target" : "Impulse response", interactionLog.click)
    onSetGroupTargetDesignMode: (group, mode) => logUser("Target design mode", interactionLog.update,
                                                          "group " + group + ": " + mode)

    // ---- context menus
    property var contextActions: ({})
    PopupMenu {
        id: contextMenu
        objectName: "contextMenu"
        onItemClicked: id => {
            const action = page.contextActions[id]
            const entry = contextMenu.entries.find(function (e) { return e.optionId === id })
            page.logUser(entry ? entry.text : String(id), interactionLog.click, "popup")
            if (action)
                action()
        }
    }
    // Entries as { text, action, available, tooltip, colour }, shown at the point.
    function showContextMenu(entries, point) {
        contextMenu.clearOptions()
        const actions = {}
        for (let i = 0; i < entries.length; ++i) {
            const e = entries[i]
            const option = contextMenu.addOption(i, e.text)
            option.objectName = "contextEntry" + i
            option.available = e.available !== false
            option.tooltip = e.tooltip || ""
            if (e.colour !== undefined) {
                option.textFormat = Text.RichText
                option.shownText = "<font color=\"" + e.colour + "\">&#9632;</font> " + JS.escapeHtml(e.text)
            }
            actions[i] = e.action
        }
        contextActions = actions
        contextMenu.displayAt(point.x, point.y)
    }
    function contextEntryTexts() {
        return contextMenu.visible ? contextMenu.entries.map(function (e) { return e.text }) : []
    }

    function openGroupMenu(group, point) {
        const entries = []
        if (targetMode) {
            const state = groupState(group)
            const recommended = isFinite(state.recommendLow) && isFinite(state.recommendHigh)
            entries.push({ "text": dt(qsTr("Save target curve")), "action": function () { page.openTargetDialog(true, group) } },
                         { "text": dt(qsTr("Load target curve")), "action": function () { page.openTargetDialog(false, group) } },
                         { "text": dt(qsTr("Restore default target")), "action": function () { page.loadDefaultTargetCurve(group) } },
                         { "text": dt(qsTr("Reset curtains")), "action": function () { page.resetCurtains(group) },
                           "available": recommended && (state.left !== state.recommendLow || state.right !== state.recommendHigh) })
        } else {
            const members = channelsOfGroup(group)
            for (let i = 0; i < members.length; ++i) {
                const channel = members[i]
                entries.push({ "text": dt(qsTr("Restore default peak for %1")).arg(Session.getChannelName(channel)),
                               "action": function () { page.resetPeak(channel) },
                               "available": peakOf(measuredPeaks, channel) !== peakOf(defaultPeaks, channel) })
            }
        }
        if (entries.length > 0)
            showContextMenu(entries, point)
    }

    // Where a control point at this frequency would go, or why it cannot.
    function controlPointPlace(group, f) {
        const state = groupState(group)
        if (!(f > state.left && f < state.right))
            return { "tooltip": dt(qsTr("Add control points between the curtains")) }
        const near = Session.transitionMultHalf
        if (f < state.left * near || f > state.right / near)
            return { "tooltip": dt(qsTr("Control points must be a small distance from the curtains")) }
        let index = 0
        for (; index < state.points.length && state.points[index].x < f; ++index) {}
        const spacing = 1.03
        if ((index > 0 && f < state.points[index - 1].x * spacing)
                || (index < state.points.length && f > state.points[index].x / spacing))
            return { "tooltip": dt(qsTr("Control point frequencies should be spaced apart")) }
        return { "index": index, "tooltip": "" }
    }

    function openMagnitudeMenu(x, y) {
        const f = magnitudePlot.xPixelToDataCoord(x)
        const gain = magnitudePlot.yPixelToDataCoord(y)
        const entries = []
        for (let i = 0; i < groupIds.length; ++i) {
            const group = groupIds[i]
            if (groupSelection[group] !== true || !groupShowsControls(group))
                continue
            const mode = Session.getTargetDesignMode(group)
            if (mode === TargetDesignMode.Shelves) {
                entries.push({ "text": dt(qsTr("Convert shelves to control points")),
                               "action": function () { page.convertShelves(group) } })
            } else if (mode === TargetDesignMode.Controlpoints) {
                const place = controlPointPlace(group, f)
                entries.push({ "text": dt(qsTr("Add control point to ")), "colour": colours.target(group),
                               "available": place.index !== undefined, "tooltip": place.tooltip,
                               "action": function () { page.addBreakpoint(group, place.index, Qt.point(f, gain)) } })
            }
        }
        const zoomedOut = magnitudeArea.left <= magnitudeArea.leftLimit && magnitudeArea.right >= magnitudeArea.rightLimit
                          && magnitudeArea.bottom <= magnitudeArea.bottomLimit && magnitudeArea.top >= magnitudeArea.topLimit
        entries.push({ "text": dt(qsTr("Reset zoom")), "available": !zoomedOut,
                       "tooltip": zoomedOut ? dt(qsTr("Already fully zoomed out")) : "",
                       "action": function () {
                           magnitudeArea.showWholeRange(magnitudeArea.xAxis)
                           magnitudeArea.showWholeRange(magnitudeArea.yAxis)
                       } })
        showContextMenu(entries, mapFromItem(plotArea, x, y))
    }
    function convertShelves(group) {
        convertShelvesToPoints(group)
        // The points box shows the new mode at once.
        logUser("Convert shelves to control points", interactionLog.click)
    }


    // ---- multi-speaker widgets
    // Bumped when the session's multi-speaker settings or cross-term use change,
    // which calls do not report to bindings by themselves.
    property int veltraVersion: 0
    property var openPanelGroup: null
    Connections {
        target: Session
        function onVeltraSettingChanged(group) { page.veltraVersion += 1 }
        function onUsedCrossTermsInProcessUnitChanged() { page.veltraVersion += 1 }
    }
    function crossTermMaxima() {
        const maxima = []
        for (let unit = 0; unit < Device.numProcessUnits; ++unit)
            maxima.push(Device.getMaxCrossTermForProcessUnit(unit))
        return maxima
    }
    function canAffordActivation(main, support) {
        veltraVersion
        const cost = Array.prototype.slice.call(Session.getGroupCrossTermCost(main, support) || [])
        const used = Array.prototype.slice.call(Session.usedCrossTermsInProcessUnit || [])
        return VeltraRules.canAffordActivation(crossTermMaxima(), used, cost)
    }
    // Per processing unit with a maximum above 0: { unit, maximum, used }.
    function crossTermBudgets() {
        veltraVersion
        const used = Session.usedCrossTermsInProcessUnit || []
        const maxima = crossTermMaxima()
        const list = []
        for (let unit = 0; unit < maxima.length; ++unit)
            if (maxima[unit] > 0)
                list.push({ "unit": unit, "maximum": maxima[unit], "used": used[unit] || 0 })
        return list
    }
    // One colour per cross term the pair costs, by unit when there are several.
    function crossTermDots(main, support) {
        veltraVersion
        const cost = Session.getGroupCrossTermCost(main, support) || []
        const units = Device.numProcessUnits
        const supporting = isOn(Session.getVeltraSetting(VeltraParameter.On, main, support))
        const dots = []
        for (let unit = 0; unit < cost.length; ++unit) {
            const colour = units > 1 ? Qt.hsla((0.55 + unit / units) % 1, 0.7, 0.5, 1)
                         : supporting ? Theme.views.filterdesign.crossterms.used.icon
                                      : Theme.views.filterdesign.crossterms.unused.text
            for (let n = 0; n < cost[unit]; ++n)
                dots.push(colour)
        }
        return dots
    }
    function openVeltraPanel(group) {
        applySelection(channelsOfGroup(group))
        openPanelGroup = group
        logUser("Multi-speaker settings", interactionLog.open, "group " + group)
    }
    function openSupportMenu(group, point) {
        const main = firstSelectedGroup
        if (main === null)
            return
        const low = Number(Session.getDefaultVeltraParameter(VeltraParameter.SupportFrequencyLow, main, group))
        showContextMenu([{ "text": dt(qsTr("Reset support range lower bound")), "available": isFinite(low),
                           "action": function () { page.speakerSupportFreqChanged(VeltraParameter.SupportFrequencyLow, main, group, low) } }],
                        point)
    }
    // The settings panels, one per group with an input; the open one shows.
    Repeater {
        model: page.veltraSelected ? page.groupIds.filter(function (g) { return page.groupHasInput(g) }) : []
        VeltraGroupPanel {
            id: groupPanel
            view: page
            mainGroupId: modelData
            displayNumber: page.displayNumbers[modelData] || 0
            visible: page.openPanelGroup === modelData
            x: plotArea.x + Theme.gutter
            y: plotArea.y + Theme.gutter
            z: 30
            onClose: if (!editing) page.openPanelGroup = null
            Component.onCompleted: {
                provideChannels(page.channelsOfGroup(modelData))
                provideGroups(page.menuGroupIds().filter(function (g) { return page.groupHasInput(g) }).map(function (g) {
                    return { "groupId": g, "displayNumber": page.displayNumbers[g], "colour": page.colours.target(g),
                             "numSpeakers": page.channelsOfGroup(g).length }
                }))
            }
        }
    }

    // ---- the target-curve file dialogue
    property var targetDialogGroup: null
    readonly property alias targetCurveDialogue: targetDialog
    readonly property alias filterLabelList: filterLabels
    property bool targetDialogSaving: false
    FileDialog {
        id: targetDialog
        objectName: "targetCurveDialog"
        fileMode: page.targetDialogSaving ? FileDialog.SaveFile : FileDialog.OpenFile
        title: page.targetDialogSaving ? page.dt(qsTr("Save target curve to file")) : page.dt(qsTr("Choose a saved target curve"))
        nameFilters: [page.dt(qsTr("Kestro target curve")) + " (*.targetcurve *.txt)", page.dt(qsTr("All files")) + " (*)"]
        currentFolder: page.saveTargetFolder
        onAccepted: page.targetFileChosen(selectedFile)
    }
    function openTargetDialog(saving, group) {
        targetDialogSaving = saving
        targetDialogGroup = group
        targetDialog.open()
    }
    // The URL goes to the controller as it is; the controller makes it a path.
    function targetFileChosen(url) {
        const file = String(url)
        if (targetDialogGroup === null || file === "")
            return
        targetDialogSaving ? saveTargetCurve(targetDialogGroup, file) : loadTargetCurve(targetDialogGroup, file)
    }

    // ---- the main window's menu
    // Groups as the menu lists them: managed ones and the others, by display number.
    function menuGroupIds() {
        return groupIds.filter(function (g) { return displayNumbers[g] !== undefined })
                       .sort(function (a, b) { return displayNumbers[a] - displayNumbers[b] })
    }
    property var menuSubmenus: []
    function addMenuOptions(menu) {
        menu.addLabel(dt(qsTr("Filter Design")))
        const submenus = []
        if (targetMode) {
            menu.addDivider()
            const groups = menuGroupIds()
            const fill = function (label, base, withAll) {
                const sub = menu.addSubmenu(label)
                submenus.push(sub)
                if (withAll)
                    sub.addOption(base + groups.length, dt(qsTr("All groups")), true)
                if (Session.bcEnabled)
                    sub.addOption(base + groups.length + 1, dt(qsTr("Bass group")), true)
                for (let i = 0; i < groups.length; ++i)
                    sub.addOption(base + i, dt(qsTr("Group %1")).arg(displayNumbers[groups[i]]), true,
                                  colours.target(groups[i]))
            }
            fill(dt(qsTr("Save target curve")), 20000, false)
            fill(dt(qsTr("Load target curve")), 10000, true)
            fill(dt(qsTr("Set default target curve")), 30000, true)
        }
        menu.addOption(200000, Session.delayGainEnabled ? dt(qsTr("Disable delay/gain")) : dt(qsTr("Enable delay/gain")),
                       !calculating)
        menuSubmenus = submenus
    }
    function menuOptionChosen(id) {
        if (id < 10000)
            return
        if (id === 200000) {
            delayGainEnabled(!Session.delayGainEnabled)
            return
        }
        if (id >= 100000) {
            resetPeak(id - 100000)
            return
        }
        const kind = Math.floor(id / 10000)
        const offset = id % 10000
        const groups = menuGroupIds()
        let group = null
        if (offset < groups.length)
            group = groups[offset]
        else if (offset === groups.length)
            group = Session.allGroupsId
        else if (offset === groups.length + 1 && Session.bcEnabled)
            group = Session.bassGroupId
        if (group === null || kind > 3)
            return
        if (kind === 3)
            loadDefaultTargetCurve(group)
        else
            openTargetDialog(kind === 2, group)
    }

    // The user's choice of "Show latency" returns once one channel is selected.
    onSelectedChannelsChanged: {
        if (selectedChannels.length > 1) {
            if (showLatencyOption.enabled)
                storedShowLatency = showLatencyOption.checked
            showLatencyOption.enabled = false
            showLatencyOption.checked = true
        } else if (!showLatencyOption.enabled) {
            showLatencyOption.enabled = true
            showLatencyOption.checked = storedShowLatency
        }
    }

    // ---- the mode submenu
    Row {
        id: modeMenu
        objectName: "modeMenu"
        anchors.top: parent.top
        anchors.topMargin: Theme.gutter
        anchors.horizontalCenter: plotArea.horizontalCenter
        spacing: Theme.gutter
        z: 10
        Repeater {
            model: [page.dt(qsTr("Set target")), page.dt(qsTr("Impulse response"))]
            StandardButton {
                objectName: "modeOption" + index
                text: modelData
                opacity: page.mode === index ? 1 : 0.55
                onClicked: page.mode = index
            }
        }
    }

    // ---- the channel list: technology, bass control and the groups
    Item {
        id: channelColumn
        objectName: "channelColumn"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gutter
        width: 0.17 * parent.width

        Row {
            id: columnBoxes
            objectName: "columnModeBoxes"
            visible: page.targetMode && page.groupIds.length > 0
            anchors.right: parent.right
            anchors.rightMargin: Theme.gutter / 2
            height: visible ? 2.4 * Theme.gutter : 0
            spacing: Theme.gutter / 2
            ColumnModeBox {
                objectName: "allShelvesBox"
                mode: TargetDesignMode.Shelves
                text: page.dt(qsTr("Shelves"))
                tooltip: page.dt(qsTr("Use shelves for all groups."))
            }
            ColumnModeBox {
                objectName: "allPointsBox"
                mode: TargetDesignMode.Controlpoints
                text: page.dt(qsTr("Control points"))
                tooltip: page.dt(qsTr("Use control points for all groups."))
            }
        }

        ScrollButton {
            id: scrollUp
            objectName: "scrollUp"
            anchors.top: columnBoxes.bottom
            width: parent.width
            height: 2 * Theme.gutter
            upward: true
            flickable: channelList.flickable
            sectionOffsets: page.sectionOffsets
        }

        LinearLayout {
            id: channelList
            objectName: "channelList"
            anchors.top: scrollUp.bottom
            anchors.bottom: scrollDown.top
            width: parent.width
            padding: Theme.gutter / 2

            TechnologySidebar {
                id: sidebar
                width: channelList.width
                bestAvailableBcType: page.bestAvailableBcType
                disableMenuButtons: page.disableMenuButtons
                onOptionSelected: option => page.menuOptionSelected(option)
                onAddGroup: id => page.joinBassControl(id)
                onClicked: page.selectBassGroup()

                Repeater {
                    model: page.managedGroups
                    ChannelGroupBox {
                        view: page
                        groupId: modelData
                        displayNumber: page.displayNumbers[modelData] || 0
                    }
                }
            }
            StandardText {
                id: unmanagedTitle
                objectName: "unmanagedTitle"
                visible: Session.bcEnabled
                text: page.dt(qsTr("Unmanaged Channels"))
                size: Theme.textSize.small
                colour: Theme.views.basscontrol.groupLabel
                topPadding: Theme.gutter / 2
            }
            Column {
                id: standardList
                objectName: "standardGroups"
                width: channelList.width
                spacing: Theme.gutter / 2
                Repeater {
                    model: page.standardGroups
                    ChannelGroupBox {
                        view: page
                        groupId: modelData
                        displayNumber: page.displayNumbers[modelData] || 0
                    }
                }
            }
            Rectangle {
                id: dropArea
                objectName: "unmanagedDrop"
                width: channelList.width
                height: 4 * Theme.gutter
                color: unmanagedDrop.containsDrag ? Theme.views.filterdesign.group.dragTarget : "transparent"
                Canvas {
                    anchors.fill: parent
                    readonly property color stroke: Theme.views.filterdesign.plot.mutedLine
                    onStrokeChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.setLineDash([4, 4])
                        ctx.strokeStyle = stroke
                        ctx.lineWidth = 1.5
                        ctx.strokeRect(1, 1, width - 2, height - 2)
                    }
                }
                DropArea {
                    id: unmanagedDrop
                    readonly property string dropKind: "unmanaged"
                    anchors.fill: parent
                }
            }
        }

        ScrollButton {
            id: scrollDown
            objectName: "scrollDown"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2 * Theme.gutter
            upward: false
            flickable: channelList.flickable
            sectionOffsets: page.sectionOffsets
        }

        // The bass group's widget, placed in the sidebar above the managed groups.
        Repeater {
            model: Session.bcEnabled && page.groupIds.indexOf(Session.bassGroupId) >= 0 ? [Session.bassGroupId] : []
            ChannelGroupBox {
                view: page
                groupId: modelData
                displayNumber: 0
                isBassGroup: true
                Component.onCompleted: sidebar.addBassGroup(this)
            }
        }
    }

    // What is being dragged in the channel list.
    Rectangle {
        id: dragProxy
        objectName: "dragProxy"
        property string kind: ""
        property int itemId: 0
        property string label: ""
        visible: Drag.active
        z: 100
        width: dragText.implicitWidth + 2 * Theme.gutter
        height: 2.2 * Theme.gutter
        radius: Theme.gutter / 4
        color: Theme.views.filterdesign.channel.dragged.bg
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        StandardText {
            id: dragText
            anchors.centerIn: parent
            text: dragProxy.label
            size: Theme.textSize.small
            colour: Theme.views.filterdesign.channel.dragged.text
        }
    }

    // ---- plots
    Item {
        id: plotArea
        anchors.left: channelColumn.right
        anchors.right: optionsColumn.left
        anchors.top: modeMenu.bottom
        anchors.bottom: buttonRow.top
        anchors.margins: Theme.gutter

        Plot {
            id: magnitudePlot
            objectName: "magnitudePlot"
            anchors.fill: parent
            visible: page.targetMode
            theme: Theme.views.filterdesign.plot
            hoverLines: true
            viewArea: PlotViewArea {
                id: magnitudeArea
                logarithmicX: true
                left: Session.minLowCurtain
                right: page.maxFrequency
                leftLimit: Session.minLowCurtain
                rightLimit: page.maxFrequency
                bottom: -50
                top: 25
                bottomLimit: -50
                topLimit: 25
                xAxisUnit: "Hz"
                yAxisUnit: "dB"
            }
            onLineAdded: line => page.styleAddedLine(line, magnitudePlot)
            onRangeAdded: range => page.styleAddedRange(range)
        }

        Plot {
            id: targetPlot
            objectName: "targetPlot"
            anchors.fill: parent
            visible: page.targetMode
            viewArea: magnitudePlot.viewArea
            theme: Theme.views.filterdesign.plot
            gridColour: "transparent"
            textColour: "transparent"
            onLineAdded: line => page.styleAddedLine(line, targetPlot)
        }

        // Shading outside the outermost curtains of the selected groups.
        Repeater {
            model: page.targetMode && curtainsOption.checked ? 2 : 0
            Rectangle {
                objectName: index === 0 ? "shadeBelowCurtains" : "shadeAboveCurtains"
                readonly property var range: page.selectedCurtainRange(page.groupsVersion)
                readonly property real edge: magnitudePlot.xDataToPixelCoord(index === 0 ? range.low : range.high)
                visible: range.valid
                x: index === 0 ? 0 : Math.min(magnitudePlot.width, Math.max(0, edge))
                width: index === 0 ? Math.max(0, Math.min(magnitudePlot.width, edge)) : Math.max(0, magnitudePlot.width - x)
                height: magnitudePlot.height
                color: Theme.views.filterdesign.plot.curtain
            }
        }

        // Curtains, one widget per group.
        Repeater {
            id: curtainWidgets
            model: page.targetMode ? page.groupIds : []
            Curtains { group: modelData }
        }

        // Recommended range markers.
        Repeater {
            model: page.targetMode && detectedRangeOption.checked ? page.groupIds : []
            Item {
                anchors.fill: parent
                readonly property var state: { page.groupsVersion; return page.groupState(modelData) }
                visible: page.groupSelected(modelData)
                DottedMarker {
                    objectName: "recommendLow" + modelData
                    visible: isFinite(parent.state.recommendLow) && !page.veltraSelected
                    x: magnitudePlot.xDataToPixelCoord(parent.state.recommendLow)
                }
                DottedMarker {
                    objectName: "recommendHigh" + modelData
                    visible: isFinite(parent.state.recommendHigh)
                    x: magnitudePlot.xDataToPixelCoord(parent.state.recommendHigh)
                }
            }
        }

        // Control points of groups in control-points mode.
        Repeater {
            model: page.targetMode ? page.groupIds : []
            Item {
                id: pointLayer
                readonly property int group: modelData
                objectName: "controlPoints" + group
                anchors.fill: parent
                visible: page.pointLayerShown(group)
                Repeater {
                    model: { page.groupsVersion; return page.groupState(pointLayer.group).points.length }
                    ControlPoint { view: page; plot: magnitudePlot; group: pointLayer.group }
                }
            }
        }

        // While a crossover bar is hovered, what no crossover can take.
        CrossoverRangeShade {
            objectName: "crossoverRangeShade"
            anchors.fill: parent
            plot: magnitudePlot
            minimum: Session.crossoverMin
            maximum: page.deviceCrossoverMax
            active: page.targetMode && page.hoveredCrossover !== null
        }

        // Crossover bars of bass-control groups.
        Repeater {
            model: page.targetMode && Session.bcEnabled ? page.groupIds : []
            CrossoverBar { required property var modelData; view: page; plot: magnitudePlot; group: modelData }
        }

        // Shelf handles.
        Item {
            id: shelves
            objectName: "shelves"
            anchors.fill: parent
            visible: { page.groupsVersion; return page.targetMode && page.shelvesShown() }
            Rectangle {
                objectName: "zeroLine"
                width: parent.width
                height: Theme.views.filterdesign.shelves.midline.width
                y: magnitudePlot.yDataToPixelCoord(0)
                color: Theme.views.filterdesign.shelves.midline.colour
            }
            ShelfHandle {
                id: bassHandle
                objectName: "bassShelfHandle"
                label: page.dt(qsTr("Bass gain"))
                value: page.shownBassShelf
                minimum: Session.bassShelfMin
                maximum: Session.bassShelfMax
                x: Theme.gutter
                onMoved: value => page.emitShelf(true, value)
            }
            ShelfHandle {
                id: trebleHandle
                objectName: "trebleShelfHandle"
                label: page.dt(qsTr("Treble gain"))
                pointLeft: true
                value: page.shownTrebleShelf
                minimum: Session.trebleShelfMin
                maximum: Session.trebleShelfMax
                x: parent.width - width - Theme.gutter
                onMoved: value => page.emitShelf(false, value)
            }
        }

        Plot {
            id: impulsePlot
            objectName: "impulseResponsePlot"
            anchors.fill: parent
            visible: !page.targetMode
            theme: Theme.views.filterdesign.plot
            hoverLines: true
            viewArea: PlotViewArea {
                id: impulseArea
                logarithmicX: false
                left: -10
                right: 40
                leftLimit: -20
                rightLimit: 180
                bottom: -0.5
                top: 0.5
                xAxisUnit: "ms"
                xGridStyle: denseGridOption.checked ? GridStyle.SubdivideTens | GridStyle.HalfwayMarks : GridStyle.SubdivideTens
            }
        }
        Plot {
            id: correctedImpulsePlot
            objectName: "correctedImpulseResponsePlot"
            anchors.fill: parent
            visible: !page.targetMode
            theme: Theme.views.filterdesign.plot
            gridColour: separateCurvesOption.checked ? Theme.views.filterdesign.impulse.separateGrid2 : "transparent"
            textColour: "transparent"
            viewArea: PlotViewArea {
                logarithmicX: false
                left: impulseArea.left - page.impulseShift
                right: impulseArea.right - page.impulseShift
                leftLimit: -1000
                rightLimit: 1000
                bottom: impulseArea.bottom
                top: impulseArea.top
                bottomLimit: -1e6
                topLimit: 1e6
            }
        }

        // The draggable measured peak of the single selected channel.
        Item {
            id: peakHandle
            objectName: "peakHandle"
            readonly property int channel: page.selectedChannels.length === 1 ? page.selectedChannels[0] : -1
            readonly property real peak: page.peakOf(page.measuredPeaks, channel)
            visible: !page.targetMode && channel >= 0 && peak > page.unknownPeak
            x: impulsePlot.xDataToPixelCoord(peak) - width / 2
            width: Theme.gutter
            height: impulsePlot.height
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 2; height: parent.height; color: Theme.views.filterdesign.highlight }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.SizeHorCursor
                property real startX: 0
                onPressed: mouse => { startX = mouse.x; page.editing = true }
                onReleased: page.editing = false
                onCanceled: page.editing = false
                onPositionChanged: mouse => {
                    if (!pressed)
                        return
                    const ms = impulsePlot.xPixelToDataCoord(peakHandle.x + mouse.x)
                    page.peakMsChanged(peakHandle.channel, ms)
                }
            }
        }

        Repeater {
            model: page.targetMode ? [] : page.selectedChannels
            Item {
                anchors.fill: parent
                readonly property int channel: modelData
                DottedMarker {
                    objectName: "defaultPeak" + parent.channel
                    visible: page.peakOf(page.defaultPeaks, parent.channel) > page.unknownPeak
                    x: impulsePlot.xDataToPixelCoord(page.peakOf(page.defaultPeaks, parent.channel))
                }
                DottedMarker {
                    objectName: "correctedPeak" + parent.channel
                    visible: page.peakOf(page.correctedPeaks, parent.channel) > page.unknownPeak && impulseOption.rightChecked
                    x: correctedImpulsePlot.xDataToPixelCoord(page.peakOf(page.correctedPeaks, parent.channel))
                }
            }
        }

        // Frequency markers of the multi-speaker correction.
        Repeater {
            model: page.targetMode && page.veltraSelected ? page.groupIds : []
            FsisoMarker { group: modelData }
        }

        // Support ranges of the multi-speaker correction, one bar per group.
        Column {
            id: supportRanges
            objectName: "supportRanges"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3 * Theme.gutter
            spacing: Theme.gutter / 4
            z: 3
            visible: page.targetMode && page.veltraSelected && page.firstSelectedGroup !== null
                     && page.groupHasInput(page.firstSelectedGroup)
            Repeater {
                model: page.veltraSelected ? page.groupIds.filter(function (g) { return !Session.bcEnabled || g !== Session.bassGroupId }) : []
                SupportRangeBar {
                    view: page
                    plot: magnitudePlot
                    groupId: modelData
                    width: supportRanges.width
                }
            }
        }

        // Labels of the multi-speaker filters, one per speaker.
        LabelsFlicker {
            id: filterLabels
            objectName: "filterLabels"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gutter
            width: labelWidth
            height: Math.min(implicitHeight, parent.height / 2)
            z: 4
            labelsVisible: page.veltraSelected && showFiltersOption.leftChecked && page.displayVmxShowFiltersBox
                           && page.targetMode
        }

        // Zoom, pan and the pointer's read-out over whichever plots are shown.
        PlotGestures {
            objectName: "plotGestures"
            anchors.fill: parent
            plot: page.targetMode ? magnitudePlot : impulsePlot
            onViewMoved: if (!page.targetMode) page.impulseZoomPending = false
            onResetRequested: {
                if (page.targetMode) {
                    magnitudeArea.showWholeRange(magnitudeArea.xAxis)
                    magnitudeArea.showWholeRange(magnitudeArea.yAxis)
                } else {
                    page.resetImpulseResponseZoom()
                }
            }
            onContextRequested: (x, y) => {
                if (page.targetMode)
                    page.openMagnitudeMenu(x, y)
                else
                    page.showContextMenu([{ "text": page.dt(qsTr("Reset zoom")),
                                            "action": function () { page.resetImpulseResponseZoom() } }],
                                         page.mapFromItem(plotArea, x, y))
            }
        }

        StandardText {
            id: cursorText
            objectName: "cursorText"
            visible: !page.targetMode && cursorCoordinatesOption.checked && text !== ""
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gutter
            text: page.cursorText
        }

    }

    // The pointer's place in the impulse plot.
    readonly property point impulsePointer: impulsePlot.hoverSurface && impulsePlot.hoverSurface.containsMouse
        ? Qt.point(impulsePlot.xPixelToDataCoord(impulsePlot.hoverSurface.mouseX),
                   impulsePlot.yPixelToDataCoord(impulsePlot.hoverSurface.mouseY))
        : Qt.point(NaN, NaN)
    readonly property string cursorText: {
        if (!isFinite(impulsePointer.x))
            return ""
        if (selectedChannels.length === 1) {
            const s = Session.speakerIndexForChannel(selectedChannels[0])
            const line = s >= 0 ? impulsePlot.getGraphLine("channel" + s) : null
            const level = line ? line.getY(impulsePointer.x) : 0
            return dt(qsTr("%1 ms, level %2")).arg(impulsePointer.x.toFixed(1)).arg((isFinite(level) ? level : 0).toFixed(3))
        }
        return dt(qsTr("%1 ms")).arg(impulsePointer.x.toFixed(1))
    }
    // With one channel selected and latency hidden, the corrected response
    // lines up with the measured one at its peak.
    readonly property real impulseShift: {
        if (selectedChannels.length !== 1 || showLatencyOption.checked)
            return 0
        const measured = peakOf(measuredPeaks, selectedChannels[0])
        const corrected = peakOf(correctedPeaks, selectedChannels[0])
        return corrected > unknownPeak && measured > unknownPeak ? measured - corrected : 0
    }

    function selectedCurtainRange(version) {
        let low = Infinity
        let high = -Infinity
        for (let i = 0; i < groupIds.length; ++i) {
            if (!groupSelected(groupIds[i]))
                continue
            const state = groupState(groupIds[i])
            low = Math.min(low, state.left)
            high = Math.max(high, state.right)
        }
        return { "low": low, "high": high, "valid": isFinite(low) && isFinite(high) }
    }
    function shelvesShown() {
        for (let i = 0; i < groupIds.length; ++i)
            if (groupSelected(groupIds[i]) && Session.getTargetDesignMode(groupIds[i]) === TargetDesignMode.Shelves)
                return true
        return false
    }
    function emitShelf(bass, value) {
        for (let i = 0; i < groupIds.length; ++i) {
            const g = groupIds[i]
            if (groupSelected(g) && Session.getTargetDesignMode(g) === TargetDesignMode.Shelves)
                bass ? bassSlider(g, value) : trebleSlider(g, value)
        }
    }
    property var hoveredCrossover: null

    // ---- options
    Column {
        id: optionsColumn
        objectName: "plotOptions"
        anchors.right: parent.right
        anchors.top: modeMenu.bottom
        anchors.margins: Theme.gutter
        width: 22 * Theme.gutter
        spacing: Theme.gutter

        FdOptionsContainer {
            width: parent.width
            headers: true
            visible: page.targetMode
            LabeledDoubleCheckbox {
                id: spectrumOption
                objectName: "spectrumOption"
                width: parent.width
                text: page.dt(qsTr("Spectrum"))
                leftKey: "magnitudePlot/spectrum/measured"
                rightKey: "magnitudePlot/spectrum/corrected"
                leftDefault: true
            }
            LabeledDoubleCheckbox {
                id: spectrumGroupColours
                objectName: "groupColoursOption"
                width: parent.width
                text: page.dt(qsTr("Group Colours"))
                leftKey: "magnitudePlot/groupColours/measured"
                rightKey: "magnitudePlot/groupColours/corrected"
            }
            LabeledDoubleCheckbox {
                id: spreadOption
                objectName: "spreadOption"
                width: parent.width
                text: page.dt(qsTr("Spread"))
                leftKey: "magnitudePlot/spread/measured"
                rightKey: "magnitudePlot/spread/corrected"
            }
        }
        FdOptionsContainer {
            width: parent.width
            visible: page.targetMode
            SingleOption { id: targetOption; objectName: "targetOption"; text: page.dt(qsTr("Target Curve")); key: "magnitudePlot/target"; defaultValue: true }
            SingleOption {
                id: showFiltersOption
                objectName: "showFiltersOption"
                visible: page.veltraSelected && page.displayVmxShowFiltersBox
                text: page.dt(qsTr("Show filters"))
                key: "veltra/showFilters"
                property bool leftChecked: checked
            }
            SingleOption { id: curtainsOption; objectName: "curtainsOption"; text: page.dt(qsTr("Curtains")); key: "magnitudePlot/curtains"; defaultValue: true }
            SingleOption { id: detectedRangeOption; objectName: "detectedRangeOption"; text: page.dt(qsTr("Detected Range")); key: "magnitudePlot/detectedRange"; defaultValue: true }
        }
        FdOptionsContainer {
            width: parent.width
            headers: true
            visible: !page.targetMode
            LabeledDoubleCheckbox {
                id: impulseOption
                objectName: "impulseOption"
                width: parent.width
                text: page.dt(qsTr("Impulse response"))
                leftKey: "impulsePlot/response/measured"
                rightKey: "impulsePlot/response/corrected"
                leftDefault: true
                rightDefault: true
            }
            LabeledDoubleCheckbox {
                id: impulseGroupColours
                objectName: "impulseGroupColoursOption"
                width: parent.width
                text: page.dt(qsTr("Group Colours"))
                leftKey: "impulsePlot/groupColours/measured"
                rightKey: "impulsePlot/groupColours/corrected"
            }
        }
        FdOptionsContainer {
            width: parent.width
            visible: !page.targetMode
            SingleOption {
                id: showLatencyOption
                objectName: "showLatencyOption"
                text: page.dt(qsTr("Show latency"))
                key: "impulsePlot/showLatency"
                defaultValue: true
                // While forced on, the stored choice is the user's, not the forced value.
                storing: enabled
                tooltip: enabled ? "" : page.dt(qsTr("Hiding latency is only available for one channel at a time"))
                Component.onCompleted: page.storedShowLatency = checked
            }
            SingleOption { id: separateCurvesOption; objectName: "separateCurvesOption"; text: page.dt(qsTr("Separate curves")); key: "impulsePlot/separateCurves" }
            SingleOption { id: denseGridOption; objectName: "denseGridOption"; text: page.dt(qsTr("Dense grid")); key: "impulsePlot/denseGrid" }
            SingleOption { id: cursorCoordinatesOption; objectName: "cursorCoordinatesOption"; text: page.dt(qsTr("Cursor coordinates")); key: "impulsePlot/cursorCoordinates" }
        }
    }

    // ---- buttons
    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gutter
        // Beside the template's proceed button when that shows.
        anchors.rightMargin: page.proceedButton.visible ? page.width - page.proceedButton.mapToItem(page, 0, 0).x + Theme.gutter
                                                        : Theme.standardMargin
        spacing: Theme.gutter
        height: Math.max(1, childrenRect.height)

        CalculationResultMenu {
            id: resultMenu
            objectName: "resultMenu"
            visible: !page.phaseCorrectionFailed
            enabled: !page.calculating && !page.calculationQueued
            snapshotEnabled: !page.calculating && (page.veltraSelected ? Session.canSaveSnapshot : resultMenu.selectedId === null)
            spaceAbove: 0.4 * page.height
            spaceBelow: Theme.gutter
            onSnapshot: { page.logUser("Snapshot", interactionLog.add); page.makeSnapshot(false) }
            onSelected: id => { page.logUser("Snapshot", interactionLog.click, String(id)); page.selectResult(id) }
            onRename: (id, name) => { page.logUser("Snapshot", interactionLog.update, name); page.renameResult(id, name) }
            onErase: id => { page.logUser("Snapshot", interactionLog.remove, String(id)); page.eraseResult(id) }
            onHoveredIdChanged: {
                const shown = hoveredId === null || sameId(hoveredId, selectedId)
                page.hoverResult(shown ? new Date(0) : hoveredId)
            }
        }

        StandardButton {
            id: retryButton
            objectName: "retryButton"
            visible: page.phaseCorrectionFailed
            text: page.dt(qsTr("Retry phase correction"))
            onClicked: page.retryPhaseCorrection()
        }

        StandardButton {
            id: calculateButton
            objectName: "calculateButton"
            readonly property var impediments: Session.veltraCalcImpediments
            visible: !page.disableMenuButtons
                     && ((!page.upmixOnly && Session.bcEnabled && page.hasBassControlGroup() && !Session.bcCalculated)
                         || (page.veltraSelected && !Session.veltraCalculated && Session.currentVeltraChannel < 0))
            enabled: !page.calculating && !page.calculationQueued && (!page.veltraSelected || impediments.length === 0)
            style: ButtonStyle.Attention
            text: page.dt(qsTr("Calculate"))
            onClicked: page.createFilter()
            HoverHandler { id: calculateHover }
            // Names the device, as the device names itself.
            PlainToolTip {
                objectName: "calculateTooltip"
                visible: calculateHover.hovered && page.impedimentText !== "" && !calculateButton.enabled
                delay: 500
                text: page.impedimentText
            }
        }

        Row {
            id: homeviewButtons
            objectName: "homeviewButtons"
            visible: Session.homeviewModeActive && !calculateButton.visible
            spacing: Theme.gutter
            StandardButton {
                objectName: "applyToSoundscape"
                text: page.dt(qsTr("Apply to current soundscape"))
                enabled: page.readyToProceed
                onClicked: page.proceed()
            }
            StandardButton {
                objectName: "saveAsNewSoundscape"
                text: page.dt(qsTr("Save as new soundscape"))
                enabled: page.readyToProceed && page.canSaveNewSoundscape()
                onClicked: {
                    const id = Account.duplicateSoundscapeForCalibrationQml(Session.calibrationSoundscapeUuid)
                    if (id !== undefined && id !== null && String(id) !== "")
                        page.proceed()
                }
            }
        }
    }

    function hasBassControlGroup() {
        for (let i = 0; i < groupIds.length; ++i)
            if (groupIds[i] !== Session.bassGroupId && Session.isInBassControl(groupIds[i]))
                return true
        return false
    }
    function canSaveNewSoundscape() {
        return Account.activeRoomHasFreeSoundscapeSlot && Account.getCalibrationFilterSlot() >= 0
    }
    // General impediments first, then by group number, one per line.
    readonly property string impedimentText: {
        const list = Array.prototype.slice.call(Session.veltraCalcImpediments || [])
        const rank = function (entry) {
            const number = entry.group === undefined ? undefined : displayNumbers[entry.group]
            return number === undefined ? 0 : number
        }
        list.sort(function (a, b) { return rank(a) - rank(b) })
        return list.map(function (entry) {
            return entry.type === VeltraImpediment.TooManySupports
                    ? dt(qsTr("More supporting speakers assigned than the %1 supports.")).arg(Device.name)
                    : dt(qsTr("Group %1 has no supporting speakers.")).arg(displayNumbers[entry.group] || 0)
        }).join("\n")
    }

    // ---- progress
    readonly property bool overlayShown: loadingSnapshot || Session.currentVeltraChannel >= 0
                                         || [FilterDesignCalculation.Initialise, FilterDesignCalculation.Preprocess,
                                             FilterDesignCalculation.Veltra_Preprocess,
                                             FilterDesignCalculation.BassControlOptimise].indexOf(Session.fdCalculation) >= 0
    readonly property string overlayTitle: {
        if (loadingSnapshot)
            return dt(qsTr("Loading"))
        const calc = Session.fdCalculation
        const channel = Session.currentVeltraChannel
        const input = Device.inputName(channel)
        switch (calc) {
        case FilterDesignCalculation.Preprocess:
        case FilterDesignCalculation.Veltra_Preprocess:
            return dt(qsTr("Preprocessing"))
        case FilterDesignCalculation.Initialise:
            return dt(qsTr("Initialising"))
        case FilterDesignCalculation.Veltra_CreateChannel:
            return dt(qsTr("Sorvel\nCreating channel %1 (%2)")).arg(channel + 1).arg(input)
        case FilterDesignCalculation.Veltra_CalculateChannel:
            return dt(qsTr("Sorvel\nCalculating channel %1 (%2)")).arg(channel + 1).arg(input)
        case FilterDesignCalculation.Veltra_PowerCorrection:
            return dt(qsTr("Sorvel\nPower correcting channel %1 (%2)")).arg(channel + 1).arg(input)
        case FilterDesignCalculation.Veltra_DeleteChannel:
            return dt(qsTr("Sorvel\nRemoving channel %1 (%2)")).arg(channel + 1).arg(input)
        default:
            return ""
        }
    }
    // The bar's texts of the standard steps, here too so that a language
    // switch re-translates them.
    readonly property var standardStepTexts: [dt(qsTr("Preprocessing")),
        dt(qsTr("Designing phase correction filter - full frequency")),
        dt(qsTr("Designing phase correction filter - limited frequency")),
        dt(qsTr("Designing delay and gain")), dt(qsTr("Designing magnitude response filter"))]

    FilterDesignProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.left: plotArea.left
        anchors.right: plotArea.right
        anchors.bottom: plotArea.bottom
        visible: page.calculating && !page.overlayShown
        value: page.progress
        z: 20
    }

    Rectangle {
        id: progressOverlay
        objectName: "progressOverlay"
        anchors.fill: parent
        visible: page.overlayShown
        color: ColourUtils.withAlpha(Theme.application.bg, 0.9)
        z: 50
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

        Column {
            anchors.centerIn: parent
            spacing: 2 * Theme.gutter
            visible: Session.fdCalculation !== FilterDesignCalculation.BassControlOptimise
            StandardText {
                objectName: "overlayTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: page.overlayTitle
                size: Theme.textSize.header
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 10 * Theme.gutter
                height: width
                Spinner { anchors.fill: parent }
                StandardText {
                    objectName: "overlayPercent"
                    anchors.centerIn: parent
                    visible: !page.loadingSnapshot && Session.fdCalculation !== FilterDesignCalculation.Initialise
                    text: Math.round(100 * page.progress) + "%"
                    size: Theme.textSize.subheader
                }
            }
        }

        BassControlProgress {
            id: bcProgress
            groupDisplayNumber: function (group) { return page.displayNumbers[group] || 0 }
            anchors.centerIn: parent
            width: 0.6 * parent.width
            height: 0.55 * parent.height
            visible: Session.fdCalculation === FilterDesignCalculation.BassControlOptimise
        }
    }

    // A box above the list that sets every group's target mode at once.
    Component {
        id: filterLabelComponent
        Rectangle {
            id: label
            property int channel
            property string name
            property Item labels
            readonly property real textWidth: labelText.implicitWidth
            readonly property var look: Theme.views.filterdesign.showfilters.channels
            width: labels ? labels.labelWidth : 0
            height: 2 * Theme.gutter
            radius: Theme.gutter / 4
            color: labels && labels.selectedChannel === channel ? look.selected.bg
                 : labelArea.containsMouse ? look.hovered.bg : look.bg
            StandardText {
                id: labelText
                anchors.centerIn: parent
                text: label.name
                size: Theme.textSize.small
                colour: label.look.text
            }
            MouseArea {
                id: labelArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: label.labels.updateSelected(label.labels.selectedChannel === label.channel ? -1 : label.channel)
                onContainsMouseChanged: label.labels.updateHovered(containsMouse, label.channel)
            }
        }
    }

    component ColumnModeBox: Row {
        id: columnBox
        property int mode
        property string text
        property string tooltip
        spacing: Theme.gutter / 3
        readonly property bool allInMode: {
            page.groupsVersion
            const groups = page.groupIds.filter(function (g) { return g !== Session.bassGroupId || !Session.bcEnabled })
            return groups.length > 0 && groups.every(function (g) { return Session.getTargetDesignMode(g) === columnBox.mode })
        }
        Checkbox {
            anchors.verticalCenter: parent.verticalCenter
            checked: columnBox.allInMode
            function handleClick(newChecked) {
                const other = columnBox.mode === TargetDesignMode.Shelves ? TargetDesignMode.Controlpoints : TargetDesignMode.Shelves
                page.setGroupTargetDesignMode(Session.allGroupsId, newChecked ? columnBox.mode : other)
                page.logUser(columnBox.text, newChecked ? interactionLog.check : interactionLog.uncheck)
            }
            ToolTip.visible: containsMouse
            ToolTip.delay: 500
            ToolTip.text: columnBox.tooltip
        }
        StandardText {
            anchors.verticalCenter: parent.verticalCenter
            text: columnBox.text
            size: Theme.textSize.small
        }
    }

    // ---- inline widgets
    component DottedMarker: Column {
        height: magnitudePlot.height
        width: 2
        spacing: 3
        Repeater {
            model: Math.ceil(magnitudePlot.height / 6)
            Rectangle { width: 2; height: 3; color: Theme.views.filterdesign.plot.mutedLine }
        }
    }

    component SingleOption: Item {
        id: option
        property string text
        property string key
        property bool defaultValue: false
        property bool checked: false
        property bool storing: true
        property string tooltip: ""
        width: parent ? parent.width : 0
        height: 2.4 * Theme.gutter
        Component.onCompleted: {
            const value = Session.getSetting(key, defaultValue)
            checked = value === true || value === "true"
        }
        Checkbox {
            id: box
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            enabled: option.enabled
            checked: option.checked
            function handleClick(newChecked) {
                option.checked = newChecked
                if (option.storing)
                    Session.setSetting(option.key, newChecked)
            }
        }
        StandardText {
            anchors.left: box.right
            anchors.leftMargin: Theme.gutter
            anchors.verticalCenter: parent.verticalCenter
            text: option.text
            size: Theme.textSize.small
            colour: option.enabled ? Theme.application.text : Theme.views.filterdesign.plot.mutedText
        }
        HoverHandler { id: optionHover }
        ToolTip.visible: optionHover.hovered && option.tooltip !== ""
        ToolTip.text: option.tooltip
    }

    component Curtains: Item {
        id: curtains
        property int group
        objectName: "curtains" + group
        readonly property var state: { page.groupsVersion; return page.groupState(group) }
        readonly property bool bassMember: { page.groupsVersion
            return Session.bcEnabled && Session.isInBassControl(group) && group !== Session.bassGroupId }
        anchors.fill: parent
        visible: curtainsOption.checked
                 && (page.groupSelected(group) || (group === Session.bassGroupId && page.bassControlPlotShown))

        function dragLeft(f) {
            const value = Rules.clampLeftCurtain(f, state.right, Session.minLowCurtain, Session.transitionMultDouble)
            page.setLeftCurtain(group, value)
            page.leftCurtainUpdated(group, value)
        }
        function dragRight(f) {
            const value = Rules.clampRightCurtain(f, state.left, page.maxCorrectionFrequency, Session.transitionMultDouble)
            page.setRightCurtain(group, value)
            page.rightCurtainUpdated(group, value)
        }

        CurtainEdge {
            objectName: "leftCurtain" + curtains.group
            visible: !page.veltraSelected && !curtains.bassMember
            frequency: curtains.state.left
            transitionEnd: frequency * Session.transitionMult
            onDragged: f => curtains.dragLeft(f)
        }
        CurtainEdge {
            objectName: "rightCurtain" + curtains.group
            visible: page.groupSelected(curtains.group) && (!page.veltraSelected || page.groupHasInput(curtains.group))
            frequency: curtains.state.right
            transitionEnd: frequency / Session.transitionMult
            labelRight: false
            onDragged: f => curtains.dragRight(f)
        }
    }

    function groupHasInput(group) {
        for (let c = 0; c < channelCount(); ++c)
            if (Session.groupForChannel(c) === group && Session.inputIndexForChannel(c) >= 0)
                return true
        return false
    }

    component CurtainEdge: Item {
        id: edge
        signal dragged(real frequency)
        property real frequency: 20
        // The label sits to the right of the curtain (lower curtain) or to its left.
        property bool labelRight: true
        property real transitionEnd: frequency
        readonly property real pixel: magnitudePlot.xDataToPixelCoord(frequency)
        x: pixel - width / 2
        width: 1.2 * Theme.gutter
        height: magnitudePlot.height

        Rectangle {
            objectName: "transitionShade"
            visible: edgeArea.containsMouse || edgeArea.pressed
            readonly property real other: magnitudePlot.xDataToPixelCoord(edge.transitionEnd)
            x: Math.min(edge.pixel, other) - edge.x
            width: Math.abs(other - edge.pixel)
            height: parent.height
            color: ColourUtils.withAlpha(Theme.views.filterdesign.highlight, 0.2)
        }
        CurtainBar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 0.5 * Theme.gutter
            height: parent.height
            skewRate: 1.6
            colour: Theme.views.filterdesign.plot.mutedLine
        }
        MouseArea {
            id: edgeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.SizeHorCursor
            preventStealing: true
            onPressed: { page.editing = true; page.logDrag(edge.objectName) }
            onReleased: page.editing = false
            onCanceled: page.editing = false
            onPositionChanged: mouse => {
                if (pressed)
                    edge.dragged(magnitudePlot.xPixelToDataCoord(edge.x + mouse.x))
            }
        }
        FrequencyInputField {
            id: typed
            objectName: "curtainFrequency"
            // On the corrected side of the curtain, clear of the axis labels at the plot's edges.
            x: edge.labelRight ? edge.width / 2 + 0.3 * Theme.gutter : edge.width / 2 - width - 0.3 * Theme.gutter
            horizontalAlignment: edge.labelRight ? Text.AlignLeft : Text.AlignRight
            anchors.bottom: parent.bottom
            width: 7 * Theme.gutter
            font.pixelSize: Theme.textSize.small
            roundToInteger: true
            text: activeFocus ? text : page.frequencyLabel(edge.frequency)
            onFrequencyConfirmed: f => { edge.dragged(f); focus = false }
            onActiveFocusChanged: if (activeFocus) open()
        }
    }

    function frequencyLabel(f) {
        const parts = Rules.frequencyParts(f)
        return parts.number + " " + parts.unit
    }

    // Where a group's control points show and move: a bass-control member's
    // from its crossover / √2 up, the bass group's (while not selected) up to
    // the highest shown crossover × √2; the bass range is the bass group's.
    function controlPointWindow(group) {
        groupsVersion
        if (Session.bcEnabled && group !== Session.bassGroupId && Session.isInBassControl(group))
            return { "low": crossoverOf(group) / Math.SQRT2, "high": Infinity }
        if (Session.bcEnabled && group === Session.bassGroupId && !groupSelected(group))
            return { "low": 0, "high": highestShownCrossover() * Math.SQRT2 }
        return { "low": 0, "high": Infinity }
    }
    // The highest crossover of the selected bass-control groups; 0 without one.
    function highestShownCrossover() {
        let highest = 0
        for (let i = 0; i < groupIds.length; ++i) {
            const g = groupIds[i]
            if (g !== Session.bassGroupId && Session.isInBassControl(g) && groupSelected(g))
                highest = Math.max(highest, crossoverOf(g))
        }
        return highest
    }
    // The bass group's points show beside the crossovers of its members.
    function pointLayerShown(group) {
        groupsVersion
        if (!targetOption.checked || Session.getTargetDesignMode(group) === TargetDesignMode.Shelves)
            return false
        return groupSelected(group) || (Session.bcEnabled && group === Session.bassGroupId && bassControlPlotShown)
    }

    function dragControlPoint(group, index, startF, f, gain) {
        const state = groupState(group)
        const points = state.points
        const window = controlPointWindow(group)
        const limited = Rules.clampControlPoint(f, gain, startF,
                                                index > 0 ? points[index - 1].x : undefined,
                                                index + 1 < points.length ? points[index + 1].x : undefined,
                                                state.left, state.right, Session.transitionMultHalf,
                                                { "left": Math.max(magnitudeArea.left, window.low),
                                                  "right": Math.min(magnitudeArea.right, window.high),
                                                  "bottom": magnitudeArea.bottom, "top": magnitudeArea.top })
        moveBreakpoint(group, index, limited)
    }

    component ShelfHandle: Item {
        id: shelf
        signal moved(real value)
        property string label
        property real value: 0
        property real minimum: -10
        property real maximum: 10
        property bool pointLeft: false
        property real dragStart: 0
        property real shown: value
        objectName: "shelf"
        width: 9 * Theme.gutter
        height: 3 * Theme.gutter
        y: magnitudePlot.yDataToPixelCoord(shown) - height / 2
        Accessible.role: Accessible.Slider
        Accessible.name: label
        activeFocusOnTab: true
        onValueChanged: shown = value

        function step(delta) {
            const next = Rules.clamp(Math.round((shown + delta) * 2) / 2, minimum, maximum)
            shown = next
            moved(next)
        }
        Keys.onUpPressed: step(0.5)
        Keys.onDownPressed: step(-0.5)

        FdHandle {
            anchors.fill: parent
            pointLeft: shelf.pointLeft
            colour: Theme.views.filterdesign.shelves.handle.colour
        }
        StandardText {
            objectName: "shelfLabel"
            anchors.centerIn: parent
            text: Rules.shelfLabel(shelf.shown)
            size: Theme.views.filterdesign.shelves.handle.text.size
            colour: Theme.contrastingColourFor(Theme.views.filterdesign.shelves.handle.colour)
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: { shelf.dragStart = shelf.shown; page.editing = true; shelf.forceActiveFocus() }
            onPositionChanged: mouse => {
                if (!pressed)
                    return
                const p = mapToItem(magnitudePlot, mouse.x, mouse.y)
                shelf.shown = Rules.clamp(magnitudePlot.yPixelToDataCoord(p.y), shelf.minimum, shelf.maximum)
                shelf.moved(shelf.shown)
            }
            onReleased: {
                shelf.shown = Rules.clamp(Rules.snapShelf(shelf.shown, shelf.dragStart), shelf.minimum, shelf.maximum)
                shelf.moved(shelf.shown)
                page.editing = false
            }
            onCanceled: page.editing = false
        }
    }

    component FsisoMarker: Item {
        id: marker
        property int group
        objectName: "fsiso" + group
        visible: page.groupHasInput(group)
        readonly property real frequency: {
            const value = Number(Session.getVeltraSetting(VeltraParameter.FSiso, group, group))
            return value > 0 ? value : 1
        }
        x: magnitudePlot.xDataToPixelCoord(frequency) - width / 2
        width: Theme.gutter
        height: magnitudePlot.height
        DottedMarker { anchors.horizontalCenter: parent.horizontalCenter }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.SizeHorCursor
            onPressed: page.editing = true
            onReleased: page.editing = false
            onPositionChanged: mouse => {
                if (pressed)
                    page.fsisoSliderChanged(marker.group, magnitudePlot.xPixelToDataCoord(marker.x + mouse.x))
            }
        }
        FrequencyInputField {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 6 * Theme.gutter
            roundToInteger: true
            font.pixelSize: Theme.textSize.small
            text: activeFocus ? text : Math.round(marker.frequency) + " Hz"
            onFrequencyConfirmed: f => { page.fsisoSliderChanged(marker.group, f); focus = false }
            onActiveFocusChanged: if (activeFocus) open()
        }
    }
}
