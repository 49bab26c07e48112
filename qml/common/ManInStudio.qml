import QtQuick
import Theme 1.0

// A workstation seen from behind the listener's chair: two monitors, the
// computer screen, the mixer and the desk, in the theme's studio colours, and
// the striped listener, whose back the chair hides.
Item {
    id: illustration

    readonly property var studio: Theme.components.props.studio

    implicitWidth: 400
    implicitHeight: 300
    height: width * implicitHeight / implicitWidth

    component Piece: SvgIcon {
        anchors.fill: parent
        renderWidth: illustration.width
        renderHeight: illustration.height
    }

    Piece { source: "qrc:/assets/img/studio-monitors.svg"; colour: illustration.studio.monitors.bg }
    Piece { source: "qrc:/assets/img/studio-screen.svg"; colour: illustration.studio.screen.bg }
    Piece { source: "qrc:/assets/img/studio-desk.svg"; colour: illustration.studio.desk.top }
    Piece { source: "qrc:/assets/img/studio-mixer.svg"; colour: illustration.studio.mixer.bg }
    StripedFigure {
        objectName: "figure"
        anchors.fill: parent
        source: "qrc:/assets/img/studio-figure.svg"
    }
    Piece { source: "qrc:/assets/img/studio-chair.svg"; colour: illustration.studio.chair.bg }
}
