// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The editor's list of every category; a row opens its words, the last row
// makes a new category. The row under the list takes a list in from a file
// or from the clipboard.
ScreenPage {
    id: page
    readonly property CategoryEditorScreen screen: frame as CategoryEditorScreen
    arrivalItem: notice.shown ? notice.voice.current : myList
    announcer: notice.voice

    NoticeLine {
        id: notice
        objectName: "categoryNotice"
        unit: page.unit
        next: myList
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: myList.width
        text: page.screen.announcement
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: notice.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        // Rows stay readable on a wide tablet.
        width: Math.min(parent.width, 720 * page.unit)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen.rows
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }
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
            unit: page.rowUnit
            settled: page.settled
            picture: modelData.picture
            title: modelData.title
            description: modelData.description
            onClicked: page.screen.choose(index)
            Accessible.onPressAction: page.screen.choose(index)
        }
    }

    // Beside each other under the list, where a phone has room for both.
    footer: ActionRow {
        unit: page.unit
        RowAction {
            objectName: "importar"
            unit: page.unit
            text: "Importar"
            onClicked: page.screen.importFromFile()
        }
        RowAction {
            objectName: "pegarLista"
            unit: page.unit
            text: "Pegar lista"
            onClicked: page.screen.imports.paste()
        }
    }

    // The game's file chooser, made when first shown, and the platform's
    // picker, when first asked: reading their types loads the folder model,
    // the layouts and Qt Quick Dialogs, held from then on.
    Loader {
        id: importChooser
        active: false
        Component.onCompleted: importChooser.setSource("FileChooserDialog.qml", { chooser: page.screen.chooser, name: "importDialog" })
        Connections {
            target: page.screen.chooser
            function onShownChanged() { importChooser.active = true }
        }
    }
    // Made anew each time it is asked for, since it opens as it is made.
    Loader {
        id: systemPicker
        active: false
        Component.onCompleted: systemPicker.setSource("ListPickerDialog.qml", { screen: page.screen })
    }

    Connections {
        target: page.screen
        function onSystemPickerAsked() {
            systemPicker.active = false
            systemPicker.active = true
        }
    }
    Connections {
        target: page.screen.chooser
        function onChosen(file: url) { page.screen.imports.importUrl(file) }
    }
}
