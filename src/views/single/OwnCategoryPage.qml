pragma ComponentBehavior: Bound

import Ahorcado

ScreenPage {
    id: page
    required property OwnCategoryScreen screen
    BoardView {
        anchors.fill: parent
        board: page.screen.board
    }
}
