import QtQuick
import HelpTexts 1.0
import Session 1.0
import TamselTypes 1.0
import Theme 1.0
import "qrc:/common"
import "qrc:/qml/components"

// The first page: log in to the cloud account, or go on without one.
PageTemplate {
    id: page

    signal logIn(string email, string password)

    readonly property real baseUnit: Math.round(height / 8)
    property alias email: emailField.text
    property alias showLogInSpinner: logInSpinner.visible
    property alias showProceedSpinner: proceedSpinner.visible
    readonly property bool logInEnabled: !showLogInSpinner && !showProceedSpinner
                                         && passwordField.text !== ""
                                         && checkEmailFormat(emailField.text)
    // Where the account is created and managed; a placeholder until the
    // cloud names its own page.
    property string accountPageAddress: "https://account.tamsel.invalid/"

    // True when the first at sign has a character before it and one after it.
    function checkEmailFormat(text) {
        const at = text.indexOf("@")
        return at > 0 && at < text.length - 1
    }

    function submit() {
        if (logInEnabled)
            page.logIn(emailField.text, passwordField.text)
    }

    title: dt(qsTr("Authentication"))
    showStandardInterface: false
    readyToProceed: !showLogInSpinner && !showProceedSpinner
    done: true
    showBackButton: false
    showMenu: true
    proceedButtonText: dt(qsTr("Proceed without logging in"))
    helpTitle: dt(qsTr("User login"))
    helpContent: HelpTexts.selectHelpText(ViewName.UserLogin)
    logTitleName: "UserLogin"
    onProceed: showProceedSpinner = true

    Column {
        id: header

        anchors.horizontalCenter: parent.horizontalCenter
        y: page.baseUnit
        spacing: Theme.gutter

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tamsel Kestro"
            font.pixelSize: page.baseUnit / 1.25
            font.family: Theme.font.regular
            color: Theme.application.contrast
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.dt(qsTr("Log in to your Tamsel account"))
            font.pixelSize: Theme.textSize.title
            font.family: Theme.font.regular
            color: Theme.application.text
        }
    }

    Column {
        id: form

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 2 * Theme.gutter
        width: page.width / 3
        spacing: Theme.gutter

        Text {
            id: errorLine
            objectName: "emailError"
            width: parent.width
            height: Theme.textSize.normal * 1.5
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSize.normal
            color: Theme.application.error
        }

        DesktopTextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            font.pixelSize: Theme.textSize.header
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Accessible.name: emailLabel.text
            onEditingFinished: errorLine.text = text !== "" && !page.checkEmailFormat(text)
                                                ? page.dt(qsTr("Please enter a valid email")) : ""
            Keys.onReturnPressed: page.submit()
            Keys.onEnterPressed: page.submit()
        }
        Rectangle { width: parent.width; height: 1; color: Theme.application.text }
        Text {
            id: emailLabel
            text: page.dt(qsTr("Email address"))
            font.pixelSize: Theme.textSize.small
            color: Theme.application.text
        }

        DesktopTextField {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            font.pixelSize: Theme.textSize.header
            echoMode: TextInput.Password
            Accessible.name: passwordLabel.text
            Keys.onReturnPressed: page.submit()
            Keys.onEnterPressed: page.submit()
        }
        Rectangle { width: parent.width; height: 1; color: Theme.application.text }
        Text {
            id: passwordLabel
            text: page.dt(qsTr("Password"))
            font.pixelSize: Theme.textSize.small
            color: Theme.application.text
        }

        Item {
            width: parent.width
            height: logInButton.height + 2 * Theme.gutter

            Text {
                id: accountLink
                anchors.left: parent.left
                anchors.verticalCenter: logInButton.verticalCenter
                textFormat: Text.RichText
                text: "<a href=\"" + page.accountPageAddress + "\">"
                      + page.dt(qsTr("Create or manage your account")) + "</a>"
                linkColor: Theme.designsystem ? Theme.application.indication : Theme.application.link.text
                font.pixelSize: Theme.textSize.small
                onLinkActivated: function (link) { Qt.openUrlExternally(link) }

                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }

            StandardButton {
                id: logInButton
                objectName: "logInButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: page.dt(qsTr("Log in"))
                enabled: page.logInEnabled
                onClicked: page.submit()
            }

            Spinner {
                id: logInSpinner
                anchors.centerIn: logInButton
                width: 0.8 * logInButton.height
                height: width
                visible: false
            }
        }
    }

    Spinner {
        id: proceedSpinner
        anchors.centerIn: page.proceedButton
        width: 0.8 * page.proceedButton.height
        height: width
        visible: false
    }

    LogInStatusText {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gutter
    }
}
