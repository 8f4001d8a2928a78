// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado

// Saves are failing: what is changed now is kept in memory only.
Banner {
    name: "saveFailure"
    message: App.saveNotice.text
    onDismissed: App.saveNotice.dismiss()
}
