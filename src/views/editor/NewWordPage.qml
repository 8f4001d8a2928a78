// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Views

// A new word for the category being edited: one word, no blanks.
ScreenPage {
    id: page
    readonly property NewWordScreen screen: frame as NewWordScreen

    EditorInput {
        screen: page.screen
        inputName: "neuesWort"
        accessibleName: "Nueva palabra"
        inputMethodHints: Qt.ImhNoPredictiveText
    }
}
