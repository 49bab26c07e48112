import QtQuick
import Account 1.0
import Designsystem 1.0
import Theme 1.0

// The active soundscape's name, while one is active.
Row {
    id: label

    property var account: Account

    visible: account.activeSoundscapeUuid !== ""
    spacing: 0.5 * Designsystem.rem

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u266b"
        font.pixelSize: 1.25 * Designsystem.rem
        color: Theme.views.homeview.button.primary.bg
    }
    Text {
        objectName: "soundscapeName"
        anchors.verticalCenter: parent.verticalCenter
        text: label.account.activeSoundscape && label.account.activeSoundscape.name
              ? label.account.activeSoundscape.name : ""
        textFormat: Text.PlainText
        font.pixelSize: Designsystem.rem
        color: Theme.views.homeview.snackbar.text
    }
}
