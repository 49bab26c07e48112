import QtQuick
import Designsystem 1.0
import Theme 1.0
import TamselTypes 1.0
import "qrc:/qml/components"
import "components"

// A notification of the home view, stacked in the snackbar column. Errors and
// important ones stay until dismissed; the others fade out after their time.
NotificationBase {
    id: snackbar

    fadeDuration: 400

    readonly property QtObject look: Theme.views.homeview.snackbar
    readonly property color indicatorColour: {
        switch (style) {
        case NotificationStyle.Success: return look.indicator.success
        case NotificationStyle.Warning: return look.indicator.warning
        case NotificationStyle.Info:
        case NotificationStyle.Debug:
            return look.indicator.info
        default: return look.indicator.error
        }
    }

    // A mark besides the colour, so that a warning differs from a plain note.
    readonly property string styleIcon: {
        switch (style) {
        case NotificationStyle.Info:
        case NotificationStyle.Debug:
            return ""
        case NotificationStyle.Success:
            return "checkmark.svg"
        default:
            return "icon_exclamation.svg"
        }
    }

    width: parent ? parent.width : 0
    height: Math.max(3 * Designsystem.rem, content.implicitHeight + 1.5 * Designsystem.rem)

    Rectangle {
        anchors.fill: parent
        radius: 0.5 * Designsystem.rem
        color: snackbar.look.bg

        MouseArea {
            anchors.fill: parent
            onClicked: snackbar.clicked()
        }

        Rectangle {
            id: indicator
            width: 0.25 * Designsystem.rem
            height: parent.height - Designsystem.rem
            x: 0.5 * Designsystem.rem
            anchors.verticalCenter: parent.verticalCenter
            radius: width / 2
            color: snackbar.indicatorColour
        }

        HomeviewIcon {
            id: styleMark
            objectName: "styleIcon"
            file: snackbar.styleIcon
            colour: snackbar.indicatorColour
            height: 1.25 * Designsystem.rem
            // The exclamation mark is a fifth as wide as it is tall.
            width: !visible ? 0 : file === "icon_exclamation.svg" ? 0.2 * height : height
            anchors.left: indicator.right
            anchors.leftMargin: visible ? Designsystem.rem : 0
            anchors.verticalCenter: parent.verticalCenter
        }

        Column {
            id: content
            anchors.left: styleMark.right
            anchors.leftMargin: Designsystem.rem
            anchors.right: close.left
            anchors.rightMargin: 0.5 * Designsystem.rem
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0.25 * Designsystem.rem

            Text {
                objectName: "text"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: snackbar.textFormat
                font.pixelSize: Designsystem.rem
                color: snackbar.look.text
                linkColor: snackbar.look.text
                text: snackbar.text
                onLinkActivated: (link) => snackbar.followLink(link)
            }
            Text {
                objectName: "action"
                visible: snackbar.actionText !== ""
                text: "<a href=\"%1\">%2</a>".arg(snackbar.actionLink).arg(snackbar.actionText)
                textFormat: Text.StyledText
                font.pixelSize: Designsystem.rem
                font.bold: true
                color: snackbar.look.text
                linkColor: snackbar.look.text
                onLinkActivated: (link) => snackbar.followLink(link)
            }
        }

        Rectangle {
            id: close
            objectName: "closeButton"
            visible: snackbar.dismissable
            width: 2 * Designsystem.rem
            height: width
            radius: width / 2
            anchors.right: parent.right
            anchors.rightMargin: 0.5 * Designsystem.rem
            anchors.verticalCenter: parent.verticalCenter
            color: closeMouse.containsMouse ? snackbar.look.closeHoverBg : "transparent"

            Text {
                anchors.centerIn: parent
                text: "\u2715"
                font.pixelSize: Designsystem.rem
                color: snackbar.look.text
            }
            MouseArea {
                id: closeMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: snackbar.remove()
            }
        }
    }
}
