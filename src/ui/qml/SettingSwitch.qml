// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// A setting's switch: a check box to the player's hands and to a screen
// reader, showing a setting its screen holds. A tap, Space, Return, Enter
// and a reader's press or toggle each ask the screen once to flip it (flip);
// the box then shows what the screen holds. The page draws the switch
// (indicator, contentItem).
CheckBox {
    id: control

    // The setting as the screen holds it.
    required property bool on
    signal flip()

    checked: on
    nextCheckState: function() {
        control.flip()
        return control.on ? Qt.Checked : Qt.Unchecked
    }
    padding: 0
    spacing: 0
    background: Item {}
    FocusRing {}

    Keys.onReturnPressed: control.flip()
    Keys.onEnterPressed: control.flip()

    Accessible.role: Accessible.CheckBox
    Accessible.name: control.text
    // The box tells a reader its own state from `checked`, in each change
    // event. A binding of Accessible.checked beside it has Qt send the event
    // while the state still reads as before, so a reader hears "checked"
    // both ways. Left to itself, Qt 6.4 answers a reader's press or toggle by
    // writing `checked` past the screen; these methods take both instead
    // (handlers of Accessible.onPressAction would list the actions twice).
    function accessiblePressAction() { control.flip() }
    function accessibleToggleAction() { control.flip() }
}
