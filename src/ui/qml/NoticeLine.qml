// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// A line over a list that says what just happened (a word added, a list
// copied or taken in), and says it to a screen reader too: its voice is the
// page's announcer (ScreenPage.announcer), which takes the focus each time
// the screen announces, and the page's first item while it shows. Nothing
// while it has nothing to say.
Label {
    id: line

    required property real unit
    // Where Down goes from the line: the list below it.
    property Item next: null
    // Not `visible`, which also falls while the page slides away.
    readonly property bool shown: text.length > 0
    readonly property SpokenStatus voice: voice

    visible: shown
    height: shown ? implicitHeight : 0
    leftPadding: 16 * unit
    rightPadding: 16 * unit
    topPadding: 10 * unit
    bottomPadding: 10 * unit
    wrapMode: Text.Wrap
    color: Theme.accent
    font.family: Theme.textFont
    font.pixelSize: 16 * unit
    // The voice speaks for the line.
    Accessible.ignored: true

    SpokenStatus {
        id: voice
        objectName: line.objectName
        anchors.fill: parent
        visible: line.shown
        Keys.onDownPressed: (event) => {
            event.accepted = line.next !== null
            if (line.next)
                line.next.forceActiveFocus()
        }
    }
}
