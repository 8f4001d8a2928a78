// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Ahorcado.Ui

// A page's actions that the action bar has no room for on a phone: a row
// along the page's bottom edge, or, `vertical`, a column at its side where a
// lying screen has width to spare and little height. Each is at least 48
// points tall; in a row they share the width by what their words need.
Rectangle {
    id: row
    required property real unit
    property bool vertical: false
    // The actions, RowAction buttons; hidden ones take no room.
    default property alias actions: layout.data
    readonly property bool shown: layout.visibleChildren.length > 0

    visible: shown
    implicitHeight: shown ? layout.implicitHeight + 16 * row.unit : 0
    implicitWidth: shown ? layout.implicitWidth + 16 * row.unit : 0
    color: Theme.chromeColor

    GridLayout {
        id: layout
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8 * row.unit
        flow: row.vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: row.vertical ? -1 : 1
        columns: row.vertical ? 1 : -1
        rowSpacing: 8 * row.unit
        columnSpacing: 8 * row.unit
    }
}
