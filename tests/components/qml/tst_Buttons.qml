import QtQuick
import QtTest
import BrightTheme 1.0
import TamselTest 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"

// Buttons and glyphs as the user meets them.
Item {
    TestMainWindow {
        id: testWindow

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component {
        id: standardButton
        StandardButton {
            x: 100
            y: 100
            text: "Measure"
            pulse: false
        }
    }
    Component {
        id: proceedButton
        ProceedButton {
            x: 100
            y: 300
            pulse: false
        }
    }
    Component {
        id: glyph
        Glyph {
            x: 500
            y: 100
            icon: "qrc:/assets/img/checkmark.svg"
        }
    }
    Component {
        id: holdGlyph
        HoldGlyph {
            x: 600
            y: 100
            icon: "qrc:/assets/img/navigate-forward-arrow.svg"
        }
    }
    Component {
        id: scrolled
        Item {
            property alias layout: layout
            property alias forward: forward
            property alias back: back
            LinearLayout {
                id: layout
                y: 500
                width: 200
                height: 40
                horizontal: true
                Repeater {
                    model: 10
                    Rectangle { width: 60; height: 40; color: index % 2 ? "grey" : "silver" }
                }
            }
            HorizontalScrollButton {
                id: forward
                x: 220
                y: 500
                viewport: layout
                hiddenOptions: 2
            }
            HorizontalScrollButton {
                id: back
                x: 300
                y: 500
                viewport: layout
                forward: false
            }
        }
    }

    SignalSpy {
        id: clicks
        signalName: "clicked"
    }
    SignalSpy {
        id: holds
        signalName: "held"
    }
    SignalSpy {
        id: fastClicks
        signalName: "fastClicked"
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function initTestCase() {
            BrightTheme.setTheme()
        }

        function cleanup() {
            clicks.clear()
            holds.clear()
            fastClicks.clear()
            mouseMove(stage, 1, 1)
        }

        function test_clickEmitsOnce() {
            var b = createTemporaryObject(standardButton, stage)
            clicks.target = b
            mouseClick(b)
            compare(clicks.count, 1)
        }

        function test_disabledButtonTakesNoClickAndLooksDisabled() {
            var b = createTemporaryObject(standardButton, stage, { enabled: false })
            clicks.target = b
            mouseClick(b)
            compare(clicks.count, 0)
            compare(b.derivedStyle, Theme.components.button.disabled)
        }

        function test_styles_data() {
            return [
                { tag: "standard", style: ButtonStyle.Standard, family: Theme.components.button },
                { tag: "attention", style: ButtonStyle.Attention, family: Theme.components.button.attention },
                { tag: "danger", style: ButtonStyle.Danger, family: Theme.components.button.alert }
            ]
        }
        function test_styles(data) {
            var b = createTemporaryObject(standardButton, stage, { style: data.style })
            compare(b.baseStyle, data.family)
            compare(b.bgColour, data.family.bg)
            mouseMove(b, 5, 5)
            tryCompare(b, "derivedStyle", data.family.hovered)
            mousePress(b, 5, 5)
            compare(b.derivedStyle, data.family.pressed)
            mouseRelease(b, 5, 5)
        }

        function test_ghostButtonUsesTheGhostColours() {
            var b = createTemporaryObject(standardButton, stage, { isGhostButton: true })
            var look = Theme.components.button
            compare(b.textColour, look.ghost.text)
            fuzzyCompare(b.bgColour.a, look.ghostBgAlpha, 0.01)
        }

        function test_widthStaysBetweenTheLimits() {
            var b = createTemporaryObject(standardButton, stage, { text: "Go" })
            compare(b.width, Theme.presets.buttonMinWidth)
            b.text = "A very long button text that would never fit on one line of any button at all"
            compare(b.width, Theme.presets.buttonMaxWidth)
            verify(b.height >= Theme.presets.buttonMinHeight)
        }

        function test_pulseEmitsAfterItsDuration_data() {
            return [
                { tag: "shortened", duration: 60 },
                { tag: "real 200 ms", duration: 200 }
            ]
        }
        function test_pulseEmitsAfterItsDuration(data) {
            var b = createTemporaryObject(standardButton, stage, { pulse: true, pulseDurationMs: data.duration })
            clicks.target = b
            var background = findChild(b, "background")
            var shades = []
            var record = function () { shades.push(background.color.toString()) }
            background.colorChanged.connect(record)
            var started = Date.now()
            mouseClick(b)
            compare(clicks.count, 0)
            verify(b.pulsing)
            clicks.wait(data.duration + 1000)
            background.colorChanged.disconnect(record)
            // The background went through shades towards the flash colour and back.
            verify(shades.length >= 3, shades)
            verify(shades.some(function (c) { return !Qt.colorEqual(c, b.bgColour) }))
            verify(Date.now() - started >= data.duration)
            compare(clicks.count, 1)
            verify(!b.pulsing)
            compare(background.color, b.bgColour)
            // A second click during a pulse does not emit twice.
            mouseClick(b)
            mouseClick(b)
            clicks.wait(data.duration + 1000)
            wait(30)
            compare(clicks.count, 2)
        }

        function test_proceedButton() {
            var p = createTemporaryObject(proceedButton, stage)
            clicks.target = p
            compare(p.text, "Proceed")
            compare(p.height, Theme.presets.buttonMinHeight)
            verify(p.width > p.arrowWidth + p.textPadding)
            mouseClick(p)
            compare(clicks.count, 1)
            p.clickable = false
            compare(p.style, Theme.components.navButton.disabled)
            mouseClick(p)
            compare(clicks.count, 1)
            p.clickable = true
            p.alert = true
            mouseMove(p, 10, p.height / 2)
            tryCompare(p, "style", Theme.components.navButton.alert.hovered)
        }

        function test_proceedButtonPulses() {
            var p = createTemporaryObject(proceedButton, stage, { pulse: true, pulseDurationMs: 50 })
            clicks.target = p
            mouseClick(p)
            compare(clicks.count, 0)
            clicks.wait(1000)
            compare(clicks.count, 1)
        }

        function test_glyph() {
            var g = createTemporaryObject(glyph, stage)
            clicks.target = g
            compare(g.width, Math.round(Theme.standardMargin))
            compare(g.height, g.width)
            mouseMove(g, g.width / 2, g.height / 2)
            tryCompare(g, "derivedStyle", Theme.components.glyph.hovered)
            mouseClick(g)
            compare(clicks.count, 1)
            g.enabled = false
            mouseClick(g)
            compare(clicks.count, 1)
        }

        function test_holdGlyphIntensity_data() {
            return [
                { tag: "start", held: 0, expected: 1 },
                { tag: "half way", held: 1500, expected: 2 },
                { tag: "at the maximum", held: 3000, expected: 5 },
                { tag: "past the maximum", held: 9000, expected: 5 }
            ]
        }
        function test_holdGlyphIntensity(data) {
            var g = createTemporaryObject(holdGlyph, stage)
            fuzzyCompare(g.intensityAfter(data.held), data.expected, 1e-9)
        }

        // Held with a shortened ramp: ticks report rising intensity up to the maximum.
        function test_holdGlyphRepeatsWhileHeld() {
            var g = createTemporaryObject(holdGlyph, stage, { msToMaxIntensity: 200 })
            holds.target = g
            fastClicks.target = g
            mousePress(g)
            tryVerify(function () { return holds.count >= 3 })
            var first = holds.signalArguments[0]
            verify(first[0] > 0 && first[1] > 0)
            wait(300)
            mouseRelease(g)
            var count = holds.count
            var last = holds.signalArguments[count - 1]
            verify(last[1] >= 200)
            compare(last[2], 5)
            compare(fastClicks.count, 0)
            wait(60)
            compare(holds.count, count)
        }

        // The real timing: 20 ms ticks, intensity 2 after 1.5 s.
        function test_holdGlyphAtTheRealValues() {
            var g = createTemporaryObject(holdGlyph, stage)
            holds.target = g
            mousePress(g)
            tryVerify(function () {
                return holds.count > 0 && holds.signalArguments[holds.count - 1][1] >= 1500
            }, 3000)
            mouseRelease(g)
            var last = holds.signalArguments[holds.count - 1]
            verify(last[2] >= 2 && last[2] < 2.5, "intensity " + last[2] + " after " + last[1])
            // About one tick per 20 ms.
            verify(holds.count > 1500 / 20 / 2)
        }

        function test_fastClickWithin300Ms() {
            var g = createTemporaryObject(holdGlyph, stage)
            fastClicks.target = g
            mouseClick(g)
            compare(fastClicks.count, 1)
            verify(fastClicks.signalArguments[0][0] < 300)
        }

        function test_horizontalScrollButtons() {
            var holder = createTemporaryObject(scrolled, stage)
            var layout = holder.layout
            tryCompare(layout, "rightScrollSpace", 400)
            verify(holder.forward.visible)
            verify(!holder.back.visible)
            compare(holder.forward.dotCount, 2)
            mouseClick(holder.forward)
            compare(layout.leftScrollSpace, 200)
            verify(holder.back.visible)
            mouseClick(holder.back)
            compare(layout.leftScrollSpace, 0)
            mousePress(holder.forward)
            tryVerify(function () { return layout.leftScrollSpace > 20 })
            mouseRelease(holder.forward)
        }
    }
}
