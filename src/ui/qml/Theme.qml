// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick
import Ahorcado.Ui

// The look every screen shares: chalk on a green board, in the colours of
// ThemeColors, which what C++ paints reads too.
QtObject {
    readonly property color background: ThemeColors.background
    readonly property color label: ThemeColors.label
    readonly property color chalk: ThemeColors.chalk
    readonly property color accent: ThemeColors.accent
    // The focus ring: the accent, 7:1 on the board and 4.7:1 on the action bar.
    readonly property color focusRing: accent
    // The lines along the ring's edges: 9:1 on chalk, where the accent is not.
    readonly property color focusRingEdge: ThemeColors.focusRingEdge
    // A field's hint text: light enough to read (4.5:1 or more on the fields'
    // tints of the board), still fainter than typed text.
    readonly property color placeholder: Qt.rgba(1, 1, 1, 0.72)

    // The two embedded faces: a chalk display face for the game's big texts
    // and a plain one for lists and labels.
    readonly property string displayFont: "Cabin Sketch"
    readonly property string textFont: "Cabin"

    // Style values the skins read.
    readonly property color chromeColor: ThemeColors.chrome
    readonly property real backgroundAlpha: 1.0
    readonly property color buttonChromeColor: ThemeColors.buttonChrome
    readonly property real buttonBackgroundAlpha: 0.9

    readonly property int bodySize: 20
    readonly property int titleSize: 22
    // The pixel size a text set smaller to fit its room goes down to, at
    // most, where its screen gives no floor of its own.
    readonly property int fittedFloor: 8
}
