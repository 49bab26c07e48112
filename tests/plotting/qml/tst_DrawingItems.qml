import QtQuick
import QtTest
import Patterns 1.0
import PlottingTest 1.0
import TamselTest 1.0
import TamselTypes 1.0
import TestSupport 1.0

// The drawing items, a stripe tile and device icons as a page shows them.
Item {
    property bool iconsServed: false

    TestMainWindow {
        id: testWindow
        color: "#272f39"

        component Caption: Text {
            color: "#e4e7ec"
            font.pixelSize: 22
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Row {
            x: 60
            y: 60
            spacing: 60

            Column {
                spacing: 16
                Item {
                    width: 420
                    height: 300
                    // Frame lines between listening positions.
                    DottedPath {
                        id: frame
                        anchors.fill: parent
                        colour: "#c2c5cc"
                        thickness: 3
                        dashSize: 2
                        spaceSize: 2
                        path: [Qt.point(0, 1), Qt.point(0, 0.2), Qt.point(0.5, 0), Qt.point(1, 0.2),
                            Qt.point(1, 1)]
                    }
                    DottedPath {
                        anchors.fill: parent
                        colour: "#5ac8dc"
                        thickness: 2
                        path: [Qt.point(0.5, 0.15), Qt.point(0.5, 1)]
                    }
                }
                Caption { text: "DottedPath" }
            }

            Column {
                spacing: 16
                Item {
                    width: 420
                    height: 300
                    DashedCircle {
                        id: occluded
                        anchors.fill: parent
                        colour: "#c2c5cc"
                        thickness: 4
                    }
                    DashedCircle {
                        anchors.centerIn: parent
                        width: 160
                        height: 160
                        colour: "#5ac8dc"
                    }
                }
                Caption { text: "DashedCircle" }
            }

            Column {
                spacing: 16
                Rectangle {
                    width: 420
                    height: 300
                    color: "transparent"
                    border.color: "#c2c5cc"
                    border.width: 2
                    Image {
                        id: stripes
                        anchors.fill: parent
                        anchors.margins: 2
                        fillMode: Image.Tile
                        // Tiles start at the top left, as the pixel checks expect.
                        horizontalAlignment: Image.AlignLeft
                        verticalAlignment: Image.AlignTop
                        source: Patterns.linePrefix(Patterns.Upslope) + Patterns.line(6, "#8a97a8")
                                + Patterns.line(10, "transparent")
                    }
                }
                Caption { text: "Stripe tile" }
            }
        }

        Row {
            x: 60
            y: 480
            spacing: 60
            Repeater {
                model: [
                    { source: "image://deviceIcons/uuid:png{1}", caption: "Advertised PNG" },
                    { source: "image://deviceIcons/uuid:lectar{1}", caption: "Brand logo" },
                    { source: "image://deviceIcons/uuid:plain{1}", caption: "Default, dark scheme" },
                    { source: "image://deviceIcons/uuid:plain{2}", caption: "Default, bright scheme" }
                ]
                delegate: Column {
                    spacing: 16
                    Rectangle {
                        width: 300
                        height: 260
                        radius: 12
                        color: index === 3 ? "#f4f4f4" : "#1c2332"
                        Image {
                            objectName: "icon" + index
                            anchors.fill: parent
                            anchors.margins: 20
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(260, 220)
                            // Loaded once the test's engine serves device icons.
                            source: iconsServed ? modelData.source : ""
                        }
                    }
                    Caption { text: modelData.caption }
                }
            }
        }
    }

    TestCase {
        name: "DrawingItems"
        when: windowShown

        function initTestCase() {
            verify(PlottingTest.serveDeviceIcons())
            iconsServed = true
        }

        function test_stripesTileTheArea() {
            compare(stripes.status, Image.Ready)
            compare(stripes.sourceSize, Qt.size(16, 16))
            // Read from the window: under the software renderer a grab of the
            // image item alone comes back without its tiles.
            waitForRendering(testWindow.contentItem)
            var picture = grabImage(testWindow.contentItem)
            var origin = stripes.mapToItem(testWindow.contentItem, 0, 0)
            // Rising lines: pixel (x, y) belongs to the stripe of (x + y) mod 16.
            for (var y = 0; y < 32; y += 5) {
                for (var x = 0; x < 32; x += 3) {
                    var inStripe = (x + y) % 16 < 6
                    compare(picture.pixel(origin.x + x, origin.y + y),
                            inStripe ? Qt.rgba(0x8a / 255, 0x97 / 255, 0xa8 / 255, 1)
                                     : Qt.rgba(0x27 / 255, 0x2f / 255, 0x39 / 255, 1),
                            "pixel " + x + "," + y)
                }
            }
        }

        function test_picture() {
            for (var i = 0; i < 4; ++i) {
                var icon = findChild(testWindow.contentItem, "icon" + i)
                verify(icon !== null)
                tryCompare(icon, "status", Image.Ready)
                verify(icon.implicitWidth > 0)
            }
            waitForRendering(testWindow.contentItem)
            verify(TestSupport.grabToArtefact(testWindow, "drawing-items") !== "")
        }
    }
}
