pragma ComponentBehavior: Bound

import Ahorcado

ScreenPage {
    id: page
    required property GameScreen screen
    BoardView {
        anchors.fill: parent
        board: page.screen.board
    }
}
