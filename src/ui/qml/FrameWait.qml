// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Waits, while `running`, until `item`'s window has shown two frames, then
// says `done` once. The first frame may have been under way already when the
// wait began; the second was made with what the wait is for. `frameShown`
// comes after each frame until then. `restart()` waits anew.
QtObject {
    id: wait
    required property Item item
    property bool running: true
    property int shown: 0
    signal frameShown()
    signal done()
    function restart() { wait.shown = 0 }

    readonly property Connections frames: Connections {
        target: wait.running ? wait.item.Window.window : null
        function onFrameSwapped() {
            wait.frameShown()
            if (++wait.shown === 2)
                wait.done()
        }
    }
}
