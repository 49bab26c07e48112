import QtQuick
import "qrc:/qml/components"

// The dialogue that creates a room; hidden until it is started.
ViewTemplate {
    visible: false
}
