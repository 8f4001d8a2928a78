// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Ahorcado.Ui
import Ahorcado.Views

// The game's file chooser (FileChooser decides, this shows): the folder's
// lists or all its files, its folders to go into, the folder above, and in
// saving the name to write under. It covers the window on a phone and stands
// as a wide column on a tablet. Its parts are named after name: name + "Up",
// name + "Files", name + "All", name + "Name", name + "Notice",
// name + "Cancel" and name + "Ok".
Dialog {
    id: dialog
    required property FileChooser chooser
    required property string name
    readonly property real dp: ScreenMetrics.unit

    objectName: name
    title: chooser.title
    modal: true
    visible: chooser.shown
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    // The whole window on a phone; a readable column on a tablet.
    readonly property bool phone: Math.min(ScreenMetrics.width, ScreenMetrics.height) < 600 * dp
    width: phone ? ScreenMetrics.width : Math.min(ScreenMetrics.width, 640 * dp)
    height: phone ? ScreenMetrics.height : Math.min(ScreenMetrics.height, 960 * dp)
    x: (ScreenMetrics.width - width) / 2
    y: (ScreenMetrics.height - height) / 2
    padding: 0
    topPadding: 0
    // Its first control takes the focus, and says where the player is.
    onOpened: (dialog.chooser.saving ? nameField : files).forceActiveFocus()

    Shortcut {
        enabled: dialog.visible
        sequences: ["Esc", "Back"]
        onActivated: dialog.chooser.cancel()
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    background: Rectangle { color: Theme.background; border.color: Theme.chalk; border.width: 2 * dialog.dp }

    component ChooserButton: GameButton {
        id: button
        required property real dp
        font.family: Theme.textFont
        font.pixelSize: 17 * button.dp
        implicitHeight: 48 * button.dp
        implicitWidth: Math.max(48 * button.dp, contentItem.implicitWidth + 24 * button.dp)
        background: SolidButtonSkin {
            chromeColor: Theme.chromeColor
            border.color: Theme.chalk
            border.width: 1 * button.dp
        }
        contentItem: Label {
            text: button.text
            font: button.font
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }

    header: Rectangle {
        color: Theme.chromeColor
        implicitHeight: top.implicitHeight + 16 * dialog.dp
        RowLayout {
            id: top
            anchors.fill: parent
            anchors.margins: 8 * dialog.dp
            spacing: 8 * dialog.dp
            ChooserButton {
                objectName: dialog.name + "Up"
                dp: dialog.dp
                Layout.alignment: Qt.AlignVCenter
                enabled: dialog.chooser.canGoUp
                text: "Subir"
                Accessible.name: "Carpeta superior"
                onClicked: dialog.chooser.up()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * dialog.dp
                Label {
                    Layout.fillWidth: true
                    text: dialog.title
                    color: Theme.label
                    font.family: Theme.displayFont
                    font.pixelSize: 22 * dialog.dp
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    text: dialog.chooser.folderPath
                    color: Theme.label
                    font.family: Theme.textFont
                    font.pixelSize: 14 * dialog.dp
                    wrapMode: Text.WrapAnywhere
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Carpeta " + text
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Qt 6.4's dialog has no name for a reader: its content says it,
        // before the control that has the focus.
        Accessible.role: Accessible.Pane
        Accessible.name: dialog.title
        ListView {
            id: files
            objectName: dialog.name + "Files"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            keyNavigationEnabled: true
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            ScrollIndicator.vertical: ScrollIndicator {}
            Accessible.role: Accessible.List
            Accessible.name: count === 0 ? empty.text : "Carpeta " + dialog.chooser.folderPath
            model: FolderListModel {
                folder: dialog.chooser.folder
                nameFilters: dialog.chooser.nameFilters
                showDirsFirst: true
                showDotAndDotDot: false
                showHidden: false
                caseSensitive: false
                sortCaseSensitive: false
            }
            delegate: CategoryRowDelegate {
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                objectName: dialog.name + "Row"
                // On the lists' one scale, as the screens' rows behind it are.
                unit: ScreenMetrics.rowUnit
                title: fileName
                description: fileIsDir ? "Carpeta" : ""
                onClicked: dialog.chooser.choose(fileUrl, fileIsDir)
                Accessible.onPressAction: dialog.chooser.choose(fileUrl, fileIsDir)
            }
            Label {
                id: empty
                anchors.centerIn: parent
                width: parent.width - 32 * dialog.dp
                visible: files.count === 0
                text: dialog.chooser.showAll ? "La carpeta está vacía" : "No hay listas en esta carpeta"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.placeholder
                font.family: Theme.textFont
                font.pixelSize: 17 * dialog.dp
            }
        }
        TextField {
            id: nameField
            objectName: dialog.name + "Name"
            visible: dialog.chooser.saving
            Layout.fillWidth: true
            Layout.margins: 8 * dialog.dp
            Layout.preferredHeight: 48 * dialog.dp
            text: dialog.chooser.fileName
            onTextEdited: dialog.chooser.fileName = text
            onAccepted: dialog.chooser.accept()
            placeholderText: "Nombre del archivo"
            placeholderTextColor: Theme.placeholder
            color: Theme.label
            font.family: Theme.textFont
            font.pixelSize: 17 * dialog.dp
            inputMethodHints: Qt.ImhNoPredictiveText
            leftPadding: 12 * dialog.dp
            rightPadding: 12 * dialog.dp
            background: Rectangle {
                radius: 8 * dialog.dp
                color: Qt.rgba(0, 0, 0, 0.18)
                border.width: nameField.activeFocus ? 2 : 1
                border.color: nameField.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.45)
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: "Nombre del archivo"
            FocusRing {}
        }
        Label {
            id: notice
            objectName: dialog.name + "Notice"
            visible: text.length > 0
            Layout.fillWidth: true
            leftPadding: 12 * dialog.dp
            rightPadding: 12 * dialog.dp
            text: dialog.chooser.notice
            color: Theme.accent
            wrapMode: Text.Wrap
            font.family: Theme.textFont
            font.pixelSize: 16 * dialog.dp
            activeFocusOnTab: visible
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.focusable: true
            FocusRing {}
        }
    }

    Connections {
        target: dialog.chooser
        // Said at once: the focus goes to why the name is not taken yet.
        function onNoticeChanged() { if (dialog.chooser.notice.length > 0) notice.forceActiveFocus() }
    }

    footer: Rectangle {
        color: Theme.chromeColor
        implicitHeight: buttons.implicitHeight + 16 * dialog.dp
        RowLayout {
            id: buttons
            anchors.fill: parent
            anchors.margins: 8 * dialog.dp
            spacing: 8 * dialog.dp
            ChooserButton {
                objectName: dialog.name + "All"
                dp: dialog.dp
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                text: dialog.chooser.showAll ? "Solo listas" : "Todos los archivos"
                onClicked: dialog.chooser.showAll = !dialog.chooser.showAll
            }
            ChooserButton {
                objectName: dialog.name + "Cancel"
                dp: dialog.dp
                text: "Cancelar"
                onClicked: dialog.chooser.cancel()
            }
            ChooserButton {
                objectName: dialog.name + "Ok"
                dp: dialog.dp
                visible: dialog.chooser.saving
                text: dialog.chooser.acceptLabel
                onClicked: dialog.chooser.accept()
            }
        }
    }
}
