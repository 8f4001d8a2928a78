// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Ahorcado

// The words of the category being edited, below the row that adds one; the
// action bar shares them. A line over the list says what an import took in.
ScreenPage {
    id: page
    required property WordListScreen screen
    arrivalItem: notice.shown ? notice : myList

    barActions: [
        BarAction {
            objectName: "compartir"
            unit: page.unit
            text: "Compartir"
            onClicked: page.screen.share()
        }
    ]

    // The line over the list, with the game of the list an import or a
    // paste opened beside it.
    Item {
        id: noticeRow
        readonly property bool shown: notice.shown
        visible: shown
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: myList.width
        height: shown ? Math.max(notice.implicitHeight, play.visible ? play.height + 16 * page.unit : 0) : 0

        Label {
            id: notice
            objectName: "listNotice"
            // Not `visible`, which also falls while the page slides away.
            readonly property bool shown: page.screen.notice.length > 0
            anchors.left: parent.left
            anchors.right: play.visible ? play.left : parent.right
            anchors.rightMargin: play.visible ? 8 * page.unit : 0
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16 * page.unit
            rightPadding: 16 * page.unit
            topPadding: 10 * page.unit
            bottomPadding: 10 * page.unit
            text: page.screen.notice
            wrapMode: Text.Wrap
            color: Theme.accent
            font.family: Theme.textFont
            font.pixelSize: 16 * page.unit
            // Said when the page comes on top after an import.
            activeFocusOnTab: shown
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.focusable: true
            FocusRing {}
        }

        BarAction {
            id: play
            objectName: "jugar"
            unit: page.unit
            visible: page.screen.playable
            anchors.right: parent.right
            anchors.rightMargin: 16 * page.unit
            anchors.verticalCenter: parent.verticalCenter
            text: "Jugar"
            onClicked: page.screen.play()
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: noticeRow.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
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
        Accessible.name: "Palabras"

        delegate: CategoryRowDelegate {
            required property wordRow modelData
            required property int index
            objectName: "editWordsInnerClass0"
            unit: page.unit
            settled: page.settled
            title: modelData.text
            highlighted: index === 0
            onClicked: page.screen.choose(index)
            Accessible.onPressAction: page.screen.choose(index)
        }
    }

    // Besides the clipboard, the list may be kept as a file.
    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Guardar la lista"
        fileMode: FileDialog.SaveFile
        currentFolder: page.screen.saveFolder
        selectedFile: page.screen.saveFolder + "/" + page.screen.fileName
        nameFilters: ["Listas de palabras (*.txt)"]
        defaultSuffix: "txt"
        acceptLabel: "Guardar"
        rejectLabel: "Cancelar"
        onAccepted: page.screen.saveTo(saveDialog.selectedFile)
    }

    Connections {
        target: page.screen
        function onSaveOffered() { saveDialog.open() }
    }
}
