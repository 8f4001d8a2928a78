// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Ahorcado

// A row of a page's actions along its bottom edge, for those the action bar
// has no room for on a phone: each at least 48 points tall, sharing the
// width by what their words need.
Rectangle {
    id: row
    required property real unit
    // The actions, BarAction buttons; hidden ones take no room.
    default property alias actions: layout.data
    readonly property bool shown: layout.visibleChildren.length > 0

    visible: shown
    implicitHeight: shown ? layout.implicitHeight + 16 * row.unit : 0
    color: Theme.chromeColor

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 8 * row.unit
        spacing: 8 * row.unit
    }
}
