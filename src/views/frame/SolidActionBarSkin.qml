// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui

// The action bar's fill: one plain rectangle, inset from the top and bottom
// edges by 2 px on 320 dpi screens and by 1 px on every other density.
Item {
    id: skin
    property color chromeColor: Theme.chromeColor
    property real backgroundAlpha: Theme.backgroundAlpha
    readonly property int inset: ScreenMetrics.densityClass === 320 ? 2 : 1

    implicitHeight: 56

    Rectangle {
        objectName: "actionBarFill"
        x: 0
        y: skin.inset
        width: skin.width
        height: skin.height - 2 * skin.inset
        color: skin.chromeColor
        opacity: skin.backgroundAlpha
    }
}
