import QtQuick
import App 1.0

// An in-place editor for a StandardText: shown over it by activate, gone when
// editing finishes or the user clicks elsewhere.
DesktopTextField {
    id: field

    property Item source: null

    visible: false
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    function activate() {
        if (!source)
            return
        text = source.text
        color = source.color
        font = source.font
        var sourceBaseline = source.mapToItem(field.parent, 0, source.baselineOffset)
        x = sourceBaseline.x
        y = sourceBaseline.y - field.baselineOffset
        width = Math.max(source.width, implicitWidth)
        visible = true
        selectAll()
        if (App.mainWindow && App.mainWindow.registerForDeactivation)
            App.mainWindow.registerForDeactivation(field, [])
    }

    function deactivate() {
        if (!visible)
            return
        visible = false
        if (App.mainWindow && App.mainWindow.deregisterForDeactivation)
            App.mainWindow.deregisterForDeactivation(field)
    }

    Keys.onEscapePressed: field.editingFinished()
    onEditingFinished: deactivate()

    FocusReceiver {
        target: field
        priority: 1
        focusRequested: field.visible
    }
}
