import QtQuick
import Qt5Compat.GraphicalEffects
import JS 1.0
import Theme 1.0
import "qrc:/common"

// The help panel: a title and a scrollable rich text. A press anywhere
// outside it closes it.
Item {
    id: panel

    property string titleText
    property string contentText
    // Presses on these leave the panel to them: the button that opens it
    // also closes it.
    property var ignoreItems: []
    readonly property var style: Theme.components.help
    readonly property alias contentFlickable: flickable

    visible: false

    Accessible.role: Accessible.Dialog
    Accessible.name: JS.stripHtml(titleText) + " help"
    Accessible.description: JS.stripHtml(contentText)

    // Closed by the user, by a press outside or the close glyph.
    signal closed

    function scrollToTop() {
        flickable.contentY = 0
    }

    function close() {
        visible = false
        closed()
    }

    function within(item, x, y) {
        if (!item || !item.visible)
            return false
        const local = outsidePress.mapToItem(item, x, y)
        return item.contains(local)
    }

    onVisibleChanged: if (visible) scrollToTop()
    onContentTextChanged: scrollToTop()

    // Catches presses outside the panel anywhere in the window, and lets them through.
    MouseArea {
        id: outsidePress
        objectName: "outsidePressArea"
        parent: panel.Window.contentItem ? panel.Window.contentItem : panel
        anchors.fill: parent
        z: 100000
        enabled: panel.visible
        visible: panel.visible
        propagateComposedEvents: true
        onPressed: (mouse) => {
            const ignored = panel.ignoreItems.some(function (item) { return panel.within(item, mouse.x, mouse.y) })
            if (!panel.within(panel, mouse.x, mouse.y) && !ignored)
                panel.close()
            mouse.accepted = false
        }
    }

    RectangularGlow {
        anchors.fill: frame
        glowRadius: Theme.gutter
        spread: 0.1
        cornerRadius: frame.radius + glowRadius
        color: panel.style.shadow
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.gutter
        color: panel.style.bg
        border.width: panel.style.border.width
        border.color: panel.style.border.colour

        Text {
            id: title
            objectName: "infoPanelTitle"
            x: 3 * Theme.gutter
            y: 2 * Theme.gutter
            width: closeButton.x - x - Theme.gutter
            wrapMode: Text.Wrap
            text: panel.titleText
            font.pixelSize: Theme.textSize.title
            font.bold: true
            color: panel.style.header
        }

        Flickable {
            id: flickable
            objectName: "infoPanelContent"
            anchors.top: title.bottom
            anchors.topMargin: 2 * Theme.gutter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * Theme.gutter
            x: 3 * Theme.gutter
            width: parent.width - 6 * Theme.gutter - scrollBar.width
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: content
                objectName: "infoPanelText"
                width: flickable.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: panel.contentText
                font.pixelSize: Theme.textSize.normal
                color: panel.style.text
                linkColor: panel.style.link
                onLinkActivated: (link) => Qt.openUrlExternally(link)
            }
        }

        RoundScrollBar {
            id: scrollBar
            scrollable: flickable
            visible: flickable.contentHeight > flickable.height
            anchors.top: flickable.top
            anchors.bottom: flickable.bottom
            anchors.right: parent.right
            anchors.rightMargin: Theme.gutter
            width: shortDimension
        }

        Item {
            id: closeButton
            objectName: "infoPanelClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gutter
            width: 3 * Theme.gutter
            height: width

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            Accessible.onPressAction: panel.close()

            SvgIcon {
                anchors.centerIn: parent
                width: 0.7 * parent.width
                height: width
                renderWidth: width
                renderHeight: height
                source: "qrc:/assets/img/icon-collapse.svg"
                colour: closeArea.containsMouse ? panel.style.header : panel.style.icon
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.close()
            }
        }
    }
}
