// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado

// A line over whatever screen shows that never stops the game: a tap on it
// goes through to the page beneath, but for its own "Cerrar". It takes the
// focus once, as soon as no dialog holds the screens, so that a screen reader
// says it; closing it (the button, or Escape while it has the focus) gives
// the focus back where it was. Its parts are named after name: name,
// name + "Message", name + "Close".
Rectangle {
    id: banner
    required property string name
    required property string message
    // Not while a dialog owns the screens: the focus waits for it to close.
    readonly property bool mayTakeFocus: !App.dialogOpen
    signal dismissed()

    readonly property real dp: App.metrics.unit
    // What had the focus before the banner took it.
    property Item returnTo: null
    property bool spoken: false

    objectName: name
    implicitHeight: Math.max(text.implicitHeight, close.implicitHeight) + 16 * dp
    color: Theme.chromeColor
    radius: 8 * dp
    // Edged in the accent, so that it does not read as one of the page's buttons.
    border.color: Theme.accent
    border.width: 2 * dp

    function speak() {
        if (banner.spoken || !banner.mayTakeFocus)
            return
        banner.spoken = true
        banner.returnTo = banner.Window.activeFocusItem
        text.forceActiveFocus()
    }
    function close() {
        banner.giveBack()
        banner.dismissed()
    }
    // Back to where the focus was, or to the page's first item if that went.
    function giveBack() {
        if (!banner.activeFocusInside)
            return
        if (banner.returnTo !== null && banner.returnTo.visible)
            banner.returnTo.forceActiveFocus()
        else
            banner.Window.contentItem?.forceActiveFocus()
    }
    readonly property bool activeFocusInside: text.activeFocus || close.activeFocus
    // In a turn of its own: after the page that comes with it, or the
    // screens a closed dialog gives back, has taken the focus.
    Timer {
        id: speakLater
        interval: 0
        onTriggered: banner.speak()
    }
    Component.onCompleted: speakLater.start()
    onMayTakeFocusChanged: if (mayTakeFocus) speakLater.start()
    Component.onDestruction: banner.giveBack()

    Label {
        id: text
        objectName: banner.name + "Message"
        anchors.left: parent.left
        anchors.right: close.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12 * banner.dp
        anchors.rightMargin: 8 * banner.dp
        text: banner.message
        color: Theme.label
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize * 0.85 * banner.dp
        wrapMode: Text.Wrap
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: banner.message
        Accessible.focusable: true
        KeyNavigation.tab: close
        // Escape closes the banner while it has the focus, before the back key sees it.
        Keys.onShortcutOverride: (event) => { event.accepted = event.key === Qt.Key_Escape }
        Keys.onEscapePressed: banner.close()
        // A key that types (a letter on the board, in an input) goes back
        // where the focus was and is typed there; the line stays.
        Keys.onPressed: (event) => {
            if (event.text.length === 0 || event.text.charCodeAt(0) <= 32)
                return
            const to = banner.returnTo
            banner.giveBack()
            if (to !== null)
                App.typeAgain(to, event.key, event.modifiers, event.text)
            event.accepted = true
        }
        FocusRing {}
    }

    GameButton {
        id: close
        objectName: banner.name + "Close"
        anchors.right: parent.right
        anchors.rightMargin: 8 * banner.dp
        anchors.verticalCenter: parent.verticalCenter
        text: "Cerrar"
        font.family: Theme.textFont
        font.pixelSize: Theme.bodySize * 0.85 * banner.dp
        implicitWidth: Math.max(48 * banner.dp, contentItem.implicitWidth + 24 * banner.dp)
        implicitHeight: 48 * banner.dp
        KeyNavigation.backtab: text
        Keys.onShortcutOverride: (event) => { event.accepted = event.key === Qt.Key_Escape }
        Keys.onEscapePressed: banner.close()
        background: SolidButtonSkin {
            chromeColor: Theme.background
            border.color: Theme.chalk
            border.width: 2 * banner.dp
        }
        contentItem: Label {
            text: close.text
            font: close.font
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        onClicked: banner.close()
    }
}
