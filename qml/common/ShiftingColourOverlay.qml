import QtQuick
import Qt5Compat.GraphicalEffects

// A slowly moving colour wash: stacked gradients seen through a cloud image
// that turns once every 240 s.
Item {
    id: root

    opacity: 30 / 256
    clip: true

    // A gradient from corner to corner whose end colours step through their
    // lists and which turns at its own rate (degrees per second).
    function addLinearGradient(colours1, secPerColour1, colours2, secPerColour2, rotationDegPerSec) {
        return gradientLayer.createObject(square, {
            colours1: colours1, secPerColour1: secPerColour1,
            colours2: colours2, secPerColour2: secPerColour2,
            rotationDegPerSec: rotationDegPerSec
        })
    }

    Item {
        id: square
        readonly property real side: Math.sqrt(root.width * root.width + root.height * root.height)
        width: side
        height: side
        anchors.centerIn: parent
        visible: false
    }

    // The mask effect ignores its source item's own transform, so the
    // clouds turn inside a still holder.
    Item {
        id: cloudMask
        anchors.fill: square
        visible: false

        Image {
            anchors.fill: parent
            source: "qrc:/assets/img/clouds.png"
            fillMode: Image.Stretch
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 240000
                loops: Animation.Infinite
                running: root.visible
            }
        }
    }

    OpacityMask {
        anchors.fill: square
        source: square
        maskSource: cloudMask
    }

    Component {
        id: gradientLayer

        Item {
            id: layer

            property var colours1: []
            property real secPerColour1: 0
            property var colours2: []
            property real secPerColour2: 0
            property real rotationDegPerSec: 0
            property int index1: 0
            property int index2: 0
            property color colour1: colours1.length > 0 ? colours1[index1 % colours1.length] : "transparent"
            property color colour2: colours2.length > 0 ? colours2[index2 % colours2.length] : "transparent"

            anchors.fill: parent

            Behavior on colour1 { ColorAnimation { duration: 1000 * layer.secPerColour1 } }
            Behavior on colour2 { ColorAnimation { duration: 1000 * layer.secPerColour2 } }

            Timer {
                interval: 1000 * layer.secPerColour1
                repeat: true
                running: interval > 0 && layer.colours1.length > 1
                onTriggered: layer.index1 = (layer.index1 + 1) % layer.colours1.length
            }
            Timer {
                interval: 1000 * layer.secPerColour2
                repeat: true
                running: interval > 0 && layer.colours2.length > 1
                onTriggered: layer.index2 = (layer.index2 + 1) % layer.colours2.length
            }
            RotationAnimator on rotation {
                from: 0
                to: layer.rotationDegPerSec < 0 ? -360 : 360
                duration: layer.rotationDegPerSec === 0 ? 1 : 1000 * 360 / Math.abs(layer.rotationDegPerSec)
                loops: Animation.Infinite
                running: layer.rotationDegPerSec !== 0
            }
            LinearGradient {
                anchors.fill: parent
                start: Qt.point(0, 0)
                end: Qt.point(width, height)
                gradient: Gradient {
                    GradientStop { position: 0; color: layer.colour1 }
                    GradientStop { position: 1; color: layer.colour2 }
                }
            }
        }
    }
}
