// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado

// Every button of the game: a tap, Space, Return, Enter and a screen reader's
// press each click it once (Qt 6.4's buttons list the accessible press action
// but do nothing on it), and the focus ring shows round it while keys move
// the focus.
Button {
    id: control

    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing {}
}
