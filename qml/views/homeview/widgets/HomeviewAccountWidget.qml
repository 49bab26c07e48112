import QtQuick
import QtQuick.Window
import Homeview 1.0 as HV
import Session 1.0
import "../components"

// The menu bar's account: "Log in" while logged out (a click asks for the
// log-in page); the user's name, else e-mail, while logged in, with a menu to
// the account's web page and to log out.
Item {
    id: widget

    property var session: Session
    property Item menuParent: Window.window ? Window.window.contentItem : widget
    property url accountPageAddress: "https://account.tamsel.invalid/"
    // Opens a web address; tests put their own in.
    property var openUrl: function (url) { Qt.openUrlExternally(url) }
    readonly property bool loggedIn: session.loggedIn === true
    readonly property string userName: session.userName !== undefined ? String(session.userName) : ""
    readonly property string userEmail: session.userEmail !== undefined ? String(session.userEmail) : ""
    readonly property string text: !loggedIn ? qsTr("Log in") : userName !== "" ? userName : userEmail
    readonly property alias menu: menu
    readonly property alias button: button

    signal logIn
    signal logOut

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function activate() {
        if (!loggedIn) {
            logIn()
            return
        }
        if (menu.visible) {
            menu.deactivate()
            return
        }
        menu.clearOptions()
        menu.addOption("account", qsTr("Account"))
        menu.addOption("logOut", qsTr("Log out"))
        menu.updateWidth()
        const right = button.mapToItem(menu.parent, button.width, button.height)
        menu.displayAt(right.x - menu.width, right.y)
    }

    function choose(id) {
        if (id === "account")
            openUrl(accountPageAddress)
        else if (id === "logOut")
            logOut()
    }

    // Logged out while the menu is open: its entries no longer apply.
    onLoggedInChanged: menu.deactivate()

    HomeviewButton {
        id: button
        objectName: "accountButton"
        text: widget.text
        style: HV.ButtonStyle.NeutralTertiary
        size: HV.ButtonSize.Small
        onClicked: widget.activate()
    }

    HomeviewPopupMenu {
        id: menu
        objectName: "accountMenu"
        parent: widget.menuParent
        onItemClicked: (id) => widget.choose(id)
    }
}
