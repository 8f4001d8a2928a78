import QtQuick
import Ahorcado

// The end of a lost run: time, games won and the record, then the ways on.
ScreenPage {
    id: page

    ResultLayout {
        width: page.width
        height: page.height
        screen: page.screen
        lbl2: page.screen.lbl2
        lbl3: page.screen.lbl3
        lbl4: page.screen.lbl4
        onNewRound: page.screen.neueRunde()
        onMenu: page.screen.menue()
    }
}
