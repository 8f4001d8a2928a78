// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui
import Ahorcado

// Why a word list was not taken in; nothing was stored.
NoticeDialog {
    name: "importFailure"
    title: "No se pudo importar"
    message: App.imports.failure
    onDismissed: App.imports.dismissFailure()
}
