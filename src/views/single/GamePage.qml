import Ahorcado

ScreenPage {
    id: page
    BoardView {
        anchors.fill: parent
        board: page.screen.board
    }
}
