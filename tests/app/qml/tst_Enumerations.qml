import QtQuick
import QtTest
import TamselTypes 1.0
import Homeview 1.0 as HV

// The enum holders as QML reads them: names, second spellings and flags.
Item {
    TestCase {
        name: "Enumerations"

        function test_values_data() {
            return [
                { tag: "Speaker.Large", value: Speaker.Large, expected: 1 },
                { tag: "Speaker.Fullrange", value: Speaker.Fullrange, expected: 1 },
                { tag: "Speaker.Atmos", value: Speaker.Atmos, expected: 8 },
                { tag: "ColourScheme.OS", value: ColourScheme.OS, expected: 65535 },
                { tag: "GridStyle tens and halves", value: GridStyle.SubdivideTens | GridStyle.HalfwayMarks, expected: 48 },
                { tag: "GridStyle.PowersOfTen", value: GridStyle.PowersOfTen, expected: 0 },
                { tag: "ViewName.Environment", value: ViewName.Environment, expected: 11 },
                { tag: "MessageId.Auth_refresh_retried", value: MessageId.Auth_refresh_retried, expected: 20190 },
                { tag: "MessageId.Resume_sesion", value: MessageId.Resume_sesion, expected: 10250 },
                { tag: "MessageId.Resume_session", value: MessageId.Resume_session, expected: 10365 },
                { tag: "Chair.NumValues", value: Chair.NumValues, expected: 9 },
                { tag: "WideSofa.BackBottomFarRight", value: WideSofa.BackBottomFarRight, expected: 16 },
                { tag: "LargeStage.CentreBackRight", value: LargeStage.CentreBackRight, expected: 12 },
                { tag: "VeltraImpediment.TooManySupports", value: VeltraImpediment.TooManySupports, expected: 1 },
                { tag: "BrelResult.Timeout", value: BrelResult.Timeout, expected: BrelResult.TimeOut },
                { tag: "TamselZazadivResult.NotReady", value: TamselZazadivResult.NotReady, expected: 100006 },
                { tag: "SerialisationError.KQVX", value: SerialisationError.KQVX, expected: SerialisationError.TKCT },
                { tag: "ErrorGroup.QuarnProxyResult", value: ErrorGroup.QuarnProxyResult, expected: 900000 },
                { tag: "GenericError.RuntimeError", value: GenericError.RuntimeError, expected: 800001 },
                { tag: "OverlayType.ZazadivingToRoom", value: OverlayType.ZazadivingToRoom, expected: 4 },
                { tag: "SoundscapeControlStatus.Succeeded", value: SoundscapeControlStatus.Succeeded, expected: 3 },
                { tag: "HV.Colour.TamselErrorDark", value: HV.Colour.TamselErrorDark, expected: 30 },
                { tag: "HV.Colour.Light92", value: HV.Colour.Light92, expected: 24 },
                { tag: "HV.ButtonStyle.Danger", value: HV.ButtonStyle.Danger, expected: 4 },
                { tag: "ButtonStyle.Danger", value: ButtonStyle.Danger, expected: 2 },
                { tag: "HV.ToolTipPosition.Right", value: HV.ToolTipPosition.Right, expected: 3 }
            ]
        }

        function test_values(row) {
            compare(row.value, row.expected)
        }

        function test_targetModesAreFlags() {
            verify((TargetDesignMode.PointsAndShelves & TargetDesignMode.Shelves) !== 0)
            verify((TargetDesignMode.PointsAndShelves & TargetDesignMode.Controlpoints) !== 0)
            compare(TargetDesignMode.None & TargetDesignMode.PointsAndShelves, 0)
        }
    }
}
