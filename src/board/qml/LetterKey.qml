// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// One letter key: its letter in the chalk display face on a chalk-drawn key.
// The key's face is a picture drawn once at the size the layout gives it
// (KeyFace, through the game's drawings), pressed or not; a press swaps the
// picture, which is made as it is asked for, so it shows in the very next
// frame. A hidden key keeps its place and takes no taps.
Item {
    id: key

    required property int index
    required property string letter
    // Its place among the 33 keys, which names its face's picture.
    required property int face
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: letter
    // A method: a handler would have the press listed twice.
    function accessiblePressAction() { key.tapped() }

    // Reached by Tab; Space, Enter and Return play it like a tap. A played
    // key hides itself, and the board takes the focus on to its status.
    activeFocusOnTab: true
    Keys.onSpacePressed: key.tapped()
    Keys.onReturnPressed: key.tapped()
    Keys.onEnterPressed: key.tapped()
    // Its ring is made the first time the key takes the focus, and kept: a
    // player who taps never focuses a key, and 33 rings made with every game
    // page took a sixth of the time the page takes to make. Made from the UI
    // kit's file (Ahorcado.Ui), read then: a key carries nothing for it before.
    property bool ringMade: false
    onActiveFocusChanged: {
        if (activeFocus && !ringMade) {
            ringMade = true
            Qt.createComponent("../../Ui/qml/FocusRing.qml").createObject(key)
        }
    }

    Image {
        // Whole pixels, so the picture is shown as it was drawn, never
        // stretched by a fraction of one.
        width: Math.ceil(key.width)
        height: Math.ceil(key.height)
        sourceSize.width: Math.ceil(key.width)
        sourceSize.height: Math.ceil(key.height)
        source: key.width > 0 && key.height > 0
                ? "image://drawing/key/" + key.face + (tap.pressed ? "/pressed" : "")
                : ""
        Accessible.ignored: true
    }

    TapHandler {
        id: tap
        onTapped: key.tapped()
    }
}
