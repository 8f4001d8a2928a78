// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado

// The settings: the sound switch, centred below the action bar, where the
// screen puts it. The screen decides; the page shows its frame.
ScreenPage {
    id: page
    required property SettingsScreen screen
    arrivalItem: soundAnAus

    Item {
        id: container
        objectName: "container"
        anchors.fill: parent

        // A check box to the player's hands and to a screen reader, drawn as
        // the two-frame switch clip.
        CheckBox {
            id: soundAnAus
            objectName: "soundAnAus"
            readonly property int frame: page.screen.soundFrame

            // The clip is there once the screen has set its frame.
            visible: frame > 0
            readonly property rect r: page.screen.toggleRect
            x: r.x; y: r.y; width: r.width; height: r.height
            padding: 0
            spacing: 0
            focus: true
            text: "Sonido"
            checked: page.screen.soundOn
            // The screen flips the setting; the box only shows the outcome.
            nextCheckState: function() {
                page.screen.toggleSound()
                return page.screen.soundOn ? Qt.Checked : Qt.Unchecked
            }

            indicator: Image {
                width: soundAnAus.width
                height: soundAnAus.height
                source: soundAnAus.frame === 1 ? "image://drawing/clips/soundAnAus_on.svg"
                                               : "image://drawing/clips/soundAnAus_off.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            contentItem: Item {}
            background: Item {}
            FocusRing {}

            // Space works as on any check box; Enter does the same.
            Keys.onReturnPressed: page.screen.toggleSound()
            Keys.onEnterPressed: page.screen.toggleSound()

            Accessible.role: Accessible.CheckBox
            Accessible.name: "Sonido"
            Accessible.checkable: true
            Accessible.checked: page.screen.soundOn
            // Left to itself, Qt 6.4 answers both actions by writing the box's
            // checked state, past the setting: the screen flips it as a tap does.
            Accessible.onPressAction: page.screen.toggleSound()
            Accessible.onToggleAction: page.screen.toggleSound()
        }
    }
}
