import QtQuick
import QtQuick.Controls as Controls
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import Translation 1.0
import "qrc:/common"
import "qrc:/qml/components"
import "support"

// Step 4 of the workflow: the kind of listening space, which fixes the
// measurement positions. A category or an arrangement is chosen from the menu
// under this page's navigation point; the panels below describe the choice.
PageTemplate {
    id: page

    signal changesConfirmed()

    // Menu ids of the categories; arrangements use their own values.
    readonly property int homeId: -1
    readonly property int auditoriumId: -2
    readonly property int stageId: -3

    // Measurements beyond the main position exist: a change needs the button.
    property bool confirmChange: false
    // An engine measurement exists, so the confirm button may be pressed.
    property bool allowChange: true
    property var availabilityList: []
    readonly property int arrangement: menu.currentSelection !== null && menu.currentSelection >= 0
                                       ? menu.currentSelection : -1
    readonly property var mostRecentClick: menu.mostRecentClick
    readonly property bool clickedArrangement: mostRecentClick !== null && mostRecentClick >= 0
    readonly property alias menu: menu
    readonly property alias confirmButton: confirmButton
    readonly property alias confirmToolTip: confirmToolTip
    readonly property real windowHeight: page.window ? page.window.height : page.height
    // Below the menu and its nested row.
    readonly property real menuClearance: 2 * (menu.y + menu.height) + Theme.gutter

    title: dt(qsTr("Select Sweet Spot"))
    logTitleName: "Select Sweet Spot"
    helpTitle: dt(qsTr("Select sweet spot"))
    helpContent: HelpTexts.selectHelpText(ViewName.SelectArrangement)
    readyToProceed: arrangement >= 0
    done: true

    function displayName(id) {
        switch (id) {
        case homeId: return dt(qsTr("Home"))
        case Arrangement.Chair: return dt(qsTr("Focused"))
        case Arrangement.FocusedSofa: return dt(qsTr("Wide"))
        case Arrangement.WideSofa: return dt(qsTr("Expanded"))
        case Arrangement.Studio: return dt(qsTr("Studio"))
        case auditoriumId: return dt(qsTr("Auditorium"))
        case Arrangement.SmallAuditorium: return dt(qsTr("Classroom"))
        case Arrangement.LargeAuditorium: return dt(qsTr("Theatre"))
        case stageId: return dt(qsTr("Stage"))
        case Arrangement.SmallStage: return dt(qsTr("Small"))
        case Arrangement.LargeStage: return dt(qsTr("Large"))
        case Arrangement.CarSeat: return dt(qsTr("CarSeat"))
        }
        return ""
    }

    function categoryOf(id) {
        switch (id) {
        case Arrangement.Chair:
        case Arrangement.FocusedSofa:
        case Arrangement.WideSofa:
        case Arrangement.Debug:
            return homeId
        case Arrangement.SmallAuditorium:
        case Arrangement.LargeAuditorium:
            return auditoriumId
        case Arrangement.SmallStage:
        case Arrangement.LargeStage:
            return stageId
        }
        return id
    }

    function available(id) {
        return availabilityList.length > id && availabilityList[id] === true
    }

    function sessionArrangement() {
        var current = Session.arrangement
        return current === Arrangement.Debug ? Arrangement.Chair : current
    }

    function setAvailableArrangements(availability) {
        var list = availability || []
        var same = menu.options.length > 0 && JSON.stringify(list) === JSON.stringify(availabilityList)
        availabilityList = list
        if (same)
            showSelection(true)
        else
            rebuildMenu(true)
    }

    // The options stay as they are when only the selection is to be shown:
    // options destroyed while they glide would take their animation with them.
    function refresh() {
        if (menu.options.length > 0)
            showSelection(false)
        else
            rebuildMenu(false)
    }

    function showSelection(showCategory) {
        var current = sessionArrangement()
        menu.select(current)
        menu.shareClick(showCategory ? categoryOf(current) : current)
    }

    function resetArrangement() {
        menu.select(sessionArrangement())
    }

    // Adds a category with its available members, preselecting the first
    // member of `preference` that is offered.
    function addCategory(id, members, preference) {
        var offered = members.filter(available)
        if (offered.length === 0)
            return
        var nested = menu.addSubmenu(id, displayName(id))
        nested.clickedOption.connect(logChoice)
        for (var m = 0; m < offered.length; ++m)
            nested.addOption(offered[m], displayName(offered[m]))
        for (var p = 0; p < preference.length; ++p) {
            if (available(preference[p])) {
                nested.select(preference[p])
                break
            }
        }
    }

    function rebuildMenu(showCategory) {
        menu.clear()
        addCategory(homeId, [Arrangement.Chair, Arrangement.FocusedSofa, Arrangement.WideSofa],
                    [Arrangement.FocusedSofa, Arrangement.WideSofa, Arrangement.Chair])
        if (available(Arrangement.Studio))
            menu.addOption(Arrangement.Studio, displayName(Arrangement.Studio))
        addCategory(auditoriumId, [Arrangement.SmallAuditorium, Arrangement.LargeAuditorium],
                    [Arrangement.SmallAuditorium, Arrangement.LargeAuditorium])
        addCategory(stageId, [Arrangement.SmallStage, Arrangement.LargeStage],
                    [Arrangement.SmallStage, Arrangement.LargeStage])
        showSelection(showCategory)
    }

    function logChoice(id) {
        choiceLogger.name = displayName(id)
        choiceLogger.logInteraction()
    }

    // An illustration of the measurement layouts, or null while its picture
    // is not there.
    function illustration(name) {
        var component = Qt.createComponent("qrc:/common/" + name + ".qml")
        return component.status === Component.Ready ? component : null
    }

    Connections {
        target: Session
        function onArrangementChanged() { page.resetArrangement() }
    }

    InteractionLogger {
        id: choiceLogger
        location: page.logTitleName
        item: "arrangement menu"
        actionType: click
        behaviorType: config
    }

    // ---- the panels

    Item {
        id: panelArea
        objectName: "panelArea"
        anchors.fill: parent
        anchors.bottomMargin: page.bottomMargin

        ArrangementCategory {
            objectName: "category-home"
            anchors.fill: parent
            categoryId: page.homeId
            visible: page.categoryOf(page.mostRecentClick) === categoryId
            panelTop: page.menuClearance
            backgroundMode: page.mostRecentClick !== categoryId
            members: [Arrangement.Chair, Arrangement.FocusedSofa, Arrangement.WideSofa]
            header: dt(qsTr("Living rooms and small dedicated listening spaces"))
            description: dt(qsTr("The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight."))
            source: "qrc:/assets/img/home.svgz"
            overlayColour: Theme.components.props.home.overlay
            plunge: 0.28
            gradientOpacity: 0.95
        }
        ArrangementCategory {
            objectName: "category-auditorium"
            anchors.fill: parent
            categoryId: page.auditoriumId
            visible: page.categoryOf(page.mostRecentClick) === categoryId
            panelTop: page.menuClearance
            backgroundMode: page.mostRecentClick !== categoryId
            members: [Arrangement.SmallAuditorium, Arrangement.LargeAuditorium]
            header: dt(qsTr("Classrooms, lecture halls and theatres"))
            description: dt(qsTr("The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres."))
            source: "qrc:/assets/img/auditorium.png"
            overlayColour: Theme.components.props.auditorium.overlay
        }
        ArrangementCategory {
            objectName: "category-stage"
            anchors.fill: parent
            categoryId: page.stageId
            visible: page.categoryOf(page.mostRecentClick) === categoryId
            panelTop: page.menuClearance
            backgroundMode: page.mostRecentClick !== categoryId
            members: [Arrangement.SmallStage, Arrangement.LargeStage]
            header: dt(qsTr("Indoors and outdoors live performance stages"))
            description: dt(qsTr("The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages."))
            source: "qrc:/assets/img/stage.svg"
            overlayColour: Theme.components.props.stage.overlay
        }

        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.Chair
            header: dt(qsTr("Focused sweet spot"))
            description: dt(qsTr("For a single listener in a dedicated seating position."))
            numPositions: 9
            illustration: page.illustration("ManInArmchair")
            illustrationWidth: 0.4 * page.windowHeight - 2 * Theme.gutter
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.FocusedSofa
            header: dt(qsTr("Wide sweet spot"))
            description: dt(qsTr("For a small group of listeners across a few seating positions, like a sofa."))
            numPositions: 13
            illustration: page.illustration("ManInSofa")
            illustrationWidth: 0.6 * page.windowHeight
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.WideSofa
            header: dt(qsTr("Expanded sweet spot"))
            description: dt(qsTr("For a larger group of listeners across many seating positions, like a home theater."))
            numPositions: 17
            illustration: page.illustration("CoupleInSofa")
            illustrationWidth: 0.6 * page.windowHeight
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.Studio
            header: dt(qsTr("Music studio or music workstation"))
            description: dt(qsTr("The listening space to be corrected is that of a music studio with a technician working in front of a workstation."))
            numPositions: 9
            illustration: page.illustration("ManInStudio")
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.SmallAuditorium
            header: dt(qsTr("Classrooms and lecture halls"))
            description: dt(qsTr("The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls."))
            numPositions: 13
            illustration: page.illustration("SmallAuditoriumIllustration")
            alternativeView: true
            illustrationHeight: 0.75 * height
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.LargeAuditorium
            header: dt(qsTr("Presentation halls and theatres"))
            description: dt(qsTr("This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre."))
            numPositions: 13
            illustration: page.illustration("LargeAuditoriumIllustration")
            alternativeView: true
            illustrationWidth: illustrationArea
            illustrationHeight: height
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.SmallStage
            header: dt(qsTr("Small Stage"))
            subheader: dt(qsTr("Indoor and outdoor environments"))
            description: dt(qsTr("The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar."))
            numPositions: 13
            illustration: page.illustration("SmallStageIllustration")
            alternativeView: true
            illustrationHeight: 0.75 * height
        }
        ArrangementItem {
            objectName: "arrangement-" + arrangement
            anchors.fill: parent
            visible: page.mostRecentClick === arrangement
            arrangement: Arrangement.LargeStage
            header: dt(qsTr("Large Stage"))
            subheader: dt(qsTr("Indoor and outdoor environments"))
            description: dt(qsTr("The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience."))
            numPositions: 13
            illustration: page.illustration("LargeStageIllustration")
            alternativeView: true
            illustrationHeight: 0.75 * height
        }
    }

    // ---- the menu, hanging from this page's navigation point

    NavigationSubmenu {
        id: menu
        objectName: "arrangementMenu"
        width: page.width
        z: 1
        ownerPage: page
        boundaryItem: page
        markMostRecentClick: true
        showMainMenuZazadivor: !page.lightboxMode
        // Centred on the page until the navigation bar says where its point is.
        anchorX: page.interfaceInfo.navigationBarPointX > 0 ? page.interfaceInfo.navigationBarPointX
                                                            : page.width / 2
        onClickedOption: function (id) { page.logChoice(id) }
    }

    // ---- confirming a change over existing measurements

    StandardButton {
        id: confirmButton
        objectName: "confirmButton"
        text: dt(qsTr("Confirm change"))
        minWidth: page.width / 5
        maxWidth: page.width / 5
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.bottomMargin
        z: 1
        visible: page.arrangement >= 0 && page.confirmChange
                 && page.arrangement !== page.sessionArrangementValue && page.clickedArrangement
        enabled: page.allowChange
        onClicked: page.changesConfirmed()

        MouseArea {
            id: disabledHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        Controls.ToolTip {
            id: confirmToolTip
            objectName: "confirmToolTip"
            delay: 200
            visible: !confirmButton.enabled && disabledHover.containsMouse
            text: dt(qsTr("In order to resume measurements, connect to a recording device."))
        }
    }
    readonly property int sessionArrangementValue: Session.arrangement
}
