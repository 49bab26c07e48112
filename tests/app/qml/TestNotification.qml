import QtQuick
import TamselTypes 1.0

// A bare notification item with the members the catalogue fills; duration -1
// stands for "not set".
Item {
    property int identifier: MessageId.No_message
    property int style: NotificationStyle.Info
    property string text: ""
    property int textFormat: Text.AutoText
    property int duration: -1
    property int defaultDuration: 15000
    property string actionText: ""
    property string actionLink: ""
    property string moreInfo: ""
    property bool pinned: false
    property bool removeWhen: false
    property bool dismissable: true
    property bool minimisable: false
    property bool enableHide: false
    property bool removed: false

    signal clicked()
    signal linkActivated(string link)

    function remove() {
        removed = true
    }

    onRemoveWhenChanged: if (removeWhen) remove()
}
