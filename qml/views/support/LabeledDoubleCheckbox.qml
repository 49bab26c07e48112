import QtQuick
import Session 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// One option row: a label centred between a "Measured" and a "Corrected" box.
// Each box keeps its state under its own settings key.
Item {
    id: row

    property string text: ""
    property string leftKey: ""
    property string rightKey: ""
    property bool leftDefault: false
    property bool rightDefault: false
    // The boxes' states; the right box can be forced on (its own choice stays
    // stored and comes back when forcing ends).
    property alias leftChecked: leftBox.checked
    property alias rightChecked: rightBox.checked
    property alias leftEnabled: leftBox.enabled
    property alias rightEnabled: rightBox.enabled
    property alias leftBox: leftBox
    property alias rightBox: rightBox
    property var labelTheme: Theme.views.filterdesign.options

    function restoredValue(key, fallback) {
        if (key === "")
            return fallback
        const value = Session.getSetting(key, fallback)
        return value === true || value === "true"
    }

    implicitWidth: 16 * Theme.gutter
    implicitHeight: 2.4 * Theme.gutter

    Checkbox {
        id: leftBox
        objectName: "measuredBox"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: row.text + " " + Translation.dt(qsTr("Measured"))
        function handleClick(newChecked) {
            checked = newChecked
            if (row.leftKey !== "")
                Session.setSetting(row.leftKey, newChecked)
        }
        Component.onCompleted: checked = row.restoredValue(row.leftKey, row.leftDefault)
    }

    StandardText {
        id: label
        anchors.left: leftBox.right
        anchors.right: rightBox.left
        anchors.margins: 0.5 * Theme.gutter
        anchors.verticalCenter: parent.verticalCenter
        alignment: 5
        elide: Text.ElideRight
        text: row.text
        size: Theme.textSize.small
    }

    Checkbox {
        id: rightBox
        objectName: "correctedBox"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: row.text + " " + Translation.dt(qsTr("Corrected"))
        function handleClick(newChecked) {
            checked = newChecked
            if (row.rightKey !== "")
                Session.setSetting(row.rightKey, newChecked)
        }
        Component.onCompleted: checked = row.restoredValue(row.rightKey, row.rightDefault)
    }
}
