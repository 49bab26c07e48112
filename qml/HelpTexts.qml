pragma Singleton
import QtQuick
import App 1.0
import ColourUtils 1.0
import Theme 1.0
import TamselTypes 1.0
import Translation 1.0

// The help texts of the pages, chosen by view name. The ids are translation
// source texts; the words come from the translation files.
QtObject {
    id: helpTexts

    readonly property color textColour: Theme.components.help.text
    readonly property color headerColour: Theme.components.help.header

    readonly property string style: "<style>"
        + ".text { color: " + textColour + "; }"
        + ".header { font-size: x-large; margin-top: 5em; margin-bottom: 2em; color: " + headerColour + "; }"
        + ".warning { font-weight: bold; margin: 40px; }"
        + "</style>"

    function illustration(name) {
        return "image://adjust/overlayColour(" + name + ",%1)".arg(Theme.application.text)
    }

    function selectHelpText(viewName) {
        const height = App.metrics.windowHeight
        const width = App.metrics.windowWidth
        let text
        switch (viewName) {
        case ViewName.SelectRecordDevice:
            text = qsTr("id:<help text SelectRecordDevice> %1 %2 %3 %4 %5 %6")
                .arg(0.1 * height).arg(0.25 * width).arg(0.2 * height).arg(0.2 * width)
                .arg(illustration("illustration-recconf2.png"))
                .arg(illustration("illustration-recconf1.png"))
            break
        case ViewName.VolumeCalibration:
            text = qsTr("id:<help text VolumeCalibration> %1")
                .arg(ColourUtils.interpolate(Theme.application.alert, Theme.application.contrast, 0.5))
            break
        case ViewName.UserLogin: text = qsTr("id:<help text UserLogin>"); break
        case ViewName.SelectDevice: text = qsTr("id:<help text SelectDevice>"); break
        case ViewName.SelectArrangement: text = qsTr("id:<help text SelectArrangement>"); break
        case ViewName.Measurement: text = qsTr("id:<help text Measurement>"); break
        case ViewName.FilterDesign: text = qsTr("id:<help text FilterDesign>"); break
        case ViewName.ImpulseResponse: text = qsTr("id:<help text ImpulseResponse>"); break
        case ViewName.ExportFilter: text = qsTr("id:<help text ExportFilter>"); break
        case ViewName.SoundscapeEditor: text = qsTr("id:<help text SoundscapeEditor>"); break
        case ViewName.Environment: text = qsTr("id:<help text Environment>"); break
        default:
            return qsTr("help text not found")
        }
        // Without a translation the id itself comes back, and rich text would
        // swallow its "<help text …>" as an unknown tag.
        if (text.startsWith("id:"))
            text = "<p class=\"text\">" + qsTr("There is no help for this page yet.") + "</p>"
        return Translation.dt(style + text)
    }
}
