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
    property int debugDuration: 2 * defaultDuration
    // How long it fades out once its time is up; 0 goes at once.
    property int fadeDuration: 0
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
            return debugDuration
        default:
            return 0
        }
    }
    readonly property alias timer: lifeTimer

    signal clicked
    signal linkActivated

    function startTimer() {
        lifeTimer.stop()
        // Shown again while fading: it stays for a full time once more.
        fadeOut.stop()
        opacity = 1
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
        if (/^https?:\/\//i.test(String(link)))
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
        onTriggered: {
            if (notification.fadeDuration > 0)
                fadeOut.start()
            else
                notification.remove()
        }
    }

    SequentialAnimation {
        id: fadeOut
        NumberAnimation {
            target: notification
            property: "opacity"
            to: 0
            duration: notification.fadeDuration
        }
        ScriptAction { script: notification.remove() }
    }
}
