import QtQuick
import App 1.0
import Session 1.0
import TamselTypes 1.0

// What every notification offers the main window and the catalogue: its
// message, style and lifetime. Toasts and home-view snackbars draw it.
Item {
    id: notification

    property int identifier: MessageId.No_message
    property int style: NotificationStyle.Info
    property string text
    property int textFormat: Text.AutoText
    property string extraInfo
    property string extraInfoHeader
    property string moreInfo
    property string actionText
    property string actionLink
    // Unset: the style decides how long it stays.
    property var duration: undefined
    property int defaultDuration: 15000
    property bool pinned: false
    property bool removeWhen: false
    property bool dismissable: true
    property bool minimisable: false
    property bool minimised: false
    property bool enableHide: false
    property bool removing: false

    // How long it stays, in ms; 0 until removed.
    readonly property int effectiveDuration: {
        if (pinned || !dismissable)
            return 0
        if (duration !== undefined && duration !== null)
            return Math.max(0, Number(duration) || 0)
        switch (style) {
        case NotificationStyle.Info:
        case NotificationStyle.Success:
        case NotificationStyle.Warning:
            return defaultDuration
        case NotificationStyle.Debug:
            return 2 * defaultDuration
        default:
            return 0
        }
    }
    readonly property alias timer: lifeTimer

    signal clicked
    signal linkActivated

    function startTimer() {
        lifeTimer.stop()
        if (effectiveDuration > 0) {
            lifeTimer.interval = effectiveDuration
            lifeTimer.start()
        }
    }

    function remove() {
        if (removing)
            return
        removing = true
        visible = false
        destroy()
    }

    // Web addresses open in the browser; any other link is the caller's.
    function followLink(link) {
        if (String(link).indexOf("http") === 0)
            App.openExternally(link)
        else
            linkActivated()
    }

    function hideForGood(hidden) {
        Session.setSetting("hide_message_" + identifier, hidden)
    }

    onRemoveWhenChanged: if (removeWhen) remove()

    Connections {
        target: Session
        function onProgramExitStarted() { notification.removeWhen = true }
        function onConnectionChanged() { notification.removeWhen = true }
    }

    Timer {
        id: lifeTimer
        onTriggered: notification.remove()
    }
}
