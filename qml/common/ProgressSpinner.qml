import QtQuick

// A spinner whose arc shows how much is done.
Spinner {
    property real fractionDone: 0

    minimumLengthFraction: fractionDone
    maximumLengthFraction: fractionDone
    revolutionsPerSecond: 0.4
    tailAccelerationFactor: 4
}
