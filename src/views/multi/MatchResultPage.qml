import QtQuick
import Ahorcado

// Score of the two-player match after a word, and the ways on: the next word
// or the home screen.
ScreenPage {
    id: page

    ResultLayout {
        id: _bgContainer
        objectName: "_bgContainer"
        width: page.width
        height: page.height
        screen: page.screen
        lbl2: page.screen.lbl2
        lbl3: page.screen.lbl3
        lbl4: page.screen.lbl4
        onNewRound: page.screen.neueRunde_clickHandler()
        onMenu: page.screen.menueBtn_clickHandler()
    }
}
