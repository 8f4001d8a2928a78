pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Ahorcado

// The words of the category being edited, below the row that adds one.
ScreenPage {
    id: page
    required property WordListScreen screen
    arrivalItem: myList

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 720 * page.unit)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.screen.rows
        ScrollIndicator.vertical: ScrollIndicator {}
        // Reached by Tab as one; the arrows move through its rows.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        // The row the arrows reach stays in sight.
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        Accessible.role: Accessible.List
        Accessible.name: "Palabras"

        delegate: CategoryRowDelegate {
            required property wordRow modelData
            required property int index
            objectName: "editWordsInnerClass0"
            unit: page.unit
            title: modelData.text
            highlighted: index === 0
            onClicked: page.screen.choose(index)
            Accessible.onPressAction: page.screen.choose(index)
        }
    }
}
