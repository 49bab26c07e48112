import QtQuick
import QtTest
import BrightTheme 1.0
import Session 1.0
import TamselTest 1.0
import "qrc:/qml/components"
import "qrc:/qml/views"

// The login page's e-mail check, the login status lines, the device button
// and the IP address box of the device page.
Item {
    TestMainWindow {
        id: testWindow

        UserLogin {
            id: login
            width: 1600
            height: 900
            visible: false
        }
        LogInStatusText {
            id: status
        }
        DeviceButton {
            id: deviceButton
            x: 100
            y: 100
            width: 200
            manufacturer: "<b>Maker</b>"
            name: "<img src='http://127.0.0.1:1/x.png'>Room"
        }
        IpAddressButton {
            id: ipButton
            x: 800
            y: 50
        }
    }

    SignalSpy {
        id: acceptedSpy
        target: ipButton
        signalName: "accepted"
    }

    TestCase {
        name: "LoginAndDeviceComponents"
        when: windowShown

        function test_emailCheck_data() {
            return [
                { tag: "at sign first", text: "@a.b", ok: false },
                { tag: "at sign last", text: "a@", ok: false },
                { tag: "one each side", text: "a@b", ok: true },
                { tag: "no at sign", text: "ab", ok: false },
                { tag: "empty", text: "", ok: false },
                { tag: "second at sign last", text: "a@b@", ok: true },
                { tag: "only an at sign", text: "@", ok: false }
            ]
        }
        function test_emailCheck(data) {
            compare(login.checkEmailFormat(data.text), data.ok)
        }

        function test_statusLines() {
            const lines = []
            for (let i = 0; i < status.children.length; ++i)
                if (status.children[i].text !== undefined)
                    lines.push(status.children[i])
            compare(lines[0].text, "Tamsel Kestro v" + Session.softwareVersion)
            compare(lines[1].text, Session.loggedIn ? "Signed in as " + Session.userEmail
                                                    : "Not signed into Tamsel account")
            compare(status.width, Math.max(lines[0].implicitWidth, lines[1].implicitWidth))
        }

        // Names from the network are shown as they are, never as markup.
        function test_deviceTextsArePlain() {
            const texts = []
            const collect = function (item) {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.textFormat !== undefined)
                        texts.push(child)
                    collect(child)
                }
            }
            collect(deviceButton)
            compare(texts.length, 2)
            for (const text of texts)
                compare(text.textFormat, Text.PlainText)
            compare(deviceButton.height, 250)
        }

        // Typing as the input's edits arrive: the text changes, then textEdited.
        function type(text) {
            ipButton.input.text = text
            ipButton.input.textEdited()
        }

        function test_ipBox() {
            BrightTheme.setTheme()
            Session.setSetting("ipAddressHistory", "")
            ipButton.address = ""
            ipButton.open()
            verify(ipButton.extended)
            type("300.1.1.1")
            compare(ipButton.input.text, "255.1.1.1")
            type("10.0.0")
            verify(ipButton.handleKey(Qt.Key_Return))
            compare(acceptedSpy.count, 0)
            verify(ipButton.extended)
            type("10.0.0.7:5000")
            verify(ipButton.handleKey(Qt.Key_Return))
            compare(acceptedSpy.count, 1)
            compare(ipButton.address, "10.0.0.7:5000")
            verify(!ipButton.extended)
            compare(Session.getSetting("ipAddressHistory", ""), "10.0.0.7:5000")
            ipButton.input.text = ""
            ipButton.open()
            compare(ipButton.input.text, "10.0.0.7:5000")
            verify(ipButton.handleKey(Qt.Key_Escape))
            verify(!ipButton.extended)
            verify(!ipButton.handleKey(Qt.Key_A))
        }
    }
}
