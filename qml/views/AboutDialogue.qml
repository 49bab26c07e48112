import QtQuick
import CommonTexts 1.0
import Session 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// The program's name, version and build, and the licence notices or the
// end-user licence agreement. Sits in the about overlay, which closes on a
// click outside the box.
Item {
    id: about

    property bool showLicences: true
    property string buildNumber: Session.softwareBuildNumber
    property string version: Session.softwareVersion
    readonly property real glowRadius: 30
    readonly property var style: Theme.components.about
    readonly property alias box: box
    readonly property alias text: licenceText

    function dt(text) {
        return Translation.dt(text)
    }

    function getBuildNumber() {
        return buildNumber.replace("_", " ")
    }

    function getVersion() {
        return version
    }

    onShowLicencesChanged: flick.contentY = 0

    // The glow around the box: layers fading outwards, drawn by any renderer.
    Repeater {
        model: 10
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * about.glowRadius / 10
            x: -spread
            y: -spread
            width: about.width + 2 * spread
            height: about.height + 2 * spread
            radius: box.radius + spread
            color: about.style.shadow
            opacity: 0.08
        }
    }

    Rectangle {
        id: box
        objectName: "aboutBox"
        anchors.fill: parent
        radius: Theme.gutter
        color: about.style.bg

        // Clicks inside the box stay inside it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { wheel.accepted = true }
        }

        Row {
            id: header
            x: 3 * Theme.gutter
            y: 3 * Theme.gutter
            spacing: 2 * Theme.gutter
            Image {
                id: logo
                objectName: "aboutLogo"
                width: box.width / 8
                height: width
                sourceSize: Qt.size(width, height)
                source: "image://adjust/overlayColour(tamsel-logo-glyph.svg,"
                        + encodeURIComponent(String(about.style.logo)) + ")"
            }
            Text {
                objectName: "aboutName"
                anchors.verticalCenter: logo.verticalCenter
                text: "Tamsel Kestro"
                font.pixelSize: Theme.textSize.header
                font.family: Theme.font.regular
                color: about.style.text
            }
        }

        Flickable {
            id: flick
            objectName: "aboutFlickable"
            anchors.top: header.bottom
            anchors.topMargin: 2 * Theme.gutter
            anchors.bottom: footer.top
            anchors.bottomMargin: 2 * Theme.gutter
            anchors.left: parent.left
            anchors.leftMargin: 3 * Theme.gutter
            anchors.right: parent.right
            anchors.rightMargin: 3 * Theme.gutter
            clip: true
            contentWidth: width
            contentHeight: licenceText.height
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: licenceText
                objectName: "aboutText"
                width: flick.width - 3 * Theme.gutter
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                font.pixelSize: Theme.textSize.normal
                font.family: Theme.font.regular
                color: about.style.text
                text: about.showLicences ? CommonTexts.licenseTexts.join("") : CommonTexts.eula
                onLinkActivated: (link) => Qt.openUrlExternally(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: licenceText.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        RoundScrollBar {
            scrollable: flick
            anchors.top: flick.top
            anchors.bottom: flick.bottom
            anchors.right: flick.right
        }

        Item {
            id: footer
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3 * Theme.gutter
            height: Math.max(versionColumn.height, buttonRow.height)

            Column {
                id: versionColumn
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "aboutVersion"
                    text: about.dt(qsTr("Tamsel Kestro %1")).arg(about.getVersion())
                    font.pixelSize: Theme.textSize.normal
                    font.family: Theme.font.thin
                    font.italic: true
                    color: about.style.text
                }
                Text {
                    objectName: "aboutBuild"
                    text: about.dt(qsTr("Build %1")).arg(about.getBuildNumber())
                    font.pixelSize: Theme.textSize.normal
                    font.family: Theme.font.thin
                    font.italic: true
                    color: about.style.text
                }
            }

            // The chosen text's button at full strength, the other faded.
            Row {
                id: buttonRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gutter
                StandardButton {
                    objectName: "licencesButton"
                    text: about.dt(qsTr("Licences"))
                    opacity: about.showLicences ? 1 : 0.6
                    onClicked: about.showLicences = true
                }
                StandardButton {
                    objectName: "eulaButton"
                    text: about.dt(qsTr("EULA"))
                    opacity: about.showLicences ? 0.6 : 1
                    onClicked: about.showLicences = false
                }
            }
        }
    }
}
