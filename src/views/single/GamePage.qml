import Ahorcado

ScreenPage {
    id: page
    Board {
        anchors.fill: parent
        screen: page.screen
    }
}
