import QtQuick
import Session 1.0
import Theme 1.0
import Translation 1.0

// The program's version and who is signed in, on two lines.
Column {
    id: status

    property color colour: Theme.application.contrast
    property int fontSize: Theme.textSize.subsmall

    width: Math.max(versionText.implicitWidth, userText.implicitWidth)

    Text {
        id: versionText
        objectName: "versionText"
        text: "Tamsel Kestro v" + Session.softwareVersion
        textFormat: Text.PlainText
        font.pixelSize: status.fontSize
        color: status.colour
        maximumLineCount: 1
    }
    Text {
        id: userText
        objectName: "userText"
        visible: !Session.homeviewModeActive
        text: Session.loggedIn
              ? Translation.dt(qsTr("Signed in as %1")).arg(Session.userEmail)
              : Translation.dt(qsTr("Not signed into Tamsel account"))
        textFormat: Text.PlainText
        font.pixelSize: status.fontSize
        color: status.colour
        maximumLineCount: 1
    }
}
