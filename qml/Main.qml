import QtQuick
import QtQuick.Window
import App 1.0
import FocusManager 1.0

Window {
    id: mainWindow
    title: "TamselKestro"
    width: 1280
    height: 800
    property string errorString: ""
    // The page shown in the page stack; null before the first page.
    property Item currentPage: null
    readonly property string currentPageId: currentPage ? currentPage.objectName : ""
    color: osTheme === 1 ? "#1e1f22" : "#f4f4f4"

    signal colourAtomsChanged(color r, color g, color b)
    signal colourblindOptionChanged(int newValue)

    // Where components park items they do not want to show.
    Item {
        id: hiddenParent
        visible: false
    }

    onActiveFocusItemChanged: FocusManager.focusChangedListener()

    Component.onCompleted: {
        App.hidden = hiddenParent
        App.mainWindow = mainWindow
    }
}
