import QtQuick
import QtQuick.Controls
import App 1.0
import ColourSpace 1.0
import ColourUtils 1.0
import Session 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"

// Where the user picks a colour-vision preset or moves the three colour
// atoms along the hue bar. What was shown last is committed every time the
// dialogue opens, so the controller always holds what is on screen.
Rectangle {
    id: dialogue

    property var mainWindow: null
    property color red: "#ff0000"
    property color green: "#00ff00"
    property color blue: "#0000ff"
    // What Cancel returns to: the values of the last commit.
    property var storedColours: ["#ff0000", "#00ff00", "#0000ff"]
    property int storedIndex: 1
    readonly property alias presetList: presetList
    readonly property int presetCount: presets.length

    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)

    // The atoms of each entry, in list order; null leaves them as they are.
    readonly property var presets: [
        null,
        ["#ff0000", "#00ff00", "#0000ff"],
        [hue(30), "#00ff00", hue(210)],
        ["#00ff00", "#0000ff", "#00ff00"],
        ["#ff0000", hue(150), hue(310)],
        ["#e100ff", "#ff0000", "#ff0000"],
        [hue(0), hue(120), hue(210)],
        ["#e100ff", "#00ff00", "#ff0000"],
        [hue(270), hue(90), hue(180)],
        [hue(60), hue(180), hue(300)],
        [hue(60), hue(180), hue(300)],
        [hue(60), hue(180), hue(300)]
    ]

    width: 0.75 * App.metrics.windowWidth
    height: 0.9 * App.metrics.windowHeight
    anchors.centerIn: parent
    color: "black"
    border.width: 2
    border.color: "white"
    visible: false

    Accessible.role: Accessible.Dialog
    Accessible.name: header.text

    function hue(degrees) {
        return Qt.hsva(degrees / 360, 1, 1, 1)
    }

    function dt(text) {
        return Translation.dt(text)
    }

    // The list's entries with the texts of the current language.
    function entries() {
        const redGreen = dt(qsTr("Red-Green"))
        const blueYellow = dt(qsTr("Blue-Yellow"))
        const mono = dt(qsTr("Monochromacy"))
        return [
            {label: dt(qsTr("Custom setting")), second: "", section: ""},
            {label: dt(qsTr("Trichromatic")), second: dt(qsTr("No colour blindness")), section: ""},
            {label: dt(qsTr("Protanomaly")), second: dt(qsTr("Red-weak")), section: redGreen},
            {label: dt(qsTr("Protanopia")), second: dt(qsTr("Red-blind")), section: redGreen},
            {label: dt(qsTr("Deuteranomaly")), second: dt(qsTr("Green-weak")), section: redGreen},
            {label: dt(qsTr("Deuteranopia")), second: dt(qsTr("Green-blind")), section: redGreen},
            {label: dt(qsTr("Tritanomaly")), second: dt(qsTr("Blue-weak")), section: blueYellow},
            {label: dt(qsTr("Tritanopia")), second: dt(qsTr("Blue-blind")), section: blueYellow},
            {label: dt(qsTr("Blue cone monochromacy")), second: dt(qsTr("Only blue cones")), section: mono},
            {label: dt(qsTr("Red cone monochromacy")), second: dt(qsTr("Only red cones")), section: mono},
            {label: dt(qsTr("Green cone monochromacy")), second: dt(qsTr("Only green cones")), section: mono},
            {label: dt(qsTr("Achromatopsia")), second: dt(qsTr("Rods only")), section: mono}
        ]
    }

    function rebuildList() {
        const index = presetList.currentIndex
        presetModel.clear()
        for (const entry of entries())
            presetModel.append(entry)
        presetList.currentIndex = index
    }

    function getSelectedColourblindOption() {
        return presetList.currentIndex
    }

    // The stored option, handed over by the main window at start.
    function setColourblindCompensation(option) {
        applyPreset(option)
        storedIndex = presetList.currentIndex
    }

    function setColours(r, g, b) {
        red = r
        green = g
        blue = b
        hueBar.placeHandles()
    }

    function applyPreset(option) {
        if (option === 0) {
            presetList.currentIndex = 0
            return
        }
        const atoms = option > 0 && option < presets.length ? presets[option] : undefined
        if (!atoms) {
            console.log("Unknown syndrome, reseting compensation", option)
            setColours(hue(0), hue(120), hue(240))
            return
        }
        setColours(atoms[0], atoms[1], atoms[2])
        presetList.currentIndex = option
    }

    function resetToDefault() {
        setColours(hue(0), hue(120), hue(240))
        presetList.currentIndex = 1
    }

    // A copy: a colour read from a property follows the property.
    function copy(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, colour.a)
    }

    function commit() {
        storedColours = [copy(red), copy(green), copy(blue)]
        colourAtomsChanged(red, green, blue)
        if (presetList.currentIndex !== storedIndex) {
            storedIndex = presetList.currentIndex
            colourblindOptionChanged(storedIndex)
        }
    }

    function cancel() {
        setColours(storedColours[0], storedColours[1], storedColours[2])
        presetList.currentIndex = storedIndex
        visible = false
    }

    function accept() {
        ColourSpace.atoms.red = red
        ColourSpace.atoms.green = green
        ColourSpace.atoms.blue = blue
        commit()
        if (mainWindow)
            mainWindow.applyTheme()
        visible = false
    }

    // Two hex digits per channel, each channel × 255 truncated.
    function hexName(colour) {
        const digits = function (v) { return ("0" + Math.floor(v * 255).toString(16)).slice(-2) }
        return "#" + digits(colour.r) + digits(colour.g) + digits(colour.b)
    }

    // The handles show the atoms in use when the dialogue opens.
    onVisibleChanged: {
        if (!visible)
            return
        setColours(ColourSpace.atoms.red, ColourSpace.atoms.green, ColourSpace.atoms.blue)
        commit()
    }
    onRedChanged: triangle.resetColours()
    onGreenChanged: triangle.resetColours()
    onBlueChanged: triangle.resetColours()

    Connections {
        target: Session
        function onLanguageCodeChanged() { dialogue.rebuildList() }
    }

    Component.onCompleted: rebuildList()

    // A handle on the hue bar for the atom named by key, its colour's name
    // underneath.
    component AtomHandle: HueSelectorHandle {
        id: handle
        required property string key
        objectName: "handle" + text
        bounds: hueBar
        width: hueBar.handleWidth
        bg: dialogue[key]
        textColour: ColourUtils.contrastingColourFor(dialogue[key])
        onNewPosition: (fraction) => {
            dialogue[key] = Qt.hsva(fraction, 1, 1, 1)
            presetList.currentIndex = 0
        }
        // Handles at one hue would hide each other's names: those stack.
        readonly property int labelRow: hueBar.labelRow(handle)
        Text {
            objectName: "label" + handle.text
            anchors.top: parent.bottom
            anchors.topMargin: 0.3 * Theme.textSize.normal + handle.labelRow * height
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialogue.hexName(dialogue[handle.key])
            font.pixelSize: Theme.textSize.small
            font.family: Theme.font.regular
            color: "white"
        }
    }

    FocusReceiver {
        focusRequested: dialogue.visible
        priority: 2
    }

    // Nothing below reacts to the mouse while the dialogue is over it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 3 * Theme.gutter
        spacing: 1.5 * Theme.gutter

        Text {
            id: header
            objectName: "accessibilityHeader"
            text: dialogue.dt(qsTr("Accessibility"))
            font.pixelSize: Theme.textSize.header
            font.family: Theme.font.regular
            color: "white"
        }

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pixelSize: Theme.textSize.normal
            font.family: Theme.font.regular
            color: "white"
            text: dialogue.dt(qsTr("<p>Choose your type of colour blindness in the list below to select a preset colour compensation scheme.</p>"))
                  + dialogue.dt(qsTr("<p>You can also manually adjust the hues used in the program from the colour selector into values more visible for you.</p>"))
        }

        Row {
            id: choiceRow
            width: parent.width
            height: content.height - y - hueArea.height - buttons.height - 2 * content.spacing
            spacing: 2 * Theme.gutter

            ListView {
                id: presetList
                objectName: "presetList"
                width: 0.6 * parent.width
                height: parent.height
                clip: true
                currentIndex: 1
                boundsBehavior: Flickable.StopAtBounds
                model: ListModel { id: presetModel }
                ScrollBar.vertical: ScrollBar {
                    policy: presetList.contentHeight > presetList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                section.property: "section"
                section.delegate: Text {
                    required property string section
                    width: presetList.width
                    height: section === "" ? 0 : 2.2 * Theme.textSize.normal
                    visible: section !== ""
                    verticalAlignment: Text.AlignBottom
                    text: section
                    font.pixelSize: Theme.textSize.normal
                    font.family: Theme.font.bold
                    font.bold: true
                    color: "white"
                }
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string label
                    required property string second
                    objectName: "preset/" + index
                    width: presetList.width
                    height: 2 * Theme.textSize.normal
                    color: ListView.isCurrentItem ? "#3a3a3a" : rowMouse.containsMouse ? "#1e1e1e" : "transparent"
                    Text {
                        x: Theme.gutter
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width / 2 - 2 * Theme.gutter
                        elide: Text.ElideRight
                        text: row.label
                        font.pixelSize: Theme.textSize.normal
                        font.family: Theme.font.regular
                        color: "white"
                    }
                    Text {
                        x: row.width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width / 2 - Theme.gutter
                        elide: Text.ElideRight
                        visible: row.second !== ""
                        text: "(" + row.second + ")"
                        font.pixelSize: Theme.textSize.normal
                        font.family: Theme.font.regular
                        color: "#c8c8c8"
                    }
                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: dialogue.applyPreset(row.index)
                    }
                }
            }

            Item {
                width: parent.width - presetList.width - parent.spacing
                height: parent.height
                RgbTriangle {
                    id: triangle
                    objectName: "colourTriangle"
                    anchors.centerIn: parent
                    height: Math.min(parent.height * 0.8, parent.width / 2)
                    width: 2 * height
                    atoms: QtObject {
                        readonly property color red: dialogue.red
                        readonly property color green: dialogue.green
                        readonly property color blue: dialogue.blue
                    }
                }
            }
        }

        // The handles' tags stand above the bar, their colour names below.
        Item {
            id: hueArea
            width: parent.width
            height: handleTagHeight + hueBar.height + 0.3 * Theme.textSize.normal + 4.2 * Theme.textSize.small
            readonly property real handleTagHeight: 3 * Theme.textSize.normal

            Item {
                id: hueBar
                objectName: "hueBar"
                y: hueArea.handleTagHeight
                width: parent.width
                height: 80
                readonly property real handleWidth: 2 * Theme.textSize.normal

                function fractionOf(colour) {
                    return Math.max(0, colour.hsvHue)
                }

                // How many of the handles before this one (R, G, B) stand
                // close enough for their names to meet.
                function labelRow(handle) {
                    const order = [handleR, handleG, handleB]
                    let row = 0
                    for (const other of order) {
                        if (other === handle)
                            break
                        if (Math.abs(other.x - handle.x) < 4 * Theme.textSize.small)
                            ++row
                    }
                    return row
                }

                function placeHandles() {
                    handleR.setPosition(fractionOf(dialogue.red))
                    handleG.setPosition(fractionOf(dialogue.green))
                    handleB.setPosition(fractionOf(dialogue.blue))
                }

                onWidthChanged: placeHandles()
                Component.onCompleted: placeHandles()

                Rectangle {
                    x: hueBar.handleWidth / 2
                    width: parent.width - hueBar.handleWidth
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0 / 12; color: Qt.hsva(0 / 12, 1, 1, 1) }
                        GradientStop { position: 1 / 12; color: Qt.hsva(1 / 12, 1, 1, 1) }
                        GradientStop { position: 2 / 12; color: Qt.hsva(2 / 12, 1, 1, 1) }
                        GradientStop { position: 3 / 12; color: Qt.hsva(3 / 12, 1, 1, 1) }
                        GradientStop { position: 4 / 12; color: Qt.hsva(4 / 12, 1, 1, 1) }
                        GradientStop { position: 5 / 12; color: Qt.hsva(5 / 12, 1, 1, 1) }
                        GradientStop { position: 6 / 12; color: Qt.hsva(6 / 12, 1, 1, 1) }
                        GradientStop { position: 7 / 12; color: Qt.hsva(7 / 12, 1, 1, 1) }
                        GradientStop { position: 8 / 12; color: Qt.hsva(8 / 12, 1, 1, 1) }
                        GradientStop { position: 9 / 12; color: Qt.hsva(9 / 12, 1, 1, 1) }
                        GradientStop { position: 10 / 12; color: Qt.hsva(10 / 12, 1, 1, 1) }
                        GradientStop { position: 11 / 12; color: Qt.hsva(11 / 12, 1, 1, 1) }
                        GradientStop { position: 12 / 12; color: Qt.hsva(0, 1, 1, 1) }
                    }
                }

                AtomHandle { id: handleR; key: "red"; text: "R" }
                AtomHandle { id: handleG; key: "green"; text: "G" }
                AtomHandle { id: handleB; key: "blue"; text: "B" }
            }
        }

        Item {
            id: buttons
            width: parent.width
            height: Theme.presets.buttonMinHeight
            StandardButton {
                objectName: "cancelButton"
                anchors.left: parent.left
                text: dialogue.dt(qsTr("Cancel"))
                onClicked: dialogue.cancel()
            }
            StandardButton {
                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: dialogue.dt(qsTr("Reset to default"))
                onClicked: dialogue.resetToDefault()
            }
            StandardButton {
                objectName: "acceptButton"
                anchors.right: parent.right
                text: dialogue.dt(qsTr("Accept"))
                onClicked: dialogue.accept()
            }
        }
    }
}
