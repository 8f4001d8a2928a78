pragma ComponentBehavior: Bound

import Ahorcado

ScreenPage {
    id: page
    required property MatchGameScreen screen
    BoardView {
        anchors.fill: parent
        board: page.screen.board
    }
}
