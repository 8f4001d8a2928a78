// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Ahorcado

// The editor's list of every category; a row opens its words, the last row
// makes a new category. The action bar imports a list from a file.
ScreenPage {
    id: page
    required property CategoryEditorScreen screen
    arrivalItem: myList

    barActions: [
        BarAction {
            objectName: "importar"
            unit: page.unit
            text: "Importar"
            onClicked: openDialog.open()
        }
    ]

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        // Rows stay readable on a wide tablet.
        width: Math.min(parent.width, 720 * page.unit)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen.rows
        ScrollIndicator.vertical: ScrollIndicator {}
        // Reached by Tab as one; the arrows move through its rows.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        // The row the arrows reach stays in sight.
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        Accessible.role: Accessible.List
        Accessible.name: "Categorías"

        delegate: CategoryRowDelegate {
            required property categoryRow modelData
            required property int index
            objectName: "editKategorienInnerClass0"
            unit: page.unit
            settled: page.settled
            picture: modelData.picture
            title: modelData.title
            description: modelData.description
            onClicked: page.screen.choose(index)
            Accessible.onPressAction: page.screen.choose(index)
        }
    }

    // On Android this is the system's document picker.
    FileDialog {
        id: openDialog
        objectName: "importDialog"
        title: "Importar una lista"
        fileMode: FileDialog.OpenFile
        currentFolder: page.screen.pickFolder
        nameFilters: ["Listas de palabras (*.txt)", "Todos los archivos (*)"]
        acceptLabel: "Importar"
        rejectLabel: "Cancelar"
        onAccepted: App.imports.importUrl(openDialog.selectedFile)
    }
}
