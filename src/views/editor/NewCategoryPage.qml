// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Views

// A new category of the player's own: its name, which may hold blanks.
ScreenPage {
    id: page
    readonly property NewCategoryScreen screen: frame as NewCategoryScreen

    EditorInput {
        screen: page.screen
        inputName: "neueKategorie"
        accessibleName: "Nueva categoría"
    }
}
