// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// The frame every screen page shares: the green background and, for screens
// that show one, the action bar. The screen object holds the state; the
// window hands it over once, here, and each page reads it by its exact type
// too (`readonly property GameScreen screen: frame as GameScreen`).
Page {
    id: page
    required property Screen frame
    readonly property real s: frame.scaleFactor
    // Pixels per device-independent point, and per point of the sizes that
    // are the game's own (a dp on phones, more on large screens).
    readonly property real dp: frame.dp
    readonly property real unit: frame.unit
    // The category lists' rows: the unit, lowered where ten would not show.
    readonly property real rowUnit: frame.rowUnit
    readonly property bool landscape: width > height

    objectName: frame.identifier
    padding: 0
    // Readers hear where the player is: the title, the game, the result.
    Accessible.role: Accessible.Pane
    Accessible.name: frame.spokenTitle
    // The page's first meaningful item: it takes the focus each time the page
    // comes on top, so a screen reader starts there and so do the keys.
    property Item arrivalItem: null
    // The page's own actions at the action bar's right end (BarAction buttons).
    property list<Item> barActions
    // The page's spoken line (a SpokenStatus over the line that shows it),
    // if it has one: it says the screen's announcement each time the screen
    // makes one, while nothing (a dialog) holds the screens.
    property SpokenStatus announcer: null
    // Held by properties, out of the page's content: a child here would have
    // the page make its content before its header, and Tab reach the action
    // bar after the content's own footer.
    readonly property Binding announcerText: Binding {
        when: page.announcer !== null
        target: page.announcer
        property: "text"
        value: page.frame.announcement
    }
    readonly property Connections announcing: Connections {
        target: page.frame
        function onAnnounced() {
            if (page.announcer && page.enabled && page.StackView.status === StackView.Active)
                page.announcer.say()
        }
    }
    function arrive() {
        // Not while a dialog (the rating prompt, a notice) holds the screens: it has the focus.
        if (page.arrivalItem && page.enabled)
            page.arrivalItem.forceActiveFocus()
    }
    // True from the end of the page's slide in (or its arrival without one)
    // until it is hidden: what is drawn once for later frames is made while
    // it holds (DrawnPicture).
    property bool settled: false
    StackView.onActivated: {
        page.settled = true
        page.arrive()
    }
    onVisibleChanged: if (!page.visible) page.settled = false
    onEnabledChanged: if (page.enabled && page.StackView.status === StackView.Active) page.arrive()
    background: Rectangle { color: Theme.background }
    // The screen object outlives its page, never the other way round.
    Component.onDestruction: page.frame.pageGone()
    // Only screens that show an action bar make one, and only they read its
    // type (and the layouts it uses): the home screen starts without it.
    header: Loader {
        id: bar
        Component.onCompleted: if (page.frame.actionBarVisible) bar.setSource("ActionBar.qml", { frame: page.frame, actions: page.barActions, settled: Qt.binding(() => page.settled) })
    }
}
