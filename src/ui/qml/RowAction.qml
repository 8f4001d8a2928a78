// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Ahorcado.Ui

// An action of an ActionRow: as wide as its words at the bar's size where
// the row has room, its words set smaller before they are ever cut.
BarAction {
    id: action

    TextMetrics {
        id: natural
        font.family: Theme.textFont
        font.pixelSize: 17 * action.unit
        text: action.text
    }
    Layout.fillWidth: true
    Layout.preferredWidth: natural.advanceWidth + leftPadding + rightPadding
    Layout.minimumWidth: 48 * unit
    Layout.preferredHeight: 48 * unit
    font.pixelSize: TextFit.pixelSize(text, Theme.textFont, 17 * unit, 11 * unit, width - leftPadding - rightPadding)
}
