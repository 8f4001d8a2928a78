pragma ComponentBehavior: Bound

import Ahorcado

ScreenPage {
    id: page
    required property GameScreen screen
    arrivalItem: boardView.statusItem
    BoardView {
        id: boardView
        anchors.fill: parent
        board: page.screen.board
        settled: page.settled
    }
}
