// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import Ahorcado.Views

// The platform's own picker for "Importar" (Android's documents), open from
// the moment it is made. Made only when first asked, by the editor's page:
// reading its type loads Qt Quick Dialogs.
FileDialog {
    id: picker
    required property CategoryEditorScreen screen
    objectName: "systemImportDialog"
    title: "Importar una lista"
    fileMode: FileDialog.OpenFile
    currentFolder: picker.screen.pickFolder
    nameFilters: ["Listas de palabras (*.txt *.csv *.tsv)", "Todos los archivos (*)"]
    acceptLabel: "Importar"
    rejectLabel: "Cancelar"
    onAccepted: picker.screen.imports.importUrl(picker.selectedFile)
    Component.onCompleted: picker.open()
}
