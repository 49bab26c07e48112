import QtQuick
import "qrc:/common"

// A field for typing a frequency: "," counts as the decimal point and a "kHz"
// ending multiplies by 1000 ("1,5 kHz" is 1500 Hz). Only a positive, finite
// value is confirmed; anything else leaves the value where it was.
DesktopTextField {
    id: field

    signal frequencyConfirmed(real frequency)

    property bool roundToInteger: false

    // The frequency in Hz the text stands for, or NaN.
    function parseFrequency(input) {
        const trimmed = String(input).trim()
        const value = parseFloat(trimmed.replace(/,/g, "."))
        if (!isFinite(value))
            return NaN
        const scaled = /khz$/i.test(trimmed) ? value * 1000 : value
        return roundToInteger ? Math.round(scaled) : scaled
    }

    // Focuses the field with the number part selected, ready to be typed over.
    function open() {
        forceActiveFocus()
        const space = text.indexOf(" ")
        select(0, space < 0 ? text.length : space)
    }

    function confirm() {
        const frequency = parseFrequency(text)
        if (isFinite(frequency) && frequency > 0)
            frequencyConfirmed(frequency)
    }

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onAccepted: confirm()
}
