import QtQuick
import Session 1.0

// Reports what the user does with its parent to the cloud log as the event
// "interaction". Every function whose name starts with "on" is connected to
// the parent's signal of that name.
Item {
    id: logger

    readonly property int generalOperation: 0
    readonly property int kestro: 1
    readonly property int bc: 2
    readonly property int vmx: 3

    readonly property int unknown: 0
    readonly property int click: 1
    readonly property int drag: 2
    readonly property int close: 3
    readonly property int open: 4
    readonly property int add: 5
    readonly property int remove: 6
    readonly property int update: 7
    readonly property int input: 8
    readonly property int check: 9
    readonly property int uncheck: 10

    readonly property int misc: 21
    readonly property int config: 22
    readonly property int navigate: 23
    readonly property int tuning: 24
    readonly property int zazadivTo: 25
    readonly property int measure: 26

    property string location
    property string item
    // Nothing is logged while this is empty.
    property string name
    property string message
    property int techType: generalOperation
    property int actionType: unknown
    property int behaviorType: misc

    readonly property var techNames: ["general operation", "Kestro", "BC", "VMX"]
    readonly property var actionNames: ["", "click", "drag", "close", "open", "add", "remove", "update",
                                        "input", "check", "uncheck"]
    readonly property var behaviorNames: ({ 21: "misc", 22: "config", 23: "navigate", 24: "tuning",
                                            25: "zazadivTo", 26: "measure" })

    visible: false

    function logInteraction() {
        if (name === "")
            return
        var values = {
            location: location,
            item: item,
            name: name,
            action: actionNames[actionType] || "",
            message: message,
            behavior: behaviorNames[behaviorType] || "",
            tech: techNames[techType] || ""
        }
        var sent = {}
        for (var key in values)
            if (values[key] !== "")
                sent[key] = values[key]
        Session.logMessage("interaction", sent)
    }

    Component.onCompleted: {
        for (var key in logger) {
            if (key.length < 3 || key.substr(0, 2) !== "on" || typeof logger[key] !== "function")
                continue
            var signalName = key.charAt(2).toLowerCase() + key.substr(3)
            var signal = parent ? parent[signalName] : undefined
            if (signal === undefined || typeof signal.connect !== "function") {
                console.warn("InteractionLogger error: '%1' does not exist as property in parent".arg(signalName))
                continue
            }
            signal.connect(logger[key])
        }
    }
}
