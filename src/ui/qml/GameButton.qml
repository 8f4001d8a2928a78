// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// Every button of the game: a tap, Space, Return, Enter and a screen reader's
// press each click it once (Qt 6.4's buttons list the accessible press action
// but do nothing on it), and the focus ring shows round it while keys move
// the focus. A checkable one (a toggle) shows what its screen holds: its
// `checked` is bound, and a click asks the screen to change it; the button
// tells a reader its state itself.
Button {
    id: control

    Accessible.role: Accessible.Button
    Accessible.name: control.text
    // A method, not an Accessible.onPressAction handler, which would have
    // the press listed twice among the button's actions.
    function accessiblePressAction() { control.clicked() }
    function accessibleToggleAction() { control.clicked() }
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing {}
}
