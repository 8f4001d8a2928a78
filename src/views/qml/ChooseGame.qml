import QtQuick
import QtQuick.Controls
import Ahorcado

// The category chooser: built-in categories first, then the player's own.
ScreenPage {
    id: page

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
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.screen?.rows ?? []
            delegate: ChooserRow {
                width: ListView.view.width
                onClicked: page.screen.selectRow(index)
            }
            ScrollIndicator.vertical: ScrollIndicator {}
            Accessible.role: Accessible.List
            Accessible.name: "Categorías"
        }
    }
}
