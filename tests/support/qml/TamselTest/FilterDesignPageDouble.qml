import QtQuick
import CustomPlot 1.0

// The filter-design page as its controller reaches it by name: every function
// call and property write is kept in `calls` ({name, args}; a write as
// "set:" + name with the value), and tests emit the page signals themselves.
Item {
    id: page

    property var calls: []
    property bool recording: true

    function note(name, args) {
        if (!recording)
            return
        var list = calls
        list.push({"name": name, "args": Array.prototype.slice.call(args)})
        calls = list
    }
    function callNames() {
        return calls.map(function (c) { return c.name })
    }
    function clearCalls() {
        calls = []
    }

    // Written by the controller.
    property bool disableMenuButtons: false
    property bool calculationQueued: false
    property bool phaseCorrectionFailed: false
    property bool showPreviousResult: false
    property bool loadingSnapshot: false
    property var selectedResult
    property double maxFrequency: 0
    property double maxCorrectionFrequency: 0
    property bool displayVmxShowFiltersBox: false
    property int bestAvailableBcType: -1
    // Read by the controller; its change signal is a page signal.
    property bool editing: false
    // What `breakpoints` (by group) and `isSelected` (channels) answer; set by tests.
    property var pagePoints: ({})
    property var selectedChannels: []

    onDisableMenuButtonsChanged: note("set:disableMenuButtons", [disableMenuButtons])
    onCalculationQueuedChanged: note("set:calculationQueued", [calculationQueued])
    onPhaseCorrectionFailedChanged: note("set:phaseCorrectionFailed", [phaseCorrectionFailed])
    onShowPreviousResultChanged: note("set:showPreviousResult", [showPreviousResult])
    onLoadingSnapshotChanged: note("set:loadingSnapshot", [loadingSnapshot])
    onSelectedResultChanged: note("set:selectedResult", [selectedResult])
    onMaxFrequencyChanged: note("set:maxFrequency", [maxFrequency])
    onMaxCorrectionFrequencyChanged: note("set:maxCorrectionFrequency", [maxCorrectionFrequency])
    onDisplayVmxShowFiltersBoxChanged: note("set:displayVmxShowFiltersBox", [displayVmxShowFiltersBox])
    onBestAvailableBcTypeChanged: note("set:bestAvailableBcType", [bestAvailableBcType])

    signal bassSlider(int group, double value)
    signal trebleSlider(int group, double value)
    signal resetShelves(int group)
    signal leftCurtainUpdated(int group, double left)
    signal rightCurtainUpdated(int group, double right)
    signal peakMsChanged(int speaker, double ms)
    signal peakSampleChanged(int speaker, int sampleDelta)
    signal resetPeak(int speaker)
    signal retryPhaseCorrection()
    signal proceed()
    signal targetUpdated(int group)
    signal leaveGroup(int channelNum)
    signal moveToGroup(int channelNum, int groupNum)
    signal selectResult(date timestamp)
    signal hoverResult(date timestamp)
    signal renameResult(date timestamp, string name)
    signal eraseResult(date timestamp)
    signal makeSnapshot(bool bcAutosave)
    signal loadTargetCurve(int group, string file)
    signal saveTargetCurve(int group, string file)
    signal resetCurtains(int group)
    signal delayGainEnabled(bool enabled)
    signal selectionChanged()
    signal loadDefaultTargetCurve(int group)
    signal convertShelvesToPoints(int group)
    signal addBassControlGroup(int channelId)
    signal leaveBassControl(int channelId)
    signal menuOptionSelected(int bmType)
    signal changeGroupCrossoverFreq(int groupId, double frequency)
    signal setGroupTargetDesignMode(int groupId, int mode)
    signal changeJoinCentreToLR(bool join)
    signal moveGroupToGroup(int groupId, int targetGroupId)
    signal createFilter()
    signal fsisoSliderChanged(int group, double freq)
    signal speakerSupportFreqChanged(int spportRngType, int mainGpId, int gpId, double newFreq)

    function initMenu() { note("initMenu", arguments) }
    function initGui() { note("initGui", arguments) }
    function clearGui() { note("clearGui", arguments) }
    function updateGroups() { note("updateGroups", arguments) }
    function deactivated() { note("deactivated", arguments) }
    function updateProgress(fraction) { note("updateProgress", arguments) }
    function attachPresenter(presenter) { note("attachPresenter", arguments) }
    function detachPresenter() { note("detachPresenter", arguments) }
    function setSaveTargetFolder(folder) { note("setSaveTargetFolder", arguments) }
    function setMenuSelectionIndex(index) { note("setMenuSelectionIndex", arguments) }
    function clearTarget(group) { note("clearTarget", arguments) }
    function clearBreakpoints(group) { note("clearBreakpoints", arguments) }
    // Like the real page, every added point reports the target as edited.
    function addBreakpoint(group, index, point) {
        note("addBreakpoint", arguments)
        targetUpdated(group)
    }
    function setBreakpointsEnabled(group, first, last) { note("setBreakpointsEnabled", arguments) }
    function breakpoints(group) {
        note("breakpoints", arguments)
        return (pagePoints[group] || []).map(function (p) { return Qt.point(p[0], p[1]) })
    }
    function isSelected(channel) {
        note("isSelected", arguments)
        return selectedChannels.indexOf(channel) >= 0
    }
    function setLeftCurtain(group, frequency) { note("setLeftCurtain", arguments) }
    function setRightCurtain(group, frequency) { note("setRightCurtain", arguments) }
    function setRecommendCurtainFreq(group, left, right) { note("setRecommendCurtainFreq", arguments) }
    function setGroupCrossover(group, frequency) { note("setGroupCrossover", arguments) }
    function bassShelfChanged() { note("bassShelfChanged", arguments) }
    function trebleShelfChanged() { note("trebleShelfChanged", arguments) }
    function setImpulsePeakTime(channel, corrected, time) { note("setImpulsePeakTime", arguments) }
    function setDefaultImpulsePeakTime(channel, time) { note("setDefaultImpulsePeakTime", arguments) }
    function clearImpulsePeaks(corrected) { note("clearImpulsePeaks", arguments) }
    function clearImpulsePeak(channel, corrected) { note("clearImpulsePeak", arguments) }
    function setImpulseMax(channel, corrected, level) { note("setImpulseMax", arguments) }
    function resetImpulseResponseZoom() { note("resetImpulseResponseZoom", arguments) }
    function clearVeltraFilterLabels() { note("clearVeltraFilterLabels", arguments) }
    function setChannelData(names) { note("setChannelData", arguments) }
    function clearSnapshots() { note("clearSnapshots", arguments) }
    function addCalculationTimestamp(time, name, isDefault, selected, bcAutosave) {
        note("addCalculationTimestamp", arguments)
    }
    function setSelectedIdToNull() { note("setSelectedIdToNull", arguments) }

    CustomPlotItem {
        objectName: "magnitudePlot"
        anchors.fill: parent
    }
    CustomPlotItem {
        objectName: "targetPlot"
        anchors.fill: parent
    }
    CustomPlotItem {
        objectName: "impulseResponsePlot"
        anchors.fill: parent
    }
    CustomPlotItem {
        objectName: "correctedImpulseResponsePlot"
        anchors.fill: parent
    }
    // The bass-control progress overlay: its calls are kept as "bc:" + name.
    Item {
        objectName: "bcProgress"
        signal cancel()
        property bool animateBars: false
        property var frequencies: [40, 80, 160]

        onAnimateBarsChanged: page.note("bc:set:animateBars", [animateBars])
        function clear() { page.note("bc:clear", arguments) }
        function setLimits(low, high) { page.note("bc:setLimits", arguments) }
        function addStep(channels, vsBass) { page.note("bc:addStep", arguments) }
        function setInitialValue(bar, bottom, top) { page.note("bc:setInitialValue", arguments) }
        function setCurrentValue(bar, bottom, top) { page.note("bc:setCurrentValue", arguments) }
        function updateProgress(step, fraction) { page.note("bc:updateProgress", arguments) }
        function getFrequencies() { return frequencies }
    }
}
