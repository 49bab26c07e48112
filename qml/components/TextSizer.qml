import QtQuick

// Fits a row of texts into a width by letting some of them wrap. A text's
// layout is only known once it has been laid out, so each text is measured on
// a hidden copy, narrowed one pixel per step until it needs another line or a
// word no longer fits; the widths found are kept per pixel size and string.
Item {
    id: sizer

    // The text items to size.
    property var texts: []
    // The total width the texts share.
    property real availableSpace: 0
    // The gap between neighbouring texts.
    property real minSpacing: 0
    // 0: no limit.
    property int maxLines: 0

    // The widths of `texts` have been set.
    signal resizeCompleted

    // A measurement is running; a request meanwhile is queued.
    property bool working: false
    property bool queued: false
    // Steps that measured something, for those who watch the cost.
    property int measuringSteps: 0

    // pixel size → string → { widths: width needed for k lines at k − 1, fixpointFound }
    property var cache: ({})
    property var copies: []

    // The largest width a copy is given to lay a text out on one line.
    readonly property real unlimitedWidth: 1e7

    function triggerResize() {
        if (working) {
            queued = true
            return
        }
        restartTimer()
    }

    function restartTimer() {
        stepTimer.tick = false
        stepTimer.restart()
    }

    // Runs a step every second expiry of a 10 ms timer.
    Timer {
        id: stepTimer
        property bool tick: false
        interval: 10
        repeat: true
        onTriggered: {
            if (!tick) {
                tick = true
                return
            }
            tick = false
            stop()
            sizer.step()
        }
    }

    // The copies, stacked and clipped away.
    Column {
        id: measuringArea
        width: 0
        height: 0
        clip: true
        Accessible.ignored: true
    }

    Component {
        id: copyComponent
        Text {
            property int prevLines: 0
            property real prevContentWidth: 0
            property bool measuring: false
            property int lineLimit: 0
            property var entry: null
            Accessible.ignored: true
        }
    }

    function lineLimit(text) {
        const own = text.maximumLineCount
        if ((maxLines > own) || (maxLines <= 0 && own > 0))
            return own
        return maxLines
    }

    function entryFor(pixelSize, string, create) {
        let sizes = cache[pixelSize]
        if (!sizes) {
            if (!create)
                return null
            sizes = cache[pixelSize] = {}
        }
        let entry = sizes[string]
        if (!entry && create)
            entry = sizes[string] = {widths: [], fixpointFound: false}
        return entry || null
    }

    function complete(entry, limit) {
        return entry !== null && (entry.fixpointFound || (limit > 0 && entry.widths.length >= limit))
    }

    function hasSizeData(text) {
        return complete(entryFor(text.font.pixelSize, text.text, false), lineLimit(text))
    }

    function copyAt(index) {
        while (copies.length <= index)
            copies.push(copyComponent.createObject(measuringArea))
        return copies[index]
    }

    function prepare(copy, text) {
        copy.text = text.text
        copy.wrapMode = text.wrapMode
        copy.horizontalAlignment = text.horizontalAlignment
        // The whole font, not only its size: family and weight change widths too.
        copy.font = text.font
        copy.measuring = false
    }

    function startMeasurement(copy, limit, initialise) {
        copy.entry = entryFor(copy.font.pixelSize, copy.text, true)
        copy.measuring = true
        const widths = copy.entry.widths
        if (!initialise) {
            copy.prevLines = copy.lineCount
            // At exact edge widths a text may change its line count.
            copy.prevContentWidth = copy.contentWidth + 1
            copy.width = copy.contentWidth - 1
        } else if (widths.length === 0) {
            copy.width = unlimitedWidth
            copy.prevLines = 0
            copy.prevContentWidth = 0
        } else {
            copy.prevLines = widths.length
            copy.prevContentWidth = widths[widths.length - 1]
            copy.width = widths[widths.length - 1] - 1
        }
        copy.lineLimit = limit
    }

    function pad(widths, value, count) {
        while (widths.length < count)
            widths.push(value)
    }

    function step() {
        if (!working) {
            let ready = true
            for (const text of texts)
                ready = ready && hasSizeData(text)
            if (ready) {
                chooseWidths()
                return
            }
            working = true
            ++measuringSteps
            for (let i = 0; i < texts.length; ++i) {
                const copy = copyAt(i)
                prepare(copy, texts[i])
                if (!hasSizeData(texts[i]))
                    startMeasurement(copy, lineLimit(texts[i]), true)
            }
            restartTimer()
            return
        }

        for (let i = 0; i < texts.length; ++i) {
            const copy = copies[i]
            if (!copy.measuring || copy.entry.fixpointFound)
                continue
            const widths = copy.entry.widths
            if (copy.prevLines < copy.lineCount)
                pad(widths, copy.prevContentWidth, copy.prevLines)
            if (copy.width < copy.contentWidth) {
                copy.entry.fixpointFound = true
                pad(widths, copy.contentWidth, copy.lineCount)
            }
            copy.prevLines = copy.lineCount
            copy.prevContentWidth = copy.contentWidth
        }
        if (queued) {
            working = false
            queued = false
            step()
            return
        }
        let more = false
        for (let i = 0; i < texts.length; ++i) {
            const copy = copies[i]
            if (copy.measuring && !complete(copy.entry, copy.lineLimit)) {
                startMeasurement(copy, copy.lineLimit, false)
                more = true
            } else {
                copy.measuring = false
            }
        }
        if (more) {
            ++measuringSteps
            restartTimer()
        } else {
            chooseWidths()
        }
    }

    // The width text t needs for k lines; its widest known when k is beyond the list.
    function widthFor(widths, k) {
        if (widths.length === 0)
            return 0
        return widths[Math.min(k, widths.length) - 1]
    }

    function chooseWidths() {
        const lists = texts.map(function (text) {
            const entry = entryFor(text.font.pixelSize, text.text, false)
            return entry ? entry.widths : []
        })
        const space = availableSpace - minSpacing * (texts.length - 1)
        const sum = function (k) {
            return lists.reduce(function (total, widths) { return total + widthFor(widths, k) }, 0)
        }

        let requiredLines = 0
        let requiredSpace = Number.MAX_VALUE
        while ((requiredLines < maxLines || maxLines <= 0) && requiredSpace > space) {
            const total = sum(requiredLines + 1)
            if (total >= requiredSpace)
                break
            requiredSpace = total
            requiredLines += 1
        }

        const lines = lists.map(function () { return 1 })
        const chosen = lists.map(function (widths) { return widthFor(widths, 1) })
        let totalWidth = sum(1)
        while (totalWidth > space && totalWidth > requiredSpace) {
            let best = -1
            let bestGain = 0
            for (let t = 0; t < lists.length; ++t) {
                if (lines[t] === lists[t].length || lines[t] === requiredLines)
                    continue
                const l = lines[t] + 1
                const s = widthFor(lists[t], l)
                if (s >= chosen[t]) {
                    lines[t] = l
                    if (best < 0)
                        best = t
                } else if (chosen[t] - s > bestGain) {
                    best = t
                    bestGain = chosen[t] - s
                }
            }
            if (best < 0)
                break
            if (bestGain > 0) {
                lines[best] += 1
                chosen[best] = widthFor(lists[best], lines[best])
                totalWidth -= bestGain
            }
        }

        for (let i = 0; i < texts.length; ++i)
            texts[i].width = chosen[i]
        working = false
        resizeCompleted()
    }
}
