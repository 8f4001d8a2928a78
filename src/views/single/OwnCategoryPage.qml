// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import Ahorcado.Board
import Ahorcado.Views

ScreenPage {
    id: page
    readonly property OwnCategoryScreen screen: frame as OwnCategoryScreen
    arrivalItem: boardView.statusItem
    BoardView {
        id: boardView
        anchors.fill: parent
        board: page.screen.board
        settled: page.settled
    }
}
