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
