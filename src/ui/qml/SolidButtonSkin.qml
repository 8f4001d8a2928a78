// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui

// A button's fill: one rounded rectangle over the whole button, its corners
// 15 x 15 px ellipses.
Rectangle {
    property color chromeColor: Theme.buttonChromeColor
    property real backgroundAlpha: Theme.buttonBackgroundAlpha

    radius: 7.5
    color: chromeColor
    opacity: backgroundAlpha
    border.width: 0
}
