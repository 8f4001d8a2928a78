import QtQuick
import Ahorcado

// What both result screens show: three centred lines and the two clips, placed
// by hand at multiples of the screen's factor `s`.
Item {
    id: layout
    property real s: 1
    property bool landscape: false
    // The axis the clips are centred on: half the full screen width.
    property real centre: width / 2
    property string lbl2
    property string lbl3
    property string lbl4
    signal newRound()
    signal menu()

    component ResultLabel: Text {
        // Lying, the screen is far wider than the labels: they join the
        // clips' axis instead of hugging the left edge.
        x: layout.landscape ? layout.centre - width / 2 : 30 * layout.s
        width: 700 * layout.s
        height: 140 * layout.s
        color: Theme.label
        font.family: Theme.displayFont
        font.pixelSize: 60 * layout.s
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
        id: lbl2
        objectName: "lbl2"
        y: 200 * layout.s - height
        text: layout.lbl2
    }
    ResultLabel {
        id: lbl3
        objectName: "lbl3"
        y: lbl2.y + lbl2.height + 50 * layout.s
        text: layout.lbl3
    }
    ResultLabel {
        id: lbl4
        objectName: "lbl4"
        y: lbl3.y + lbl3.height + 50 * layout.s
        text: layout.lbl4
    }

    ResultButton {
        id: neueRunde
        objectName: "neueRunde"
        s: layout.s
        x: layout.centre - width / 2
        y: lbl4.y + lbl4.height + 50 * layout.s
        source: "qrc:/images/clips/neueRunde.svg"
        caption: "Nueva partida"
        onClicked: layout.newRound()
    }
    ResultButton {
        id: menueBtn
        objectName: "menueBtn"
        s: layout.s
        x: layout.centre - width / 2
        y: neueRunde.y + neueRunde.height + 30 * layout.s
        source: "qrc:/images/clips/menueBtn.svg"
        caption: "Menú"
        onClicked: layout.menu()
    }
}
