// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Views

// Score of the two-player match after a word, and the ways on: the next word
// or the home screen.
ScreenPage {
    id: page
    readonly property MatchResultScreen screen: frame as MatchResultScreen
    arrivalItem: _bgContainer.resultItem

    ResultLayout {
        id: _bgContainer
        objectName: "_bgContainer"
        width: page.width
        height: page.height
        screen: page.screen
        settled: page.settled
    }
}
