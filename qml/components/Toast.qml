import QtQuick
import QtQuick.Controls
import App 1.0
import Theme 1.0
import TamselTypes 1.0
import "qrc:/common"

// A notification of the classic view, stacked in the toast column.
NotificationBase {
    id: toast

    readonly property bool failStyle: style !== NotificationStyle.Info && style !== NotificationStyle.Success
                                      && style !== NotificationStyle.Warning && style !== NotificationStyle.Important
                                      && style !== NotificationStyle.Debug
    readonly property QtObject look: {
        switch (style) {
        case NotificationStyle.Success: return Theme.components.toast.success
        case NotificationStyle.Warning: return Theme.components.toast.warning
        case NotificationStyle.Important: return Theme.components.toast.important
        default: return Theme.components.toast.info
        }
    }
    readonly property color background: style === NotificationStyle.Debug ? "black" : failStyle ? "magenta" : look.bg
    readonly property color foreground: style === NotificationStyle.Debug || failStyle ? "white" : look.text
    readonly property color borderColour: style === NotificationStyle.Debug ? "white" : failStyle ? "pink" : look.border.colour
    readonly property real unit: Theme.gutter
    readonly property real minimumHeight: 0.08 * (parent && parent.parent ? parent.parent.height : App.metrics.windowHeight)

    width: parent ? parent.width : 0
    height: Math.max(minimumHeight, content.implicitHeight + 2 * unit)

    FocusReceiver {
        target: toast
        priority: toast.style
        focusRequested: toast.visible
    }

    Rectangle {
        id: card
        objectName: "card"
        width: parent.width
        height: parent.height
        x: toast.minimised ? parent.width - 5.5 * toast.unit : 0
        radius: 0.6 * toast.unit
        color: toast.background
        border.color: toast.borderColour
        border.width: Math.max(1, (toast.look.border.width || 1))

        Behavior on x { NumberAnimation { duration: 200 } }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                toast.clicked()
                if (toast.dismissable)
                    toast.remove()
                else if (toast.minimisable)
                    toast.minimised = !toast.minimised
            }
        }

        Canvas {
            id: icon
            objectName: "icon"
            x: toast.unit
            y: toast.unit
            width: 3 * toast.unit
            height: width
            readonly property string kind: toast.style === NotificationStyle.Info ? "bell"
                                         : toast.style === NotificationStyle.Success ? "check"
                                         : toast.style === NotificationStyle.Warning || toast.style === NotificationStyle.Important ? "notice"
                                         : "cross"
            readonly property color colour: toast.style === NotificationStyle.Debug || toast.failStyle ? "white" : toast.look.icon
            onKindChanged: requestPaint()
            onColourChanged: requestPaint()
            onPaint: {
                var c = getContext("2d")
                var w = width, h = height
                c.reset()
                c.strokeStyle = colour
                c.fillStyle = colour
                c.lineWidth = Math.max(2, w / 10)
                c.lineCap = "round"
                c.beginPath()
                if (kind === "bell") {
                    c.moveTo(0.2 * w, 0.72 * h)
                    c.lineTo(0.8 * w, 0.72 * h)
                    c.lineTo(0.72 * w, 0.6 * h)
                    c.lineTo(0.72 * w, 0.4 * h)
                    c.arc(0.5 * w, 0.4 * h, 0.22 * w, 0, Math.PI, true)
                    c.lineTo(0.28 * w, 0.6 * h)
                    c.closePath()
                    c.stroke()
                    c.beginPath()
                    c.arc(0.5 * w, 0.82 * h, 0.07 * w, 0, 2 * Math.PI)
                    c.fill()
                } else if (kind === "check") {
                    c.moveTo(0.18 * w, 0.52 * h)
                    c.lineTo(0.42 * w, 0.76 * h)
                    c.lineTo(0.84 * w, 0.26 * h)
                    c.stroke()
                } else if (kind === "notice") {
                    c.moveTo(0.5 * w, 0.1 * h)
                    c.lineTo(0.92 * w, 0.88 * h)
                    c.lineTo(0.08 * w, 0.88 * h)
                    c.closePath()
                    c.stroke()
                    c.beginPath()
                    c.moveTo(0.5 * w, 0.38 * h)
                    c.lineTo(0.5 * w, 0.62 * h)
                    c.stroke()
                    c.beginPath()
                    c.arc(0.5 * w, 0.76 * h, 0.05 * w, 0, 2 * Math.PI)
                    c.fill()
                } else {
                    c.moveTo(0.25 * w, 0.25 * h)
                    c.lineTo(0.75 * w, 0.75 * h)
                    c.moveTo(0.75 * w, 0.25 * h)
                    c.lineTo(0.25 * w, 0.75 * h)
                    c.stroke()
                }
            }
        }

        Column {
            id: content
            anchors.left: icon.right
            anchors.leftMargin: toast.unit
            anchors.right: closeButton.left
            anchors.rightMargin: 0.5 * toast.unit
            y: toast.unit
            spacing: 0.5 * toast.unit

            Text {
                id: message
                objectName: "text"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: toast.textFormat
                font.pixelSize: Theme.textSize.normal
                color: toast.foreground
                linkColor: toast.style === NotificationStyle.Debug || toast.failStyle ? "white" : toast.look.link
                text: toast.text
                onLinkActivated: (link) => toast.followLink(link)
            }
            Text {
                objectName: "moreInfoText"
                visible: toast.moreInfo !== ""
                width: parent.width
                wrapMode: Text.Wrap
                // Names a found device as it names itself.
                textFormat: Text.PlainText
                font.pixelSize: Theme.textSize.small
                color: toast.foreground
                text: toast.moreInfo
            }
            Row {
                spacing: 2 * toast.unit
                visible: toast.actionText !== "" || toast.extraInfo !== "" || toast.enableHide

                Text {
                    visible: toast.actionText !== ""
                    text: "<a href=\"%1\">%2</a>".arg(toast.actionLink).arg(toast.actionText)
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.textSize.small
                    linkColor: message.linkColor
                    onLinkActivated: (link) => toast.followLink(link)
                }
                Text {
                    objectName: "moreInfo"
                    visible: toast.extraInfo !== ""
                    text: qsTr("More info")
                    font.pixelSize: Theme.textSize.small
                    font.underline: true
                    color: message.linkColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: toast.showMoreInfo()
                    }
                }
                LabeledCheckbox {
                    id: hideBox
                    objectName: "hideCheckBox"
                    visible: toast.enableHide
                    text: qsTr("Don't show again")
                    textSize: Theme.textSize.small
                    textColour: toast.foreground
                    logLocation: "Notification"
                    logItem: "checkbox"
                    logName: "Don't show again"
                    function handleClick(desiredCheckState) {
                        checked = desiredCheckState
                        toast.hideForGood(desiredCheckState)
                    }
                }
            }
        }

        Text {
            id: closeButton
            objectName: "closeButton"
            visible: toast.dismissable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 0.6 * toast.unit
            text: "\u2715"
            font.pixelSize: Theme.textSize.normal
            color: toast.style === NotificationStyle.Debug || toast.failStyle ? "white" : toast.look.close
        }
    }

    // The long explanation goes to a dialogue of its own.
    function showMoreInfo() {
        if (!App.mainWindow || !App.mainWindow.addDialogue)
            return
        var dialogue = App.mainWindow.addDialogue(true, identifier, -1)
        if (dialogue) {
            dialogue.header = extraInfoHeader
            dialogue.text = extraInfo
            dialogue.addEmphaticButton(qsTr("Dismiss"), "cancel")
            dialogue.noActionAdded = true
        }
        remove()
    }
}
