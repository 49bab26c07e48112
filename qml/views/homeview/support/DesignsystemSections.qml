import QtQuick
import QtQuick.Controls
import Designsystem 1.0
import Theme 1.0
import TamselTypes 1.0
import "qrc:/qml/views/homeview"
import "../components"

// The design system's elements, section by section.
Flickable {
    id: sections

    readonly property real rem: Designsystem.rem
    readonly property color text: Theme.application.text

    contentWidth: width
    contentHeight: column.implicitHeight + 4 * rem
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    component SectionTitle: Text {
        font.pixelSize: 1.75 * sections.rem
        font.bold: true
        color: sections.text
        topPadding: 2 * sections.rem
    }
    component Label: Text {
        font.pixelSize: sections.rem
        color: sections.text
    }

    Column {
        id: column
        x: 2 * sections.rem
        width: sections.width - 4 * sections.rem
        spacing: sections.rem

        SectionTitle { text: "1.1 Unit and Layout System" }
        Row {
            spacing: sections.rem
            Repeater {
                model: ["navBar", "body", "header", "overlayDialogue", "popupMenu", "notification"]
                Rectangle {
                    readonly property int level: Designsystem.elevation[modelData]
                    width: 10 * sections.rem
                    height: 5 * sections.rem
                    radius: 0.5 * sections.rem
                    color: Qt.lighter(Theme.application.bg, 1.2 + 0.25 * level)
                    border.color: sections.text
                    border.width: hover.hovered ? 2 : 0
                    HoverHandler { id: hover }
                    Label {
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        text: hover.hovered ? "elevation " + parent.level + "\n" + parent.color : modelData
                    }
                }
            }
        }

        SectionTitle { text: "1.2 Typography" }
        Repeater {
            model: [["Display", 3.5], ["Headline 01", 2.5], ["Headline 02", 2], ["Title 01", 1.75],
                    ["Title 02", 1.5], ["Body 01", 1.125], ["Body 02", 1], ["Label 01", 0.875],
                    ["Detail 01", 0.875], ["Detail 02", 0.8125], ["Detail 03", 0.75],
                    ["Detail 04", 0.6875], ["Detail 05", 0.625], ["Detail 06", 0.5625]]
            Text {
                text: modelData[0] + " – The quick listener hears the room"
                font.family: Designsystem.font.regular
                font.pixelSize: modelData[1] * sections.rem
                color: sections.text
            }
        }

        SectionTitle { text: "1.3 Colours" }
        Flow {
            width: parent.width
            spacing: 0.5 * sections.rem
            Repeater {
                model: Object.keys(Designsystem.palette).filter(function (key) {
                    const value = Designsystem.palette[key]
                    return typeof value === "object" && value !== null && value.r !== undefined
                })
                Column {
                    Rectangle {
                        width: 6 * sections.rem
                        height: 3 * sections.rem
                        color: Designsystem.palette[modelData]
                        border.color: sections.text
                    }
                    Label { text: modelData; font.pixelSize: 0.75 * sections.rem }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 2 * sections.rem
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.application.bg }
                GradientStop { position: 1; color: Qt.lighter(Theme.application.bg, 3) }
            }
        }

        SectionTitle { text: "2.1 Actions" }
        Row {
            spacing: sections.rem
            Switch { id: enabledSwitch; checked: true; text: "Enabled" }
            Switch { id: iconSwitch; text: "Icons" }
        }
        Repeater {
            model: ["Primary", "Secondary", "Danger", "Tertiary", "Neutral Tertiary"]
            Row {
                readonly property string style: modelData
                spacing: sections.rem
                Label { width: 10 * sections.rem; text: parent.style; anchors.verticalCenter: parent.verticalCenter }
                Repeater {
                    model: [["Large", 1.25], ["Medium", 1], ["Small", 0.875], ["XSmall", 0.75]]
                    Button {
                        enabled: enabledSwitch.checked
                        text: (iconSwitch.checked ? "★ " : "") + modelData[0]
                        font.pixelSize: modelData[1] * sections.rem
                        highlighted: parent.style === "Primary"
                        flat: parent.style.indexOf("Tertiary") >= 0
                    }
                }
            }
        }

        SectionTitle { text: "2.2 Communication" }
        Row {
            spacing: 2 * sections.rem
            Repeater {
                model: ["top", "bottom", "left", "right"]
                Button {
                    text: "Tooltip " + modelData
                    ToolTip.visible: hovered
                    ToolTip.text: "A tooltip to the " + modelData
                }
            }
        }
        Flow {
            width: parent.width
            spacing: sections.rem
            Repeater {
                model: [NotificationStyle.Info, NotificationStyle.Warning, NotificationStyle.Success,
                        NotificationStyle.Error]
                Item {
                    width: 22 * sections.rem
                    height: snackbar.height
                    HomeviewSnackbar {
                        id: snackbar
                        style: modelData
                        text: "A snackbar in the style " + modelData
                        duration: 0
                    }
                }
            }
        }
        Row {
            spacing: sections.rem
            Repeater {
                model: 3
                HomeviewProgressBar {
                    objectName: "sampleProgressBar"
                    width: 12 * sections.rem
                    value: progress.value
                    text: Math.round(100 * progress.value) + "%"
                }
            }
            Timer {
                id: progress
                property real value: 0
                interval: 250
                repeat: true
                running: sections.visible
                onTriggered: value = value >= 1 ? 0 : Math.min(1, value + 0.05)
            }
        }

        SectionTitle { text: "2.4 Selection" }
        Row {
            spacing: sections.rem
            HomeviewRadioButton { text: "Radio button"; checked: true }
            HomeviewRadioButton { text: "Other choice" }
            HomeviewSwitch { text: "Switch"; checked: true }
            HomeviewFilterChip { text: "Filter chip"; checked: true }
            HomeviewComboBox {
                width: 14 * sections.rem
                label: "Room"
                Component.onCompleted: {
                    addOption("living", "Living room")
                    addOption("kitchen", "Kitchen")
                    selectedId = "living"
                }
            }
        }
        Row {
            spacing: 2 * sections.rem
            HomeviewSlider {
                objectName: "sampleSlider"
                width: 20 * sections.rem
                label: "Offset gain"
                unit: "dB"
                showSign: true
                showTicks: true
                tickValues: [0]
                from: -12
                to: 12
                stepSize: 0.5
                value: 1.5
            }
            HomeviewSimpleSlider {
                width: 24 * sections.rem
                label: "Level"
                unit: "dB"
                from: -20
                to: 0
                stepSize: 1
                value: -6
            }
        }

        SectionTitle { text: "2.5 Text Input" }
        Row {
            spacing: sections.rem
            HomeviewInputField { width: 16 * sections.rem; label: "Room name"; placeholderText: "Room name" }
            HomeviewInputField { width: 16 * sections.rem; label: "Room name"; text: "Living room" }
        }

        SectionTitle { text: "3.2 Tamsel Kestro Components" }
        Row {
            spacing: sections.rem
            Repeater {
                model: [{name: "Evening", room: "Living room", device: "Lab Processor", date: "2026-12-01"},
                        {name: "Movie night", room: "Living room", device: "Lab Processor", date: "2026-11-20"}]
                Rectangle {
                    width: 16 * sections.rem
                    height: 9 * sections.rem
                    radius: 0.5 * sections.rem
                    color: Qt.lighter(Theme.application.bg, 1.5)
                    Column {
                        anchors.fill: parent
                        anchors.margins: sections.rem
                        spacing: 0.25 * sections.rem
                        Label { text: modelData.name; font.bold: true; font.pixelSize: 1.25 * sections.rem }
                        Label { text: modelData.room + " · " + modelData.device }
                        Label { text: modelData.date; opacity: 0.7 }
                    }
                }
            }
        }
    }
}
