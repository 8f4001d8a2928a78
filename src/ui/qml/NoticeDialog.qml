// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// One thing the player must read, over whatever screen they are on (a list
// that was not taken in, a game that cannot save). "Aceptar" or the back key
// closes it. Given cancelText it asks instead: okText does what it asks, the
// other button or the back key does nothing. Its parts are named after name:
// name, name + "Message", name + "Ok", name + "Cancel".
Dialog {
    id: dialog
    required property string name
    required property string message
    property string okText: "Aceptar"
    property string cancelText: ""
    signal dismissed()
    signal cancelled()

    objectName: name
    modal: true
    visible: true
    focus: true
    readonly property real dp: ScreenMetrics.unit
    anchors.centerIn: parent
    // As wide as the screen allows, from the screen's own size: the item the
    // dialog is made in may have no size yet, and a width that passes through
    // nothing makes a message of a few lines lay out over and over.
    width: Math.min(ScreenMetrics.width - 24 * dp, 420 * dp)
    closePolicy: Popup.NoAutoClose

    onOpened: dialog.contentItem.forceActiveFocus()

    Shortcut {
        // Only while it shows: a page may keep one made for its question.
        enabled: dialog.visible
        sequences: ["Esc", "Back"]
        onActivated: dialog.cancelText.length > 0 ? dialog.cancelled() : dialog.dismissed()
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: Rectangle { color: Theme.chromeColor; radius: 8 * dialog.dp; border.color: Theme.chalk; border.width: 2 * dialog.dp }
    header: Label {
        // The dialog's own name says it.
        Accessible.ignored: true
        text: dialog.title
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: 26 * dialog.dp
        wrapMode: Text.WordWrap
        padding: 16 * dialog.dp
    }

    contentItem: Label {
        objectName: dialog.name + "Message"
        text: dialog.message
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: (Theme.bodySize + 2) * dialog.dp
        wrapMode: Text.Wrap
        topPadding: 4 * dialog.dp
        leftPadding: 16 * dialog.dp
        rightPadding: 16 * dialog.dp
        bottomPadding: 16 * dialog.dp
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        // The dialog is named by its title, which a reader says on coming in.
        Accessible.name: dialog.message
        Accessible.focusable: true
        FocusRing { inside: true }
    }

    component DialogButton: GameButton {
        id: button
        required property real dp
        anchors.top: parent.top
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize * button.dp
        implicitWidth: Math.max(96 * button.dp, contentItem.implicitWidth + 32 * button.dp)
        implicitHeight: 48 * button.dp
        background: SolidButtonSkin {
            chromeColor: Theme.background
            border.color: Theme.chalk
            border.width: 2 * button.dp
        }
        contentItem: Label {
            text: button.text
            font: button.font
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    footer: Item {
        implicitHeight: 48 * dialog.dp + 12 * dialog.dp
        DialogButton {
            id: cancel
            objectName: dialog.name + "Cancel"
            dp: dialog.dp
            visible: dialog.cancelText.length > 0
            anchors.right: ok.left
            anchors.rightMargin: 12 * dialog.dp
            text: dialog.cancelText
            onClicked: dialog.cancelled()
        }
        DialogButton {
            id: ok
            objectName: dialog.name + "Ok"
            dp: dialog.dp
            anchors.right: parent.right
            anchors.rightMargin: 16 * dialog.dp
            text: dialog.okText
            onClicked: dialog.dismissed()
        }
    }
}
