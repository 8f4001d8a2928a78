// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ahorcado.Ui
import Ahorcado

// The rating service's prompt, shown when the service asks for it. While it
// is open it owns the screen: taps and typed keys stop here, and the device's
// back key closes it as "No ahora" would.
Dialog {
    id: dialog
    objectName: "ratingDialog"
    modal: true
    visible: true
    // Keys go to the prompt, never to the board below it.
    focus: true
    // Sized in the game's points, like the rest of the frame: a dp on a
    // phone, more on a tablet.
    readonly property real dp: App.metrics.unit
    anchors.centerIn: parent
    width: Math.min(parent.width - 24 * dp, 420 * dp)
    title: App.rating.dialogTitle
    closePolicy: Popup.NoAutoClose

    // A screen reader starts on the question; Tab then goes to the choices.
    onOpened: dialog.contentItem.forceActiveFocus()

    // The window's own back key is held off while a modal prompt is open;
    // this one, inside the prompt, is not.
    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: App.rating.later()
    }

    // The board beneath is shaded to half its brightness, so the prompt reads
    // as something that asks, not as part of the screen.
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: Rectangle { color: Theme.chromeColor; radius: 8 * dialog.dp; border.color: Theme.chalk; border.width: 2 * dialog.dp }
    header: Label {
        // The dialog's own name says it.
        Accessible.ignored: true
        text: dialog.title
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: 26 * dialog.dp
        padding: 16 * dialog.dp
    }

    contentItem: Label {
        objectName: "ratingMessage"
        text: App.rating.dialogMessage
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: (Theme.bodySize + 2) * dialog.dp
        wrapMode: Text.WordWrap
        topPadding: 4 * dialog.dp
        leftPadding: 16 * dialog.dp
        rightPadding: 16 * dialog.dp
        bottomPadding: 16 * dialog.dp
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        // The dialog is named by its title, which a reader says on coming in.
        Accessible.name: App.rating.dialogMessage
        Accessible.focusable: true
        FocusRing { inside: true }
    }

    // The three choices share the width, so they fit a narrow phone too.
    footer: RowLayout {
        spacing: 8 * dialog.dp
        Item { Layout.preferredWidth: 8 * dialog.dp }
        ChoiceButton {
            objectName: "rateButton"
            dp: dialog.dp
            text: App.rating.rateLabel
            onClicked: App.rating.rate()
        }
        ChoiceButton {
            objectName: "declineButton"
            dp: dialog.dp
            text: App.rating.declineLabel
            onClicked: App.rating.decline()
        }
        ChoiceButton {
            objectName: "laterButton"
            dp: dialog.dp
            text: App.rating.laterLabel
            onClicked: App.rating.later()
        }
        Item { Layout.preferredWidth: 8 * dialog.dp }
    }

    // One of the three choices.
    component ChoiceButton: GameButton {
        id: choice
        required property real dp
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize * dp
        Layout.bottomMargin: 12 * dp
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        horizontalPadding: 8 * dp
        Accessible.role: Accessible.Button
        Accessible.name: text
        implicitWidth: Math.max(64 * dp, contentItem.implicitWidth + 16 * dp)
        implicitHeight: 48 * dp
        background: SolidButtonSkin {
            chromeColor: Theme.background
            border.color: Theme.chalk
            border.width: 2 * choice.dp
        }
        // On the narrowest phones the caption is set smaller rather
        // than cut: "No ahora" must read whole.
        contentItem: Label {
            text: choice.text
            font: choice.font
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fittedFloor
            Accessible.ignored: true
        }
    }
}
