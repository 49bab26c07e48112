import QtQuick
import QtQuick.Window

Window {
    id: mainWindow
    title: "TamselKestro"
    width: 1280
    height: 800
    property string errorString: ""
    color: osTheme === 1 ? "#1e1f22" : "#f4f4f4"
}
