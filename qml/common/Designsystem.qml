pragma Singleton
import QtQuick
import App 1.0
import ColourSpace 1.0
import ColourUtils 1.0
import Homeview 1.0 as HV
import Session 1.0
import Theme 1.0
import Translation 1.0
import "themesupport"

// Units of the home-view design: sizes are multiples of `rem`, which follows
// the user's zoom.
QtObject {
    id: design

    readonly property int rem: Math.floor(16 * zoom.zoomPercent / 100)
    readonly property real navBarHeight: 3 * rem
    readonly property real headerHeight: 6 * rem
    readonly property real frameWidth: 1

    readonly property QtObject spacingscale: QtObject {
        readonly property real spacing_01: 0.125 * design.rem
        readonly property real spacing_02: 0.25 * design.rem
        readonly property real spacing_03: 0.5 * design.rem
        readonly property real spacing_04: 0.75 * design.rem
        readonly property real spacing_05: 1 * design.rem
        readonly property real spacing_06: 1.5 * design.rem
        readonly property real spacing_07: 2 * design.rem
        readonly property real spacing_08: 2.5 * design.rem
        readonly property real spacing_09: 3 * design.rem
        readonly property real spacing_10: 3.5 * design.rem
        readonly property real spacing_11: 4 * design.rem
        readonly property real spacing_12: 4.5 * design.rem
        readonly property real spacing_13: 5 * design.rem
        readonly property real spacing_14: 5.5 * design.rem
        readonly property real spacing_15: 6 * design.rem
        readonly property real spacing_16: 6.5 * design.rem
        readonly property real spacing_17: 7 * design.rem
        readonly property real spacing_18: 7.5 * design.rem
        readonly property real spacing_19: 8 * design.rem
        readonly property real spacing_20: 8.5 * design.rem
    }

    readonly property QtObject margin: QtObject {
        readonly property real narrow: spacingscale.spacing_05
        readonly property real normal: spacingscale.spacing_06
        readonly property real wide: spacingscale.spacing_07
    }

    readonly property QtObject spacing: QtObject {
        readonly property real tight: spacingscale.spacing_03
        readonly property real normal: spacingscale.spacing_05
        readonly property real wide: spacingscale.spacing_07
    }

    readonly property QtObject pagemargins: QtObject {
        readonly property real narrow: spacingscale.spacing_05
        readonly property real wide: spacingscale.spacing_08
    }

    // Stacking levels.
    readonly property QtObject elevation: QtObject {
        readonly property int navBar: 1
        readonly property int body: 2
        readonly property int header: 2
        readonly property int overlayDialogue: 3
        readonly property int popupMenu: 4
        readonly property int notification: 4
    }

    // The home view's type family is the one the program ships.
    property QtObject font: QtObject {
        property string bold: Translation.dt(qsTr("Open Sans"))
        property string regular: Translation.dt(qsTr("Open Sans"))
    }

    // One colour of the palette, parented to the application's hidden item.
    component ColourHolder: QtObject {
        readonly property string name: objectName
        property color colour: "magenta"
    }

    property Component holderComponent: Component {
        ColourHolder {}
    }

    // A tone scale from black through the midpoint to white.
    property QtObject palette: QtObject {
        id: tones
        readonly property color black: "#000000"
        readonly property color grey: "#666666"
        readonly property color white: "#FFFFFF"
        readonly property color highlight: ColourSpace.build("#0077FF")
        readonly property color error: ColourSpace.build("#FF7777")
        readonly property color defaultUndefinedColour: "magenta"
        readonly property int chromaSteps: 100
        readonly property int totalColours: 2 * chromaSteps + 1
        property color midpoint: "#5E7573"
        property color first: "black"
        property color last: "white"
        property var colours: []
        property bool isInitialised: false

        onFirstChanged: {
            console.info("Designsystem palette first colour changed to", first)
            design.updatePalette()
            announceRebuild()
        }
        onLastChanged: {
            console.info("Designsystem palette last colour changed to", last)
            design.updatePalette()
            announceRebuild()
        }
        onMidpointChanged: {
            console.info("Designsystem midpoint changed to", midpoint)
            design.updatePalette()
            announceRebuild()
        }

        function update() {
            if (!App.hidden)
                return
            var list = colours.slice(0, totalColours)
            for (var surplus = totalColours; surplus < colours.length; ++surplus)
                colours[surplus].destroy()
            for (var i = list.length; i < totalColours; ++i)
                list.push(design.holderComponent.createObject(App.hidden, { objectName: "palette #" + i }))
            for (var j = 0; j <= chromaSteps; ++j) {
                list[j].colour = ColourSpace.build(ColourUtils.interpolate(midpoint, first, j / chromaSteps))
                if (j > 0)
                    list[chromaSteps + j].colour =
                        ColourSpace.build(ColourUtils.interpolate(last, midpoint, j / chromaSteps))
            }
            colours = list
        }

        // Set once a theme has asked for the palette: it is rebuilt under
        // every new hidden item from then on.
        property bool wanted: false

        // The colour holders live in the main window's hidden item; a new
        // window (tests make one per case) needs new ones, and a theme
        // applied while there was none gets its colours now.
        readonly property Connections hiddenWatch: Connections {
            target: App
            function onHiddenChanged() {
                tones.colours = []
                design.gradient.dark.colours = []
                design.gradient.light.colours = []
                tones.isInitialised = false
                if (App.hidden && tones.wanted)
                    tones.initialiseIfNeeded()
            }
        }

        function initialiseIfNeeded() {
            wanted = true
            if (isInitialised)
                return
            design.updatePalette()
            isInitialised = gradient.dark.colours.length === gradient.dark.steps
                            && gradient.light.colours.length === gradient.light.steps
            announceRebuild()
        }

        function announceRebuild() {
            if (colours.length === totalColours)
                design.paletteRebuilt()
        }
    }

    // Every stride-th palette colour from first on, steps of them.
    component ToneGradient: QtObject {
        property QtObject source
        property int first
        property int steps
        property int stride
        property var colours: []
        readonly property var midpoint: colours.length > 0 ? colours[Math.floor(colours.length / 2)] : null
        property bool generating: false

        function update() {
            if (!App.hidden || steps === 0 || stride === 0)
                return
            generating = true
            if (source.colours.length === 0)
                source.update()
            var list = []
            for (var i = 0; i < steps; ++i) {
                var index = first + stride * i
                if (index < 0 || index >= source.colours.length) {
                    console.error("Step", i, ": Index " + index + " out-of-bounds generating colours")
                    return
                }
                list.push(source.colours[index])
            }
            colours = list.slice(0, steps)
            generating = false
        }
    }

    readonly property QtObject gradient: QtObject {
        readonly property ToneGradient dark: ToneGradient { source: tones; first: 8; steps: 12; stride: 8 }
        readonly property ToneGradient light: ToneGradient { source: tones; first: 112; steps: 12; stride: 8 }
    }

    // Text styles in rem; display and headlines, intro and body, and details
    // each take one colour of the set.
    component Typography: QtObject {
        id: set
        property int rem: 16
        property var roles: []
        property color headlineColour: "magenta"
        property color bodyColour: "magenta"
        property color detailColour: "magenta"
        property string regularFamily
        property string boldFamily

        function px(factor) {
            return Math.round(factor * rem)
        }

        property TextStyle display: TextStyle { colour: set.headlineColour; family: set.regularFamily; pixelSize: set.px(3.5) }
        property TextStyle headline_01: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(2.5) }
        property TextStyle headline_02: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(2.0) }
        property TextStyle headline_03: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(1.5) }
        property TextStyle headline_04: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(1.25) }
        property TextStyle headline_05: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(1.0) }
        property TextStyle headline_06: TextStyle { colour: set.headlineColour; family: set.boldFamily; weight: Font.Bold; pixelSize: set.px(0.875) }
        property TextStyle intro_01: TextStyle { colour: set.bodyColour; family: set.regularFamily; pixelSize: set.px(1.5) }
        property TextStyle intro_02: TextStyle { colour: set.bodyColour; family: set.regularFamily; pixelSize: set.px(1.25) }
        property TextStyle bodytext_01: TextStyle { colour: set.bodyColour; family: set.regularFamily; pixelSize: set.px(1.0) }
        property TextStyle bodytext_02: TextStyle { colour: set.bodyColour; family: set.regularFamily; pixelSize: set.px(0.875) }
        property TextStyle detail_01: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(1.25) }
        property TextStyle detail_02: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(1.125) }
        property TextStyle detail_03: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(1.0) }
        property TextStyle detail_04: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(0.875) }
        property TextStyle detail_05: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(0.75) }
        property TextStyle detail_06: TextStyle { colour: set.detailColour; family: set.regularFamily; pixelSize: set.px(0.625) }
        readonly property TextStyle h1: headline_01
        readonly property TextStyle h2: headline_02
        readonly property TextStyle h3: headline_03
        readonly property TextStyle h4: headline_04
        readonly property TextStyle h5: headline_05
        readonly property TextStyle h6: headline_06
        readonly property TextStyle body: bodytext_01
    }

    readonly property QtObject typography: QtObject {
        readonly property Typography dark: Typography {
            rem: design.rem
            roles: [HV.Colour.TamselWhite, HV.Colour.Light84, HV.Colour.TamselWhite]
            regularFamily: design.font.regular
            boldFamily: design.font.bold
        }
        readonly property Typography light: Typography {
            rem: design.rem
            roles: [HV.Colour.Dark76, HV.Colour.Dark44, HV.Colour.Dark60]
            regularFamily: design.font.regular
            boldFamily: design.font.bold
        }
    }

    // The palette and its gradients were built again: colours taken from
    // them before are stale.
    signal paletteRebuilt

    // The palette, then what is built from it.
    function updatePalette() {
        palette.update()
        gradient.dark.update()
        gradient.light.update()
        var sets = [typography.dark, typography.light]
        for (var i = 0; i < sets.length; ++i) {
            sets[i].headlineColour = colour(sets[i].roles[0])
            sets[i].bodyColour = colour(sets[i].roles[1])
            sets[i].detailColour = colour(sets[i].roles[2])
            // The theme exists by now; its families follow the applied theme.
            sets[i].regularFamily = Qt.binding(function () { return Theme.font.regular })
            sets[i].boldFamily = Qt.binding(function () { return Theme.font.bold })
        }
    }

    readonly property var fixedColours: ({
        [HV.Colour.TamselBlue]: "#14FFEB",
        [HV.Colour.TamselPetrol]: "#167E87",
        [HV.Colour.TamselGrey]: "#666666",
        [HV.Colour.TamselErrorLight]: "#BE0F2A",
        [HV.Colour.TamselErrorDark]: "#FF7B8F"
    })

    // A home-view colour by its enumeration value: the brand colours, or the
    // palette tone eight steps per value.
    function colour(enumValue) {
        if (fixedColours[enumValue] !== undefined)
            return ColourSpace.build(fixedColours[enumValue])
        var holder = palette.colours[enumValueToIndex(enumValue)]
        return holder ? ColourSpace.build(holder.colour) : Theme.defaultUndefinedColour
    }

    function enumValueToIndex(enumValue) {
        return 8 * enumValue
    }

    property QtObject zoom: QtObject {
        readonly property var zoomValues: [50, 75, 100, 125, 150]
        property int zoomLevel: 0
        readonly property int zoomPercent: zoomValues[zoomLevel]
        readonly property string settingsKey: "zoomPercent"
        readonly property bool canZoomIn: zoomLevel < zoomValues.length - 1
        readonly property bool canZoomOut: zoomLevel > 0

        function zoomIn() {
            setZoomLevel(zoomLevel + 1)
        }

        function zoomOut() {
            setZoomLevel(zoomLevel - 1)
        }

        function setZoomLevel(level) {
            setZoomLevelWithoutSaving(level)
            Session.setSetting(settingsKey, zoomPercent)
        }

        function setZoom(percent) {
            setZoomLevel(levelFor(percent))
        }

        function setZoomLevelWithoutSaving(level) {
            zoomLevel = Math.max(0, Math.min(zoomValues.length - 1, Math.round(level)))
        }

        function setZoomWithoutSaving(percent) {
            setZoomLevelWithoutSaving(levelFor(percent))
        }

        // The level of the nearest value; the lower one on a tie, 100 % for
        // anything that is not a number.
        function levelFor(percent) {
            var p = Number(percent)
            if (percent === null || percent === undefined || percent === "" || !isFinite(p))
                return zoomValues.indexOf(100)
            var best = 0
            for (var i = 1; i < zoomValues.length; ++i) {
                if (Math.abs(zoomValues[i] - p) < Math.abs(zoomValues[best] - p))
                    best = i
            }
            return best
        }

        // Read as text: a stored value that is not a number must not become 0.
        function restore() {
            setZoomWithoutSaving(Session.getSetting(settingsKey, "100"))
        }
    }

    Component.onCompleted: zoom.restore()
}
