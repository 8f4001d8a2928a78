// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado.Views

// The category chooser: built-in categories first, then the player's own.
ScreenPage {
    id: page
    readonly property CategoryChooserScreen screen: frame as CategoryChooserScreen
    arrivalItem: myList

    // The vertical group that holds the list.
    Item {
        id: vgroup1
        objectName: "vgroup1"
        anchors.fill: parent
        // Room kept free below the list.
        anchors.bottomMargin: 20 * page.s

        ListView {
            id: myList
            objectName: "myList"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            // Rows stay readable on a wide tablet, as in the editor's list.
            width: Math.min(parent.width, 720 * page.unit)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.screen.rows
            ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }
            // Reached by Tab as one; the arrows move through its rows.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            // The row the arrows reach stays in sight.
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            Accessible.role: Accessible.List
            Accessible.name: "Categorías"

            // The row look shared with the editor's lists.
            delegate: CategoryRowDelegate {
                required property categoryRow modelData
                required property int index
                objectName: "chooseGameInnerClass0"
                // Ten built-in categories show at once on a tall screen.
                unit: page.rowUnit
                settled: page.settled
                picture: modelData.picture
                title: modelData.title
                description: modelData.description
                onClicked: page.screen.choose(index)
                Accessible.onPressAction: page.screen.choose(index)
            }
        }
    }
}
