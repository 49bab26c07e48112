import QtQuick

// One of the program's glyphs (a file name of its image folder) in a colour,
// recoloured by the image provider so that it shows with any renderer.
Image {
    property string file
    property color colour
    visible: file !== ""
    sourceSize: Qt.size(width, height)
    source: file !== "" ? "image://adjust/overlayColour(" + file + "," + encodeURIComponent(String(colour)) + ")"
                        : ""
}
