import QtQuick
import QtQuick.Scene3D
import Qt3D.Core
import Qt3D.Render
import Qt3D.Extras
import Plot3D 1.0

// A function of two variables as a textured surface seen in perspective from
// the front and above: x across, y into the picture, the level as height.
// The controller fills the vertex buffer; this item lays out the triangles.
Item {
    id: plot3d

    // The vertex grid must be laid out again / only the heights recomputed.
    signal rebuild
    signal refresh

    readonly property Plot3dController controller: surfaceController
    readonly property alias vertexBuffer: vertexBuffer
    readonly property alias indexBuffer: indexBuffer
    property int nVerticesX: 250
    property int nVerticesY: 250
    readonly property int totalVertices: usableCount(nVerticesX) * usableCount(nVerticesY)
    // Indices of the triangles now in the index buffer.
    readonly property int indexCount: d.builtColumns > 0 ? (d.builtColumns - 1) * (d.builtRows - 1) * 6 : 0
    property color background: "white"
    property PlotAxis xAxis: PlotAxis {
        min: 10
        max: 24000
        logarithmic: true
    }
    property PlotAxis yAxis: PlotAxis {
        min: 0
        max: 0.25
    }
    property PlotAxis zAxis: PlotAxis {
        min: -30
        max: 10
    }

    function requestRefresh() {
        updateTimer.start()
    }
    function requestRebuild() {
        d.rebuildMarked = true
        updateTimer.start()
    }

    // A grid needs two vertices per axis to have a cell; the controller
    // counts the same way.
    function usableCount(count) {
        return Math.max(2, count)
    }

    // Two triangles per grid cell, t being the cell's top-left vertex.
    function triangleIndices(columns, rows) {
        var indices = new Uint32Array((columns - 1) * (rows - 1) * 6)
        var k = 0
        for (var row = 0; row < rows - 1; ++row) {
            for (var column = 0; column < columns - 1; ++column) {
                var t = column + row * columns
                indices[k++] = t
                indices[k++] = t + 1
                indices[k++] = t + columns
                indices[k++] = t + 1
                indices[k++] = t + columns + 1
                indices[k++] = t + columns
            }
        }
        return indices
    }

    // The part of `up` at right angles to the line of sight.
    function upPerpendicularToView(position, target, up) {
        var view = target.minus(position).normalized()
        return up.minus(view.times(up.dotProduct(view))).normalized()
    }

    onNVerticesXChanged: requestRebuild()
    onNVerticesYChanged: requestRebuild()
    onXAxisChanged: requestRefresh()
    onYAxisChanged: requestRefresh()
    onZAxisChanged: requestRefresh()
    Component.onCompleted: requestRebuild()

    QtObject {
        id: d
        property bool rebuildMarked: false
        readonly property int vertexBytes: 32
        // The grid the buffers hold; none before the first rebuild.
        property int builtColumns: 0
        property int builtRows: 0
    }

    Plot3dController {
        id: surfaceController
        plot: plot3d
    }

    Connections {
        target: plot3d.xAxis
        function onZoomChanged() { plot3d.requestRefresh() }
    }
    Connections {
        target: plot3d.yAxis
        function onZoomChanged() { plot3d.requestRefresh() }
    }
    Connections {
        target: plot3d.zAxis
        function onZoomChanged() { plot3d.requestRefresh() }
    }

    // Gathers the requests of one event-loop turn into one update.
    Timer {
        id: updateTimer
        interval: 0
        repeat: false
        onTriggered: {
            if (!d.rebuildMarked) {
                plot3d.refresh()
                return
            }
            d.rebuildMarked = false
            var columns = plot3d.usableCount(plot3d.nVerticesX)
            var rows = plot3d.usableCount(plot3d.nVerticesY)
            indexBuffer.data = plot3d.triangleIndices(columns, rows).buffer
            plot3d.rebuild()
            // Drawn only once the controller has laid out the whole grid, so
            // that the mesh never reads past the vertices.
            var complete = vertexBuffer.data.byteLength === columns * rows * d.vertexBytes
            d.builtColumns = complete ? columns : 0
            d.builtRows = complete ? rows : 0
        }
    }

    // Where the scene cannot be drawn, the plot shows its background.
    Rectangle {
        anchors.fill: parent
        color: plot3d.background
        visible: !sceneLoader.active
    }

    // The scene is made only where the scene graph can draw it: with the
    // software one, a 3-D scene's renderer waits forever for a graphics
    // device. The entities live outside it, so the buffers are always there.
    Loader {
        id: sceneLoader
        anchors.fill: parent
        active: GraphicsInfo.api !== GraphicsInfo.Unknown && GraphicsInfo.api !== GraphicsInfo.Software
                && GraphicsInfo.api !== GraphicsInfo.OpenVG
        sourceComponent: Scene3D {
            // The camera keeps its own 16:9 picture.
            cameraAspectRatioMode: Scene3D.UserAspectRatio
            entity: sceneRoot
        }
    }

    Entity {
        id: sceneRoot

        Camera {
            id: camera
            projectionType: CameraLens.PerspectiveProjection
            fieldOfView: 45
            aspectRatio: 16 / 9
            nearPlane: 0.1
            farPlane: 1000
            position: Qt.vector3d(0, -30, 30)
            viewCenter: Qt.vector3d(0, 0, 0)
            upVector: plot3d.upPerpendicularToView(position, viewCenter, Qt.vector3d(0, 0, 1))
        }

        components: [
            RenderSettings {
                activeFrameGraph: ForwardRenderer {
                    camera: camera
                    clearColor: plot3d.background
                }
            }
        ]

        Entity {
            id: surface
            enabled: d.builtColumns > 0

            Buffer {
                id: vertexBuffer
                usage: Buffer.DynamicDraw
            }
            Buffer {
                id: indexBuffer
                usage: Buffer.StaticDraw
            }

            GeometryRenderer {
                id: mesh
                primitiveType: GeometryRenderer.Triangles
                geometry: Geometry {
                    Attribute {
                        attributeType: Attribute.VertexAttribute
                        name: defaultPositionAttributeName
                        vertexBaseType: Attribute.Float
                        vertexSize: 3
                        byteOffset: 0
                        byteStride: d.vertexBytes
                        count: d.builtColumns * d.builtRows
                        buffer: vertexBuffer
                    }
                    Attribute {
                        attributeType: Attribute.VertexAttribute
                        name: defaultNormalAttributeName
                        vertexBaseType: Attribute.Float
                        vertexSize: 3
                        byteOffset: 12
                        byteStride: d.vertexBytes
                        count: d.builtColumns * d.builtRows
                        buffer: vertexBuffer
                    }
                    Attribute {
                        attributeType: Attribute.VertexAttribute
                        name: defaultTextureCoordinateAttributeName
                        vertexBaseType: Attribute.Float
                        vertexSize: 2
                        byteOffset: 24
                        byteStride: d.vertexBytes
                        count: d.builtColumns * d.builtRows
                        buffer: vertexBuffer
                    }
                    Attribute {
                        attributeType: Attribute.IndexAttribute
                        vertexBaseType: Attribute.UnsignedInt
                        count: plot3d.indexCount
                        buffer: indexBuffer
                    }
                }
            }

            TextureMaterial {
                id: material
                texture: Texture2D {
                    generateMipMaps: true
                    minificationFilter: Texture.LinearMipMapLinear
                    magnificationFilter: Texture.Linear
                    maximumAnisotropy: 16
                    wrapMode {
                        x: WrapMode.Repeat
                        y: WrapMode.Repeat
                    }
                    TextureImage {
                        source: "qrc:/assets/img/simple_checkered_texture.png"
                    }
                }
            }

            Transform {
                id: transform
                scale: 10
            }

            components: [mesh, material, transform]
        }
    }
}
