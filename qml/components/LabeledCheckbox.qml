import QtQuick
import QtQuick.Controls
import Session 1.0
import Theme 1.0
import "qrc:/common"

// A check box with its text beside it. With a settings key its state is
// restored from the settings when made and stored at every click.
Row {
    id: labeled

    property bool available: true
    property bool checked: false
    property string text
    property color textColour: Theme.components.labeledcheckbox.text.colour
    property real textSize: Theme.components.labeledcheckbox.text.pixelSize
    property real maxWidth: -1
    // Shown while the box is disabled and hovered.
    property string disabledTooltext
    property string settingsKey
    // Interaction logging.
    property string logLocation
    property string logItem
    property string logName
    readonly property alias box: box
    readonly property alias disabledTooltip: tip

    // Overridable: how a stored state is taken, and what a click does.
    function restoreSetting(on) {
        checked = on
    }
    function handleClick(desiredCheckState) {
        checked = desiredCheckState
    }

    spacing: 2 * Theme.gutter

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (available) box.clicked(null)
    Accessible.onPressAction: if (available) box.clicked(null)

    Component.onCompleted: {
        if (settingsKey !== "") {
            const stored = Session.getSetting(settingsKey, checked)
            restoreSetting(stored === true || stored === "true")
        }
    }

    Checkbox {
        id: box
        objectName: "labeledCheckboxBox"
        anchors.verticalCenter: parent.verticalCenter
        enabled: labeled.available
        checked: labeled.checked
        logger.location: labeled.logLocation
        logger.item: labeled.logItem
        logger.name: labeled.logName
        // The row decides; the box only shows the state.
        function handleClick(newChecked) {
            labeled.handleClick(newChecked)
            if (labeled.settingsKey !== "")
                Session.setSetting(labeled.settingsKey, labeled.checked)
        }
    }

    Text {
        id: label
        objectName: "labeledCheckboxText"
        anchors.verticalCenter: parent.verticalCenter
        width: labeled.maxWidth > 0 ? Math.min(implicitWidth, labeled.maxWidth - box.width - labeled.spacing)
                                    : implicitWidth
        wrapMode: Text.Wrap
        text: labeled.text
        font.pixelSize: labeled.textSize
        font.family: Theme.components.labeledcheckbox.text.family
        color: labeled.textColour
        opacity: labeled.available ? 1 : 0.5

        // The click is the box's alone: what lies beneath the text gets none.
        MouseArea {
            anchors.fill: parent
            enabled: labeled.available
            onClicked: box.clicked(null)
        }
    }

    HoverHandler {
        id: hover
    }
    ToolTip {
        id: tip
        objectName: "disabledTooltip"
        visible: hover.hovered && !labeled.available && labeled.disabledTooltext !== ""
        delay: 500
        text: labeled.disabledTooltext
    }
}
