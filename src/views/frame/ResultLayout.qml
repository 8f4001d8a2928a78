import QtQuick
import Ahorcado

// What both result screens show: three centred lines and the two clips, at
// the places their screen works out.
Item {
    id: layout
    // Null for a moment when the screen has left before its page.
    property QtObject screen
    readonly property real s: screen ? screen.scaleFactor : 1
    property string lbl2
    property string lbl3
    property string lbl4
    signal newRound()
    signal menu()

    component ResultLabel: Text {
        property rect r
        x: r.x; y: r.y; width: r.width; height: r.height
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: Math.max(1, layout.screen ? layout.screen.labelFontSize : 1)
        // A long line shrinks to fit rather than running off the screen.
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        lineHeight: 0.9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text.replace("\n", " ")
    }

    ResultLabel {
        objectName: "lbl2"
        r: layout.screen ? layout.screen.lbl2Rect : Qt.rect(0, 0, 0, 0)
        text: layout.lbl2
    }
    ResultLabel {
        objectName: "lbl3"
        r: layout.screen ? layout.screen.lbl3Rect : Qt.rect(0, 0, 0, 0)
        text: layout.lbl3
    }
    ResultLabel {
        objectName: "lbl4"
        r: layout.screen ? layout.screen.lbl4Rect : Qt.rect(0, 0, 0, 0)
        text: layout.lbl4
    }

    ResultButton {
        objectName: "neueRunde"
        readonly property rect r: layout.screen ? layout.screen.neueRundeRect : Qt.rect(0, 0, 0, 0)
        s: layout.s
        x: r.x; y: r.y; width: r.width; height: r.height
        source: "qrc:/images/clips/neueRunde.svg"
        caption: "Nueva partida"
        onClicked: layout.newRound()
    }
    ResultButton {
        objectName: "menueBtn"
        readonly property rect r: layout.screen ? layout.screen.menueBtnRect : Qt.rect(0, 0, 0, 0)
        s: layout.s
        x: r.x; y: r.y; width: r.width; height: r.height
        source: "qrc:/images/clips/menueBtn.svg"
        caption: "Menú"
        onClicked: layout.menu()
    }
}
