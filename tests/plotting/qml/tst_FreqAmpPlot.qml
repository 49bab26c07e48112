import QtQuick
import QtTest
import BrightTheme 1.0
import DarkTheme 1.0
import TamselTest 1.0
import TestSupport 1.0
import Theme 1.0
import "qrc:/common"

// The measurement's level bars: how many fit, where they sit, and how
// samples fill the row and then scroll it.
Item {
    TestMainWindow {
        id: testWindow

        Rectangle {
            id: page
            anchors.fill: parent
            color: Theme.application.bg

            Text {
                id: caption
                x: 4 * Theme.gutter
                y: 4 * Theme.gutter
                text: "Measuring"
                color: Theme.application.text
                font.family: Theme.font.regular
                font.pixelSize: Theme.textSize.subtitle
            }
            FreqAmpPlot {
                id: shown
                x: 4 * Theme.gutter
                y: caption.y + caption.height + 2 * Theme.gutter
                width: 80 * Theme.gutter
                height: 10 * Theme.gutter
            }
        }
    }

    Component {
        id: barsComponent
        FreqAmpPlot {
            height: 100
            waveFormBarWidth: 6
            waveFormBarSpacing: 4
        }
    }

    TestCase {
        name: "FreqAmpPlot"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function bars(properties) {
            var made = createTemporaryObject(barsComponent, page, properties)
            verify(made !== null)
            return made
        }

        function shownLevels(plot) {
            return plot.rectangles.map(function (bar) {
                return bar.visible ? Number(bar.level.toFixed(6)) : null
            })
        }

        function test_layout_data() {
            return [
                { tag: "ten bars with 2 pixels either side", width: 100, count: 10, margin: 2 },
                { tag: "odd room: the left margin rounded down", width: 105, count: 10, margin: 4 },
                { tag: "exactly one bar", width: 6, count: 1, margin: 0 },
                { tag: "narrower than a bar: none", width: 5, count: 0 },
                { tag: "no width", width: 0, count: 0 }
            ]
        }
        function test_layout(data) {
            var plot = bars({ "width": data.width })
            compare(plot.perSampleOffset, 10)
            compare(plot.rectangles.length, data.count)
            for (var i = 0; i < data.count; ++i) {
                compare(plot.rectangles[i].x, data.margin + 10 * i)
                compare(plot.rectangles[i].width, 6)
                compare(plot.rectangles[i].visible, false)
            }
        }

        // Bars follow the width and the spacing; those that stay keep their level.
        function test_relayout() {
            var plot = bars({ "width": 100 })
            plot.addSample(0.3)
            var first = plot.rectangles[0]
            plot.width = 50
            compare(plot.rectangles.length, 5)
            compare(plot.rectangles[0], first)
            compare(first.x, 2)
            compare(first.level, 0.3)
            plot.waveFormBarSpacing = 14
            compare(plot.rectangles.length, 3)
            compare(plot.rectangles[2].x, 2 + 40)
            // Destroyed bars go with the next turn of the event loop.
            tryVerify(function () {
                var kept = 0
                for (var i = 0; i < plot.children.length; ++i)
                    if (plot.children[i].level !== undefined)
                        ++kept
                return kept === 3
            }, 2000, "the bars no longer needed are gone")
        }

        function test_addSample_data() {
            return [
                { tag: "an error dot is replaced by the next level", samples: [0.2, -1, 0.5], expected: [0.2, 0.5, null] },
                { tag: "a full row scrolls left", samples: [0.1, 0.2, 0.3, 0.4], expected: [0.2, 0.3, 0.4] },
                { tag: "an error at the end of a full row", samples: [0.1, 0.2, 0.3, -1], expected: [0.2, 0.3, -1] },
                { tag: "then replaced in place", samples: [0.1, 0.2, 0.3, -1, 0.5], expected: [0.2, 0.3, 0.5] },
                { tag: "errors scroll among errors", samples: [-1, -1, -1, -0.5], expected: [-1, -1, -0.5] },
                { tag: "a level fills the first error", samples: [-1, 0.4], expected: [0.4, null, null] },
                { tag: "errors fill hidden bars", samples: [0.4, -1, -1], expected: [0.4, -1, -1] }
            ]
        }
        function test_addSample(data) {
            var plot = bars({ "width": 26 })
            compare(plot.rectangles.length, 3)
            for (var i = 0; i < data.samples.length; ++i)
                plot.addSample(data.samples[i])
            compare(shownLevels(plot), data.expected)
        }

        function test_barShapes() {
            var plot = bars({ "width": 26 })
            plot.addSample(0.5)
            plot.addSample(-1)
            var bar = plot.rectangles[0]
            compare(bar.height, 50)
            compare(bar.y, 25)
            compare(bar.radius, 3)
            verify(Qt.colorEqual(bar.color, plot.waveFormColor))
            var dot = plot.rectangles[1]
            compare(dot.height, 6)
            compare(dot.y, 47)
            verify(Qt.colorEqual(dot.color, Theme.application.error))
            verify(Qt.colorEqual(plot.color, Qt.rgba(Theme.views.measurement.waveform.bg.r,
                                                     Theme.views.measurement.waveform.bg.g,
                                                     Theme.views.measurement.waveform.bg.b, 0.75)))
        }

        function test_resetData() {
            var plot = bars({ "width": 26 })
            plot.addSample(0.1)
            plot.addSample(0.2)
            plot.resetData()
            compare(shownLevels(plot), [null, null, null])
            plot.addSample(0.7)
            compare(shownLevels(plot), [0.7, null, null])
        }

        function test_picture_data() {
            return [ { tag: "dark", theme: DarkTheme, name: "freqamp" }, { tag: "bright", theme: BrightTheme, name: "freqamp-bright" } ]
        }
        function test_picture(data) {
            data.theme.setTheme()
            shown.resetData()
            var count = shown.rectangles.length
            verify(count > 20)
            // A report without a level last: an error dot.
            for (var i = 0; i < count - 12; ++i)
                shown.addSample(0.15 + 0.7 * Math.abs(Math.sin(i / 5)))
            shown.addSample(-1)
            waitForRendering(page)
            verify(TestSupport.grabToArtefact(testWindow, data.name) !== "")
            // The bars at full size, where the dot shows.
            grabImage(shown).save(TestSupport.artefactFolder() + "/" + data.name + "-bars.png")
            BrightTheme.setTheme()
        }
    }
}
