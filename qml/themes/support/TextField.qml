import QtQuick
import ColourUtils 1.0
import Theme 1.0

UiObject {
    property color text: Theme.application.text
    property color label: text
    property color error: Theme.application.error
    property color placeholder: ColourUtils.withAlpha(text, 0.8)
    property color icon: text
    property bool elevationBorder: true
    property color border
}
