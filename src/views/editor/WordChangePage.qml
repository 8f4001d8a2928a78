// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Ui
import Ahorcado.Views

// Changes the chosen word, the input starting with it, or removes it.
ScreenPage {
    id: page
    readonly property WordChangeScreen screen: frame as WordChangeScreen

    EditorInput {
        screen: page.screen
        inputName: "deutschesWort"
        accessibleName: "Palabra"
        inputMethodHints: Qt.ImhNoPredictiveText
    }

    footer: ActionRow {
        unit: page.unit
        RowAction {
            objectName: "borrarPalabra"
            unit: page.unit
            text: "Borrar palabra"
            visible: page.screen.removable
            onClicked: page.screen.removeWord()
        }
    }
}
