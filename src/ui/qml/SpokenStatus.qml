// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Ui

// A line a screen reader is to hear now: say() moves the focus to it with its
// text. Qt 6.4 has no way to announce a text (QAccessibleAnnouncementEvent
// comes with Qt 6.8), and a reader ignores a label that only changes its
// name while it has the focus, so the line is two voices that take turns:
// each say() gives the focus to the one that does not hold it, a real focus
// change the reader speaks. Only the voice in turn
// is in the reader's tree and in the Tab chain, so the line is found once.
// Keys the voices do not take go to this item (Keys.forwardTo), where the
// page may handle them.
Item {
    id: spoken

    // What the reader says.
    property string text
    // The voice that has the focus or takes it next: where a page sends the
    // focus to have the line read (arrivalItem).
    readonly property Item current: turn === 0 ? first : second
    // A voice holds the focus.
    readonly property bool speaking: first.activeFocus || second.activeFocus
    property int turn: 0

    function say() {
        if (spoken.current.activeFocus)
            spoken.turn = 1 - spoken.turn
        spoken.current.forceActiveFocus()
    }

    component Voice: Item {
        id: voice
        required property int index
        readonly property bool inTurn: spoken.turn === index
        objectName: spoken.objectName
        anchors.fill: parent
        // A reader takes two items of one role, name and place for one and
        // the same (Orca compares their extents), and says nothing when the
        // focus goes from one to the other: the second stands a pixel short.
        anchors.bottomMargin: index
        // The one leaving its turn keeps both until the focus has gone.
        readonly property bool present: inTurn || activeFocus
        activeFocusOnTab: present
        Accessible.ignored: !present
        Accessible.role: Accessible.StaticText
        Accessible.name: spoken.text
        Accessible.focusable: true
        Keys.forwardTo: [spoken]
        FocusRing {}
    }
    Voice { id: first; index: 0 }
    Voice { id: second; index: 1 }
}
