// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado.Ui
import Ahorcado.Views

// The words of the category being edited, below the row that adds one; the
// action bar shares them. A line over the list says what an import took in.
ScreenPage {
    id: page
    readonly property WordListScreen screen: frame as WordListScreen
    arrivalItem: notice.shown ? notice.voice.current : myList
    announcer: notice.voice

    barActions: [
        BarAction {
            objectName: "compartir"
            unit: page.unit
            text: "Compartir"
            onClicked: page.screen.share()
        }
    ]

    // The line over the list, with the game of the list an import or a
    // paste opened, or the word just removed, beside it.
    RowLayout {
        id: noticeRow
        readonly property bool shown: notice.shown
        visible: shown
        anchors.top: parent.top
        x: myList.x
        // Over the actions too when they stand beside the list.
        width: Math.min(parent.width - x, myList.width + (listActions.vertical ? listActions.width : 0))
        height: shown ? implicitHeight : 0
        spacing: 8 * page.unit

        NoticeLine {
            id: notice
            objectName: "listNotice"
            unit: page.unit
            next: myList
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            text: page.screen.notice
        }
        BarAction {
            id: play
            objectName: "jugar"
            unit: page.unit
            visible: page.screen.playable
            Layout.topMargin: 8 * page.unit
            Layout.bottomMargin: 8 * page.unit
            Layout.rightMargin: undo.visible ? 0 : 16 * page.unit
            text: "Jugar"
            onClicked: page.screen.play()
        }
        BarAction {
            id: undo
            objectName: "deshacer"
            unit: page.unit
            visible: page.screen.undoable
            Layout.topMargin: 8 * page.unit
            Layout.bottomMargin: 8 * page.unit
            Layout.rightMargin: 16 * page.unit
            text: "Deshacer"
            onClicked: page.screen.undo()
            // The line keeps the focus when the offer ends under it.
            onVisibleChanged: if (!visible && activeFocus) notice.voice.current.forceActiveFocus()
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: noticeRow.bottom
        anchors.bottom: listActions.vertical || !listActions.shown ? parent.bottom : listActions.top
        anchors.bottomMargin: 20 * page.s
        // Centred in the room the actions leave; rows stay readable on a wide tablet.
        readonly property real room: parent.width - (listActions.vertical ? listActions.width : 0)
        x: (room - width) / 2
        width: Math.min(room, 720 * page.unit)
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
        Accessible.name: "Palabras"

        delegate: CategoryRowDelegate {
            required property wordRow modelData
            required property int index
            objectName: "editWordsInnerClass0"
            // On the lists' one scale, as the categories' rows are.
            unit: page.rowUnit
            settled: page.settled
            title: modelData.text
            highlighted: index === 0
            onClicked: page.screen.choose(index)
            Accessible.onPressAction: page.screen.choose(index)
        }
    }

    // Under the list, or beside it on a lying screen, which has the width.
    ActionRow {
        id: listActions
        objectName: "listActions"
        unit: page.unit
        vertical: page.landscape
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: vertical ? undefined : parent.left
        anchors.top: vertical ? noticeRow.bottom : undefined
        RowAction {
            id: deleteList
            objectName: "borrarCategoria"
            unit: page.unit
            visible: page.screen.deletable
            text: "Borrar categoría"
            onClicked: page.screen.askToDelete()
        }
        RowAction {
            id: restoreList
            objectName: "restaurarPalabras"
            unit: page.unit
            visible: page.screen.restorable
            text: "Restaurar palabras"
            onClicked: page.screen.askToRestore()
        }
    }

    // Asked before a category goes or its words are put back.
    NoticeDialog {
        id: question
        name: "pregunta"
        visible: page.screen.question.length > 0
        title: page.screen.questionTitle
        message: page.screen.question
        okText: page.screen.confirmLabel
        cancelText: "Cancelar"
        onDismissed: page.screen.answer(true)
        onCancelled: page.screen.answer(false)
        // Back on the action that asked, as the player left it.
        onClosed: (deleteList.visible ? deleteList : restoreList).forceActiveFocus()
    }

    // Besides the clipboard, the list may be kept as a file: the chooser is
    // made when first shown, since reading its type loads the folder model.
    Loader {
        id: saver
        active: false
        Component.onCompleted: saver.setSource("FileChooserDialog.qml", { chooser: page.screen.saver, name: "saveDialog" })
        Connections {
            target: page.screen.saver
            function onShownChanged() { saver.active = true }
        }
    }
}
