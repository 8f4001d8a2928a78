// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views
import Ahorcado

// The window stands for the device's full screen. Its StackView mirrors the
// game's screen stack: one page per screen object.
ApplicationWindow {
    id: window
    required property int deviceWidth
    required property int deviceHeight

    width: deviceWidth
    height: deviceHeight
    visible: true
    title: "Ahorcado"
    color: Theme.background
    font.family: Theme.textFont

    // A turn of the device changes width and height one after the other; the
    // game hears of the new screen once, whole.
    onWidthChanged: metricsSync.restart()
    onHeightChanged: metricsSync.restart()
    Timer {
        id: metricsSync
        interval: 0
        onTriggered: App.metrics.setSize(window.width, window.height)
    }

    // A file of the game's QML modules, by its place under their folder
    // (Views/home/HomePage); a screen names its page by its file in the views'.
    function fileUrl(file: string): url { return Qt.resolvedUrl("../" + file + ".qml") }
    function pageFile(screen: Screen): string { return "Views/" + screen.pageName }

    // Each page's type is read ahead, one page at a time, after the first
    // frame and only while no slide runs: the first move to a page would
    // otherwise read its type, and those it is built from (the keys, the
    // gallows, the action bar), between the tap and its first frame.
    // A page read ahead is made from its component; one not read yet, from
    // its file. Each page is read whole in a turn of the event loop of its
    // own, never in the background: with Qt 6.4 a page made while a type was
    // still being finished on the loader's thread crashed now and then. A
    // read takes a few milliseconds at most.
    property var readPages: ({})
    property int readAheadNext: 0
    // Read ahead too: made by pages when they are made, not named by them.
    // Not the statistics' chart: it is made after its page's first frames
    // anyway, and reading it loads Qt Charts, 3 MiB held from the start by
    // every player who never opens the statistics.
    readonly property list<string> alsoRead: ["Views/frame/ActionBar", "Ui/qml/FocusBand", "Views/frame/RowPicture", "qml/Rehearsal"]
    property bool rehearsed: false
    // The rehearsal waits for the player's first touch: what it draws is
    // held as long as the game runs (some 3 MiB of drawing programs on a
    // graphics card without hardware), and a player who only looks at home
    // needs none of it. A tap's press comes a tenth of a second or so before
    // its release, time enough to draw it before the move the tap makes.
    property bool touched: false
    function rehearse() {
        const rehearsal = window.readPages["qml/Rehearsal"]
        if (window.rehearsed || !window.touched || rehearsal === undefined)
            return
        window.rehearsed = true
        rehearsal.createObject(window.contentItem, { unit: App.metrics.unit, rowUnit: App.metrics.rowUnit, width: window.width, z: -1 })
    }
    function pageSource(screen: Screen): var {
        const component = window.readPages[window.pageFile(screen)]
        return component !== undefined ? component : window.fileUrl(window.pageFile(screen))
    }
    function readAhead() {
        if (stackView.busy)
            return
        const pages = App.stack.pageNames
        // The next screens' pictures are drawn on a thread meanwhile.
        if (window.readAheadNext === 0)
            App.prepareNextScreens()
        if (window.readAheadNext >= pages.length + window.alsoRead.length) {
            // Then one of each costly thing is drawn once, out of sight
            // beneath the pages (Rehearsal.qml), and let go.
            window.rehearse()
            return
        }
        const name = window.readAheadNext < pages.length ? "Views/" + pages[window.readAheadNext]
                                                         : window.alsoRead[window.readAheadNext - pages.length]
        ++window.readAheadNext
        const component = Qt.createComponent(window.fileUrl(name), Component.PreferSynchronous, window)
        if (component.status === Component.Ready)
            window.readPages[name] = component
        App.stack.askReadAhead()
    }
    Connections {
        target: window
        enabled: window.readAheadNext === 0
        function onFrameSwapped() { App.stack.askReadAhead() }
    }
    Connections {
        target: App.stack
        function onReadAheadDue() { window.readAhead() }
    }

    StackView {
        id: stackView
        objectName: "screenStack"
        Accessible.role: Accessible.LayeredPane
        Accessible.name: "Pantallas"
        anchors.fill: parent
        focus: true
        // A dialog (the rating prompt, a notice) owns the screen while it is
        // open: no tap and no key reaches a screen, not even one opened under
        // it, and the page under it takes the focus back when it closes.
        enabled: !App.dialogOpen
        onEnabledChanged: if (enabled) forceActiveFocus()

        // A slide's first frame shows its first step. The slide's own start is
        // the screen as it already stands (the page coming in out of sight, or
        // under the page going): a frame of it would show nothing new, put the
        // first frame that moves a frame later, and on the software renderer
        // draw the whole page being left again.
        component Slide: Transition {
            id: slideOf
            required property real start
            required property real end
            readonly property int duration: 260
            readonly property int step: 16
            readonly property real stepDone: 1 - Math.pow(1 - step / duration, 3) // Easing.OutCubic
            XAnimator {
                from: slideOf.start + (slideOf.end - slideOf.start) * slideOf.stepDone
                to: slideOf.end
                duration: slideOf.duration - slideOf.step
                easing.type: Easing.OutCubic
            }
        }
        pushEnter: Slide { start: stackView.width; end: 0 }
        pushExit: Slide { start: 0; end: -stackView.width / 3 }
        popEnter: Slide { start: -stackView.width / 3; end: 0 }
        popExit: Slide { start: 0; end: stackView.width }
        // A screen that replaces itself slides away to the left.
        replaceEnter: Slide { start: stackView.width; end: 0 }
        replaceExit: Slide { start: 0; end: -stackView.width }

        onBusyChanged: {
            App.stack.setPagesSliding(busy)
            if (!busy && window.readAheadNext > 0)
                App.stack.askReadAhead()
        }
    }

    // The first press on the screens, seen on its way to the control under
    // it and left to that control.
    Item {
        objectName: "firstTouch"
        anchors.fill: parent
        z: 1
        visible: !window.touched
        PointHandler {
            onActiveChanged: {
                if (!active)
                    return
                window.touched = true
                window.rehearse()
            }
        }
    }

    // The stack's waiting page moves go on once the slide has ended, in a
    // turn of their own rather than inside the stack's step that ends it.
    Timer {
        id: carryOn
        interval: 0
        onTriggered: App.stack.carryOnMoves()
    }

    // Pages now say when a removed screen may go.
    Component.onCompleted: {
        App.stack.setHostAttached(true)
        // Everything the window shows, the dialogs over it too, is drawn
        // clipped to it, as a list's rows are clipped to the list: a graphics
        // card without hardware makes and keeps each drawing program once for
        // clipped drawing and once more for unclipped (some 2 MiB held after
        // a played game, as much again once a dialog has shown).
        window.contentItem.clip = true
        window.Overlay.overlay.clip = true
    }

    Connections {
        target: App.stack
        function onOpened(screen: Screen, below: int) { window.show(screen, below, StackView.PushTransition) }
        function onReplaced(screen: Screen, below: int) { window.show(screen, below, StackView.ReplaceTransition) }
        function onWentBack() { stackView.pop(App.animated ? StackView.PopTransition : StackView.Immediate) }
        function onMovesMayGoOn() { carryOn.start() }
    }

    // The new page stands on the `below` pages kept beneath it. Pages above
    // those go with their released screens: the top one slides away as the
    // move's own slide shows it; the others lie hidden under it and simply go.
    function show(screen: Screen, below: int, transition: int) {
        // The page reads it by its own type too (ScreenPage.frame).
        const properties = { frame: screen }
        if (stackView.depth === 0) // the first screen is simply there
            stackView.push(pageSource(screen), properties, StackView.Immediate)
        else if (below === stackView.depth)
            stackView.push(pageSource(screen), properties, App.animated ? transition : StackView.Immediate)
        else
            stackView.replace(stackView.get(below), pageSource(screen), properties,
                              App.animated ? transition : StackView.Immediate)
    }

    // The device's back key; on the desktop, Escape.
    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: App.stack.backKey()
    }

    // A word list dropped on the window is taken in as one from the editor is.
    DropArea {
        objectName: "listDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: (drag) => { drag.accepted = App.imports.droppable(drag.urls).toString().length > 0 }
        onDropped: (drop) => {
            const file = App.imports.droppable(drop.urls)
            if (file.toString().length > 0) {
                drop.acceptProposedAction()
                App.imports.importUrl(file)
            }
        }
    }

    // Lines that never stop the game, at the head of any screen, over its
    // title rather than the keys and the word row that play: saves are
    // failing; a list came during a game. Each takes the focus once it shows
    // and no dialog holds the screens.
    Column {
        objectName: "banners"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8 * App.metrics.unit
        width: Math.min(window.width - 16 * App.metrics.unit, 560 * App.metrics.unit)
        spacing: 8 * App.metrics.unit
        Loader {
            active: App.saveNotice.text.length > 0
            width: parent.width
            source: "SaveFailureNotice.qml"
        }
        Loader {
            active: App.imports.waitingNotice.length > 0
            width: parent.width
            source: "ListWaitingNotice.qml"
        }
    }

    // Why a list was refused, over any screen, until the player has read it.
    Loader {
        active: App.imports.failure.length > 0
        anchors.fill: parent
        source: "ImportFailure.qml"
    }

    // Said once at the start, over the first screen, when the game plays
    // without saving.
    Loader {
        active: App.unsavedNotice.length > 0 && stackView.depth > 0
        anchors.fill: parent
        source: "UnsavedNotice.qml"
    }

    // Made only when the rating service asks, and named by its file, so that
    // start-up reads neither its type nor the dialog controls and layouts it
    // is built from.
    Loader {
        active: App.rating.dialogVisible
        anchors.fill: parent
        source: "RatingDialog.qml"
    }
}
