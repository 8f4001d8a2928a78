import QtQuick
import Ahorcado

// Score of the two-player match after a word, and the ways on: the next word
// or the home screen. Placed by hand at multiples of the screen's factor.
ScreenPage {
    id: page

    Item {
        id: _bgContainer
        objectName: "_bgContainer"
        width: page.width
        height: page.height

        component ScoreLabel: Text {
            property real s: 1
            // Lying, the screen is much wider than the block: centre it under
            // the clips instead of leaving it at the left edge.
            x: page.landscape ? page.width / 2 - width / 2 : 30 * s
            width: 700 * s
            height: 140 * s
            color: Theme.label
            font.family: Theme.displayFont
            font.pixelSize: 60 * s
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        ScoreLabel {
            id: lbl2
            objectName: "lbl2"
            s: page.s
            y: 200 * page.s - height
            text: page.screen.lbl2
        }
        ScoreLabel {
            id: lbl3
            objectName: "lbl3"
            s: page.s
            y: lbl2.y + lbl2.height + 50 * page.s
            text: page.screen.lbl3
        }
        ScoreLabel {
            id: lbl4
            objectName: "lbl4"
            s: page.s
            y: lbl3.y + lbl3.height + 50 * page.s
            text: page.screen.lbl4
        }

        ResultButton {
            id: neueRunde
            objectName: "neueRunde"
            s: page.s
            x: page.width / 2 - width / 2
            y: lbl4.y + lbl4.height + 50 * page.s
            source: "qrc:/images/clips/neueRunde.svg"
            caption: "Nueva partida"
            onClicked: page.screen.neueRunde_clickHandler()
        }
        ResultButton {
            id: menueBtn
            objectName: "menueBtn"
            s: page.s
            x: page.width / 2 - width / 2
            y: neueRunde.y + neueRunde.height + 30 * page.s
            source: "qrc:/images/clips/menueBtn.svg"
            caption: "Menú"
            onClicked: page.screen.menueBtn_clickHandler()
        }
    }
}
