import QtQuick
import App 1.0

BasicItem {
    property Border border: Border { width: 0 }
    // The theme's subtle radius, a quarter of the gutter; computed here because
    // the theme itself is made of frames.
    property real radius: Math.round(App.metrics.windowHeight / 100) / 4
}
