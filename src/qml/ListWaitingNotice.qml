// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado

// A word list came during a game; it opens once the player has left it.
Banner {
    name: "listWaiting"
    message: App.imports.waitingNotice
    onDismissed: App.imports.dismissWaiting()
}
