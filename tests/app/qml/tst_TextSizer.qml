import QtQuick
import QtTest
import "qrc:/qml/components"

// Fitting a row of texts into a width: relations between line counts and
// widths with an installed font, never pixel values.
Item {
    id: root
    width: 1600
    height: 400

    Component {
        id: textComponent
        Text {
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: "DejaVu Sans"
            font.pixelSize: 20
        }
    }

    Component {
        id: sizerComponent
        TextSizer {}
    }

    SignalSpy {
        id: completed
        signalName: "resizeCompleted"
    }

    TestCase {
        name: "TextSizer"
        when: windowShown

        property var sizer: null
        property var items: []

        function make(strings, space, maxLines, extra) {
            const row = createTemporaryObject(rowComponent, root)
            items = strings.map(function (s) {
                return textComponent.createObject(row, Object.assign({text: s}, extra || {}))
            })
            sizer = createTemporaryObject(sizerComponent, root,
                                          {texts: items, availableSpace: space, minSpacing: 10,
                                           maxLines: maxLines})
            completed.target = sizer
            completed.clear()
        }

        Component {
            id: rowComponent
            Row { spacing: 10 }
        }

        function resize() {
            const before = completed.count
            sizer.triggerResize()
            tryVerify(function () { return completed.count > before }, 10000)
            verify(!sizer.working)
        }

        function totalWidth() {
            return items.reduce(function (sum, t) { return sum + t.width }, 0)
                   + sizer.minSpacing * (items.length - 1)
        }

        // The narrowest width on one line: the widest word.
        function widestWord(item) {
            const probe = textComponent.createObject(root, {text: "", wrapMode: Text.NoWrap})
            let widest = 0
            for (const word of item.text.split(" ")) {
                probe.text = word
                widest = Math.max(widest, probe.implicitWidth)
            }
            probe.destroy()
            return widest
        }

        function oneLineWidths(strings) {
            const probe = textComponent.createObject(root, {wrapMode: Text.NoWrap})
            const widths = strings.map(function (s) { probe.text = s; return probe.implicitWidth })
            probe.destroy()
            return widths
        }

        function test_fitting_data() {
            const titles = ["Device selection", "Recording device and its calibration",
                            "Volume calibration", "Filter design and export of the result"]
            return [
                {tag: "fits on one line", strings: titles, spaceFactor: 1.2, maxLines: 2},
                {tag: "two lines at most", strings: titles, spaceFactor: 0.75, maxLines: 2},
                {tag: "no limit, narrow", strings: titles, spaceFactor: 0.4, maxLines: 0},
                {tag: "too narrow even at the limit", strings: titles, spaceFactor: 0.2, maxLines: 2}
            ]
        }

        function test_fitting(data) {
            const natural = oneLineWidths(data.strings)
            const naturalSum = natural.reduce(function (a, b) { return a + b }, 0)
            const space = data.spaceFactor * naturalSum
            make(data.strings, space, data.maxLines)
            resize()
            compare(completed.count, 1)
            const fitsAtOnce = naturalSum + 10 * (items.length - 1) <= space
            for (let i = 0; i < items.length; ++i) {
                const t = items[i]
                // Never narrower than the widest word: nothing is broken inside a word.
                verify(t.width >= widestWord(t) - 0.5, t.text + " " + t.width)
                if (data.maxLines > 0)
                    verify(t.lineCount <= data.maxLines, t.text + " has " + t.lineCount + " lines")
                if (fitsAtOnce) {
                    compare(t.lineCount, 1, t.text)
                    verify(t.width >= natural[i], t.text)
                }
            }
            if (!fitsAtOnce)
                verify(items.some(function (t) { return t.lineCount > 1 }))
            if (data.spaceFactor < 1 && data.spaceFactor > 0.3)
                verify(totalWidth() <= space, totalWidth() + " > " + space)
            if (data.maxLines === 0 && data.spaceFactor < 0.5)
                verify(items.some(function (t) { return t.lineCount > 2 }))
            if (data.spaceFactor <= 0.2) {
                // Nothing fits: every text that can wrap uses the allowed lines.
                verify(totalWidth() > space)
                for (const t of items)
                    compare(t.lineCount, 2, t.text)
            }
        }

        function test_biggestGainWrapsFirst() {
            const strings = ["Go", "A rather long title of several words", "Short one"]
            const natural = oneLineWidths(strings)
            const sum = natural.reduce(function (a, b) { return a + b }, 0)
            // Room for all but half of the long title.
            make(strings, sum + 20 - 0.4 * natural[1], 2)
            resize()
            compare(items[0].lineCount, 1)
            compare(items[1].lineCount, 2)
            compare(items[2].lineCount, 1)
            verify(totalWidth() <= sizer.availableSpace)
        }

        function test_overWideWordStopsNarrowing() {
            make(["Kalibrierungsvorgangsabschnitt", "Ok"], 40, 0)
            resize()
            const entry = sizer.entryFor(20, "Kalibrierungsvorgangsabschnitt", false)
            verify(entry.fixpointFound)
            compare(entry.widths.length, 1)
            compare(items[0].lineCount, 1)
            verify(items[0].width >= items[0].implicitWidth - 0.5)
        }

        function test_textLimitBelowMaxLines() {
            // The text's own limit of one line wins over the sizer's two.
            make(["Recording device and its calibration", "Measurement"], 100, 2,
                 {maximumLineCount: 1, elide: Text.ElideRight})
            resize()
            compare(sizer.entryFor(20, "Recording device and its calibration", false).widths.length, 1)
            compare(items[0].lineCount, 1)
        }

        function test_cachedResizeMeasuresNothing() {
            make(["Volume calibration", "Measurement", "Filter export"], 300, 2)
            resize()
            const steps = sizer.measuringSteps
            verify(steps > 0)
            const widths = items.map(function (t) { return t.width })
            resize()
            compare(sizer.measuringSteps, steps)
            compare(items.map(function (t) { return t.width }), widths)
            // A new title is measured, the others come from the cache.
            items[1].text = "Measurement of positions"
            resize()
            verify(sizer.measuringSteps > steps)
            verify(sizer.entryFor(20, "Measurement of positions", false) !== null)
        }

        function test_requestWhileWorkingRunsOnceMoreWithCurrentTexts() {
            make(["Recording device and its calibration", "Volume calibration"], 200, 2)
            sizer.triggerResize()
            tryVerify(function () { return sizer.working }, 2000)
            items[0].text = "Filter design and export of the result"
            sizer.triggerResize()
            verify(sizer.queued)
            tryVerify(function () { return completed.count > 0 }, 10000)
            wait(100)
            compare(completed.count, 1)
            verify(sizer.entryFor(20, "Filter design and export of the result", false) !== null)
            verify(items[0].lineCount <= 2)
        }
    }
}
