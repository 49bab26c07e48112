import QtQuick
import Qt5Compat.GraphicalEffects
import ColourSpace 1.0
import JS 1.0

// A colour triangle over the three primaries: red at the apex, green at the
// bottom left, blue at the bottom right, each built from `atoms`.
Item {
    id: root

    property var atoms: ColourSpace.atoms
    property bool barycentric: false
    // Rendered at this height and scaled to the item; masked to the triangle.
    property real internalHeight: height

    implicitWidth: 2 * implicitHeight

    function resetColours(newAtoms) {
        if (newAtoms !== undefined)
            atoms = newAtoms
        canvas.requestPaint()
    }

    onBarycentricChanged: canvas.requestPaint()
    onAtomsChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        readonly property int rows: Math.max(1, Math.round(root.internalHeight))
        width: 2 * rows
        height: rows
        anchors.centerIn: parent
        scale: root.height > 0 ? root.height / rows : 1
        visible: root.internalHeight === root.height

        onRowsChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var w = width
            var h = height
            var red = ColourSpace.build("#ff0000", root.atoms)
            var green = ColourSpace.build("#00ff00", root.atoms)
            var blue = ColourSpace.build("#0000ff", root.atoms)
            if (!root.barycentric) {
                for (var y = 0; y < h; ++y) {
                    var f = y / h
                    var left = Qt.rgba(red.r + (green.r - red.r) * f, red.g + (green.g - red.g) * f,
                                       red.b + (green.b - red.b) * f, 1)
                    var right = Qt.rgba(red.r + (blue.r - red.r) * f, red.g + (blue.g - red.g) * f,
                                        red.b + (blue.b - red.b) * f, 1)
                    var x0 = w / 2 - y - 0.5
                    var gradient = ctx.createLinearGradient(x0, 0, x0 + 2 * y + 1, 0)
                    gradient.addColorStop(0, left)
                    gradient.addColorStop(1, right)
                    ctx.fillStyle = gradient
                    ctx.fillRect(x0, y, 2 * y + 1, 1)
                }
                return
            }
            var apex = [w / 2, 0]
            var bottomLeft = [0, h]
            var bottomRight = [w, h]
            var clamp = function (v) { return Math.max(0, Math.min(1, v)) }
            for (var py = 0; py < h; ++py) {
                for (var px = Math.floor(w / 2 - py - 0.5); px < w / 2 + py + 0.5; ++px) {
                    if (px < 0 || px >= w)
                        continue
                    var weights = JS.barycentric([px + 0.5, py + 0.5], apex, bottomLeft, bottomRight)
                    ctx.fillStyle = ColourSpace.build(Qt.rgba(clamp(weights[2]), clamp(weights[0]),
                                                              clamp(weights[1]), 1), root.atoms)
                    ctx.fillRect(px, py, 1, 1)
                }
            }
        }
    }

    // At another height the rendering is scaled and cut to the triangle.
    OpacityMask {
        anchors.fill: parent
        visible: root.internalHeight !== root.height
        source: ShaderEffectSource {
            sourceItem: canvas
            hideSource: false
        }
        maskSource: Item {
            width: root.width
            height: root.height
            IsoscelesTriangle {
                horizontalMargins: 0.01 * root.width
                verticalMargins: 0.01 * root.width
                colour: "white"
            }
        }
    }
}
