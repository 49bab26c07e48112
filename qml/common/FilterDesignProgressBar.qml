import QtQuick
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0

// The running design step and how far it is, on a nearly opaque strip.
Rectangle {
    id: progressBar

    property real value: 0
    readonly property string text: stepText(Session.fdCalculation, Session.currentVeltraChannel,
                                             Session.isPhaseCorrFull)
    property var theme: Theme.views.filterdesign.progress

    // The text of a design step; %1 the multi-speaker channel's number.
    function stepText(calculation, veltraChannel, phaseCorrFull) {
        const channel = veltraChannel + 1
        switch (calculation) {
        case FilterDesignCalculation.Preprocess:
        case FilterDesignCalculation.Veltra_Preprocess:
            return Translation.dt(qsTr("Preprocessing"))
        case FilterDesignCalculation.PhaseCorrection:
            return phaseCorrFull ? Translation.dt(qsTr("Designing phase correction filter - full frequency"))
                                 : Translation.dt(qsTr("Designing phase correction filter - limited frequency"))
        case FilterDesignCalculation.DelayGain:
            return Translation.dt(qsTr("Designing delay and gain"))
        case FilterDesignCalculation.PowerCorrection:
            return Translation.dt(qsTr("Designing magnitude response filter"))
        case FilterDesignCalculation.BassControlInit:
            return Translation.dt(qsTr("Initialising bass control"))
        case FilterDesignCalculation.BassControlOptimise:
            return Translation.dt(qsTr("Designing bass control filter"))
        case FilterDesignCalculation.Veltra_Alignment:
            return Translation.dt(qsTr("Alignment"))
        case FilterDesignCalculation.Veltra_CreateChannel:
            return Translation.dt(qsTr("Creating Sorvel channel %1")).arg(channel)
        case FilterDesignCalculation.Veltra_CalculateChannel:
            return Translation.dt(qsTr("Calculating Sorvel channel %1")).arg(channel)
        case FilterDesignCalculation.Veltra_PowerCorrection:
            return Translation.dt(qsTr("Power correcting Sorvel channel %1")).arg(channel)
        case FilterDesignCalculation.Veltra_DeleteChannel:
            return Translation.dt(qsTr("Removing Sorvel channel %1")).arg(channel)
        default:
            return ""
        }
    }

    color: Qt.rgba(Theme.application.bg.r, Theme.application.bg.g, Theme.application.bg.b, 0.95)
    implicitHeight: 5 * Theme.gutter

    StandardText {
        id: label
        objectName: "progressText"
        anchors.left: track.left
        anchors.bottom: track.top
        anchors.bottomMargin: 0.5 * Theme.gutter
        text: progressBar.text
        size: Theme.textSize.small
    }

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * Theme.gutter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gutter
        height: 0.6 * Theme.gutter
        radius: height / 2
        color: progressBar.theme.bg

        Rectangle {
            objectName: "progressFill"
            height: parent.height
            radius: parent.radius
            width: parent.width * Math.max(0, Math.min(1, progressBar.value))
            color: progressBar.theme.fg
        }
    }
}
