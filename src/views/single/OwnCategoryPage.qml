pragma ComponentBehavior: Bound

import Ahorcado

ScreenPage {
    id: page
    required property OwnCategoryScreen screen
    arrivalItem: boardView.statusItem
    BoardView {
        id: boardView
        anchors.fill: parent
        board: page.screen.board
        settled: page.settled
    }
}
