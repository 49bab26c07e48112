import QtQuick

// A listening space drawn as one picture, with another viewpoint of it for
// the arrangement page.
Item {
    id: picture

    property bool alternativeView: false
    property url plainSource
    property url alternativeSource
    readonly property alias image: image
    // False where an effect draws the picture in its stead.
    property bool imageShown: true

    implicitWidth: image.implicitWidth > 0 ? image.implicitWidth : 400
    implicitHeight: image.implicitHeight > 0 ? image.implicitHeight : 300
    height: width * implicitHeight / implicitWidth

    Image {
        id: image
        anchors.fill: parent
        source: picture.alternativeView ? picture.alternativeSource : picture.plainSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: picture.imageShown
    }
}
