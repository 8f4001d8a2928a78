// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui
import Ahorcado.Views

// A list row's face as one picture (CategoryRowDelegate), as large as the row.
DrawnPicture {
    required property CategoryRowDelegate row

    item: row.contentItem
    allowed: row.settled
    x: 0
    y: 0
    width: Math.ceil(row.width)
    height: Math.ceil(row.height)
    sourceRect: Qt.rect(-row.contentItem.x, -row.contentItem.y, width, height)
}
