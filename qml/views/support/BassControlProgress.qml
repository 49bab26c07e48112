import QtQuick
import Session 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// How the bass-control optimisation goes: first the bass range as bars, each
// showing where its level started and where it is now; then the list of the
// groups optimised in each later step.
Item {
    id: view
    objectName: "bcProgress"

    signal cancel

    property bool animateBars: false
    property int currentStep: -1
    property real fractionDone: 0
    // Per step: whether it optimises the bass speakers against the symmetric
    // groups; step 0 is the bass alone.
    property var stepVsBass: [false]
    // Per step after the first: its list elements, each { text }.
    property var stepElements: []
    property real minFrequency: Session.crossoverMin
    property real maxFrequency: 250
    readonly property real minLevel: -30
    readonly property real maxLevel: 15
    // The number a group shows in the channel list; the page hands in its
    // own. Alone, groups count from 1 in channel order, the bass group left
    // out while bass control is on.
    property var groupDisplayNumber: function (group) {
        const seen = []
        for (let channel = 0; channel < Session.numChannels; ++channel) {
            const g = Session.groupForChannel(channel)
            if (seen.indexOf(g) >= 0 || (Session.bcEnabled && g === Session.bassGroupId))
                continue
            seen.push(g)
            if (g === group)
                return seen.length
        }
        return 0
    }

    readonly property real barWidth: Theme.gutter
    readonly property real barGap: Theme.gutter / 4
    readonly property int barCount: Math.max(0, Math.floor((barPlot.width - barGap) / (barWidth + barGap)))
    readonly property real barsOffset: (barPlot.width - barCount * barWidth - Math.max(0, barCount - 1) * barGap) / 2
    readonly property bool showingBars: currentStep <= 0
    readonly property int percent: Math.round(100 * fractionDone)

    // Per bar: { initialBottom, initialTop, currentBottom, currentTop }.
    property var bars: []

    function frequencyAt(x) {
        const span = barPlot.width > 0 ? x / barPlot.width : 0
        return minFrequency * Math.pow(maxFrequency / minFrequency, span)
    }
    function barX(index) {
        return barsOffset + index * (barWidth + barGap)
    }
    function levelToY(level) {
        return barPlot.height * (maxLevel - level) / (maxLevel - minLevel)
    }

    function getFrequencies() {
        const result = []
        for (let i = 0; i < barCount; ++i)
            result.push(frequencyAt(barX(i) + barWidth / 2))
        return result
    }

    function emptyBars(count) {
        const result = []
        for (let i = 0; i < count; ++i)
            result.push({ "initialBottom": 0, "initialTop": 0, "currentBottom": 0, "currentTop": 0 })
        return result
    }

    function setBar(index, fields) {
        if (index < 0 || index >= bars.length)
            return
        const list = bars.slice()
        list[index] = Object.assign({}, list[index], fields)
        bars = list
    }
    function setInitialValue(index, bottom, top) {
        setBar(index, { "initialBottom": bottom, "initialTop": top })
    }
    function setCurrentValue(index, bottom, top) {
        setBar(index, { "currentBottom": bottom, "currentTop": top })
    }

    function clear() {
        animateBars = false
        currentStep = -1
        fractionDone = 0
        bars = emptyBars(barCount)
        stepElements = []
        stepVsBass = [false]
    }

    function setLimits(min, max) {
        minFrequency = min
        maxFrequency = max
    }

    function stepHeading(vsBass) {
        return vsBass ? Translation.dt(qsTr("Step 3 of 3: Optimising bass speakers vs. symmetric groups"))
                      : Translation.dt(qsTr("Step 2 of 3: Optimising symmetric groups"))
    }

    function addStep(speakers, vsBass) {
        const channels = Array.prototype.slice.call(speakers)
        const names = channels.map(function (c) { return Session.getChannelName(c) })
        const group = channels.length > 0 ? Session.groupForChannel(channels[0]) : 0
        const vs = stepVsBass.slice()
        vs.push(!!vsBass)
        stepVsBass = vs
        const elements = stepElements.slice()
        elements.push({ "text": Translation.dt(qsTr("Group %1 (%2)")).arg(groupDisplayNumber(group)).arg(names.join(", ")),
                        "vsBass": !!vsBass })
        stepElements = elements
    }

    function updateProgress(step, fraction) {
        currentStep = step
        fractionDone = fraction
    }

    // The list elements of one kind, with what each shows: a percentage for
    // the running one, a check mark for finished ones.
    function elementsOfKind(vsBass) {
        const result = []
        for (let i = 0; i < stepElements.length; ++i) {
            if (stepElements[i].vsBass !== vsBass)
                continue
            const step = i + 1
            const done = step < currentStep || (step === currentStep && fractionDone >= 1)
            result.push({ "text": stepElements[i].text, "done": done, "running": step === currentStep && !done })
        }
        return result
    }

    onBarCountChanged: {
        const list = bars.slice(0, barCount)
        bars = list.concat(emptyBars(barCount - list.length))
    }

    Column {
        id: content
        anchors.fill: parent
        spacing: Theme.gutter

        Row {
            id: header
            spacing: Theme.gutter
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.showingBars
            height: visible ? 4 * Theme.gutter : 0
            ProgressSpinner {
                objectName: "bcSpinner"
                width: 4 * Theme.gutter
                height: width
                fractionDone: view.fractionDone
            }
            StandardText {
                objectName: "bcPercent"
                anchors.verticalCenter: parent.verticalCenter
                visible: view.currentStep <= 0
                text: view.percent + "%"
                size: Theme.textSize.subheader
            }
            StandardText {
                objectName: "bcTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: Translation.dt(qsTr("Calculating Dazi Zavariv filter"))
                size: Theme.textSize.subheader
            }
        }

        Item {
            id: barPlot
            objectName: "bcBarPlot"
            visible: view.showingBars
            width: parent.width
            height: Math.max(0, parent.height - header.height - cancelButton.height - 2 * Theme.gutter)

            Rectangle {
                // The 0 dB line.
                width: parent.width
                height: 1
                y: view.levelToY(0)
                color: Theme.views.filterdesign.plot.grid
            }

            Repeater {
                model: view.bars.length
                Item {
                    id: barItem
                    objectName: "bcBar" + index
                    readonly property var values: view.bars[index] || ({})
                    readonly property bool initialDrawn: isFinite(values.initialBottom) && isFinite(values.initialTop)
                    readonly property bool currentDrawn: isFinite(values.currentBottom) && isFinite(values.currentTop)
                    x: view.barX(index)
                    width: view.barWidth
                    height: barPlot.height

                    Rectangle {
                        objectName: "initialRange"
                        visible: barItem.initialDrawn
                        width: parent.width
                        y: visible ? view.levelToY(Math.max(barItem.values.initialBottom, barItem.values.initialTop)) : 0
                        height: visible ? Math.max(1, Math.abs(view.levelToY(barItem.values.initialBottom)
                                                               - view.levelToY(barItem.values.initialTop))) : 0
                        radius: width / 4
                        color: Theme.views.filterdesign.progress.bg
                    }
                    Rectangle {
                        objectName: "currentRange"
                        visible: barItem.currentDrawn
                        width: parent.width * 0.6
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: visible ? view.levelToY(Math.max(barItem.values.currentBottom, barItem.values.currentTop)) : 0
                        height: visible ? Math.max(1, Math.abs(view.levelToY(barItem.values.currentBottom)
                                                               - view.levelToY(barItem.values.currentTop))) : 0
                        radius: width / 4
                        color: Theme.views.filterdesign.progress.fg
                        Behavior on y { enabled: view.animateBars; NumberAnimation { duration: 300 } }
                        Behavior on height { enabled: view.animateBars; NumberAnimation { duration: 300 } }
                    }
                }
            }
        }

        Column {
            id: stepList
            objectName: "bcStepList"
            visible: !view.showingBars
            width: parent.width
            spacing: 0.6 * Theme.gutter
            readonly property bool vsBass: view.currentStep > 0 && !!view.stepVsBass[view.currentStep]

            StandardText {
                objectName: "bcStepHeading"
                text: view.stepHeading(stepList.vsBass)
                size: Theme.textSize.subheader
            }
            Repeater {
                model: stepList.visible ? view.elementsOfKind(stepList.vsBass) : []
                Row {
                    spacing: Theme.gutter
                    StandardText {
                        objectName: "bcElementText"
                        text: modelData.text
                    }
                    StandardText {
                        objectName: "bcElementState"
                        visible: modelData.running
                        text: view.percent + "%"
                    }
                    Canvas {
                        objectName: "bcElementDone"
                        visible: modelData.done
                        width: 1.6 * Theme.gutter
                        height: width
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = Theme.application.indication
                            ctx.lineWidth = Math.max(2, width / 8)
                            ctx.beginPath()
                            ctx.moveTo(0.15 * width, 0.55 * height)
                            ctx.lineTo(0.4 * width, 0.8 * height)
                            ctx.lineTo(0.85 * width, 0.25 * height)
                            ctx.stroke()
                        }
                    }
                }
            }
        }

        StandardButton {
            id: cancelButton
            objectName: "bcCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translation.dt(qsTr("Cancel"))
            onClicked: view.cancel()
        }
    }
}
