import QtQuick
import QtTest
import TamselTypes 1.0
import Homeview 1.0 as HV
import CustomPlot 1.0
import Plot3D 1.0
import Account 1.0
import Session 1.0
import SoundscapeControl 1.0
import Device 1.0
import Patterns 1.0
import HelpTexts 1.0
import Theme 1.0
import App 1.0
import BrightTheme 1.0
import DarkTheme 1.0
import HomeviewLightTheme 1.0
import HomeviewDarkTheme 1.0
import ColourSpace 1.0
import ColourUtils 1.0
import ColourDefinitions 1.0
import CommonTexts 1.0
import SpeakerUtils 1.0
import Translation 1.0
import FocusManager 1.0
import JS 1.0
import Designsystem 1.0

// Every module the pages import loads, and every singleton is there.
Item {
    Plot3dController {
        id: plot3d
    }

    DottedPath {
        id: dotted
    }

    DashedCircle {
        id: dashed
    }

    TestCase {
        name: "Registration"

        function test_singletons_data() {
            return [
                { tag: "Account", singleton: Account },
                { tag: "Session", singleton: Session },
                { tag: "SoundscapeControl", singleton: SoundscapeControl },
                { tag: "Device", singleton: Device },
                { tag: "Patterns", singleton: Patterns },
                { tag: "HelpTexts", singleton: HelpTexts },
                { tag: "Theme", singleton: Theme },
                { tag: "App", singleton: App },
                { tag: "BrightTheme", singleton: BrightTheme },
                { tag: "DarkTheme", singleton: DarkTheme },
                { tag: "HomeviewLightTheme", singleton: HomeviewLightTheme },
                { tag: "HomeviewDarkTheme", singleton: HomeviewDarkTheme },
                { tag: "ColourSpace", singleton: ColourSpace },
                { tag: "ColourUtils", singleton: ColourUtils },
                { tag: "ColourDefinitions", singleton: ColourDefinitions },
                { tag: "CommonTexts", singleton: CommonTexts },
                { tag: "SpeakerUtils", singleton: SpeakerUtils },
                { tag: "Translation", singleton: Translation },
                { tag: "FocusManager", singleton: FocusManager },
                { tag: "JS", singleton: JS },
                { tag: "Designsystem", singleton: Designsystem }
            ]
        }

        function test_singletons(row) {
            verify(row.singleton !== null && row.singleton !== undefined)
        }

        function test_itemTypesAreCreatable() {
            verify(plot3d !== null)
            compare(plot3d.plot, null)
            plot3d.plot = dotted
            compare(plot3d.plot, dotted)
            verify(dashed !== null)
            const plot = Qt.createQmlObject("import CustomPlot 1.0; CustomPlotItem {}", this)
            verify(plot !== null)
            plot.destroy()
        }

        function test_holdersOfBothModules() {
            compare(ViewName.Environment, 11)
            compare(ButtonStyle.Danger, 2)
            compare(HV.ButtonStyle.Danger, 4)
            compare(NetworkZazadivionResult.ServicesUnavailable, 700001)
            compare(SoundscapeControl.status, SoundscapeControlStatus.Idle)
            compare(SoundscapeControl.task, SoundscapeControlTask.None)
            compare(osTheme, 2)
        }
    }
}
