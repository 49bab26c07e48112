import QtQuick
import Designsystem 1.0
import Theme 1.0

// A home-view page: below the menu bar a header region, then the body. Items
// declared inside go into the body; header: [ ... ] fills the header.
Item {
    id: page

    default property alias content: body.data
    property alias header: headerArea.data
    readonly property alias headerItem: headerArea
    readonly property alias bodyItem: body
    // The menu bar's height above the page.
    property real topInset: Designsystem.navBarHeight
    property real headerHeight: Designsystem.headerHeight
    property real margins: Designsystem.pagemargins.wide
    property bool showHeader: true

    Item {
        id: headerArea
        objectName: "pageHeader"
        visible: page.showHeader
        x: 0
        y: page.topInset
        width: page.width
        height: visible ? page.headerHeight : 0
    }

    Item {
        id: body
        objectName: "pageBody"
        x: page.margins
        y: headerArea.y + headerArea.height + Designsystem.spacing.normal
        width: page.width - 2 * page.margins
        height: Math.max(0, page.height - y - page.margins)
    }
}
