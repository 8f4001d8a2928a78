// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui

// What a focus ring draws: its band, with a dark line along both edges.
Item {
    id: band
    required property FocusRing ring

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: Math.round(6 * band.ring.unit) + band.ring.edge
        border.width: band.ring.band + 2 * band.ring.edge
        border.color: band.ring.edgeColour
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: band.ring.edge
        color: "transparent"
        radius: Math.round(6 * band.ring.unit)
        border.width: band.ring.band
        border.color: band.ring.colour
    }
}
