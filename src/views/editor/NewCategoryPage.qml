pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado

// A new category of the player's own: its name, which may hold blanks.
ScreenPage {
    id: page
    required property NewCategoryScreen screen

    EditorInput {
        screen: page.screen
        inputName: "neueKategorie"
        accessibleName: "Nueva categoría"
    }
}
