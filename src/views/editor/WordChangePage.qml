// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado

// Changes the chosen word; the input starts with it.
ScreenPage {
    id: page
    required property WordChangeScreen screen

    EditorInput {
        screen: page.screen
        inputName: "deutschesWort"
        accessibleName: "Palabra"
        inputMethodHints: Qt.ImhNoPredictiveText
    }
}
