// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui
import Ahorcado

// The game could not take its data folder for itself (another copy may hold
// it, or it cannot be written): it plays, but nothing will be kept.
NoticeDialog {
    name: "unsavedNotice"
    title: "No se guardará nada"
    message: App.unsavedNotice
    onDismissed: App.dismissUnsavedNotice()
}
