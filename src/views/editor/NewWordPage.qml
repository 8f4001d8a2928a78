pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado

// A new word for the category being edited: one word, no blanks.
ScreenPage {
    id: page
    required property NewWordScreen screen

    EditorInput {
        screen: page.screen
        inputName: "neuesWort"
        accessibleName: "Nueva palabra"
        inputMethodHints: Qt.ImhNoPredictiveText
    }
}
