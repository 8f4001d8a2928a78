// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Views

// The end of a lost run: time, games won and the record, then the ways on.
ScreenPage {
    id: page
    readonly property RunResultScreen screen: frame as RunResultScreen
    arrivalItem: results.resultItem

    ResultLayout {
        id: results
        width: page.width
        height: page.height
        screen: page.screen
        settled: page.settled
    }
}
