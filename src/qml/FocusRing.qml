import QtQuick
import Ahorcado

// The one focus ring of the game, for every control that takes the focus: a
// band in the accent colour round the control (inside it, for a list row that
// its list would clip), shown while the control has the focus and the player
// moves the focus with keys (FocusHighlight).
Rectangle {
    id: ring
    // The control it rings: the item it is put in.
    readonly property Item target: parent
    property bool inside: false
    readonly property real dp: FocusHighlight.dp
    readonly property real band: Math.max(2, Math.round(3 * dp))
    readonly property real gap: inside ? 0 : band + Math.round(2 * dp)

    x: -gap
    y: -gap
    width: target ? target.width + 2 * gap : 0
    height: target ? target.height + 2 * gap : 0
    z: 1000
    visible: target !== null && target.activeFocus && FocusHighlight.shown
    color: "transparent"
    radius: Math.round(6 * dp)
    border.width: band
    border.color: Theme.focusRing
    // Drawn over the control, never in the way of a tap.
    enabled: false
}
