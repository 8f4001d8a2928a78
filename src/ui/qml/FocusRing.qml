// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui

// The one focus ring of the game, for every control that takes the focus: a
// band in the accent colour round the control (inside it, for a list row that
// its list would clip), shown while the control has the focus and the player
// moves the focus with keys (FocusHighlight). A dark line runs along both of
// its edges, so the ring stands out on the board and on light chalk alike
// (a neighbouring key's outline, a field's border).
Item {
    id: ring
    // The control it rings: the item it is put in.
    readonly property Item target: parent
    property bool inside: false
    readonly property real unit: FocusHighlight.unit
    readonly property real band: Math.max(2, Math.round(3 * unit))
    readonly property real edge: Math.max(1, Math.round(unit))
    readonly property real gap: inside ? 0 : band + 2 * edge + Math.round(unit)
    readonly property color colour: Theme.focusRing
    readonly property color edgeColour: Theme.focusRingEdge

    x: -gap
    y: -gap
    width: target ? target.width + 2 * gap : 0
    height: target ? target.height + 2 * gap : 0
    z: 1000
    visible: target !== null && target.activeFocus && FocusHighlight.shown
    // Drawn over the control, never in the way of a tap.
    enabled: false

    // While ringed, the control stands in front of its neighbours (a key's
    // ring reaches over the keys beside it).
    Binding {
        target: ring.target
        property: "z"
        value: 1
        when: ring.visible
        restoreMode: Binding.RestoreBindingOrValue
    }

    // Its band is made the first time it shows: most controls never show it,
    // and every key and list row has one.
    Loader {
        id: bandLoader
        anchors.fill: parent
    }
    function showBand() {
        if (ring.visible && bandLoader.status === Loader.Null)
            bandLoader.setSource("FocusBand.qml", { ring: ring })
    }
    onVisibleChanged: showBand()
    Component.onCompleted: showBand()
}
