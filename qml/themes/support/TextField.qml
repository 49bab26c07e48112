import QtQuick
import ColourUtils 1.0

// The theme declares its fields from its own keys: a type reading the theme
// while the theme is made of it would be a cycle.
UiObject {
    property color text
    property color label: text
    property color error
    property color placeholder: ColourUtils.withAlpha(text, 0.8)
    property color icon: text
    property bool elevationBorder: true
    property color border
}
