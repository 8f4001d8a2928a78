// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// An action of a screen at the right end of its action bar: a word, as tall
// as the back button and never narrower than it.
GameButton {
    id: action
    required property real unit

    implicitHeight: 48 * action.unit
    implicitWidth: Math.max(48 * action.unit, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 12 * action.unit
    rightPadding: 12 * action.unit
    font.family: Theme.textFont
    font.pixelSize: 17 * action.unit
    flat: true
    contentItem: Label {
        text: action.text
        font: action.font
        color: Theme.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // The button says its words.
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: 10 * action.unit
        color: Qt.rgba(1, 1, 1, action.down ? 0.22 : action.hovered ? 0.12 : 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }
}
