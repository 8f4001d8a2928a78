import QtQuick
import Ahorcado

// The end of a lost run: time, games won and the record, then the ways on.
ScreenPage {
    id: page
    // The axis the buttons are centred on: half the full screen width.
    readonly property real h: screen?.h ?? 0

    // A result button clip: its picture, with the caption on its right part.
    component ResultClip: Item {
        id: clip
        property real s: 1
        property url source
        property string caption
        signal tapped()

        width: 500 * s
        height: 120 * s
        Image {
            anchors.fill: parent
            source: clip.source
            sourceSize.width: width
            sourceSize.height: height
        }
        Text {
            x: parent.width * 0.3
            width: parent.width * 0.7 - 30 * clip.s
            height: parent.height
            text: clip.caption
            color: Theme.chalk
            font.family: Theme.displayFont
            font.pixelSize: 50 * clip.s
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.role: Accessible.Button
        Accessible.name: clip.caption
        Accessible.onPressAction: clip.tapped()
        TapHandler { onTapped: clip.tapped() }
    }

    component ResultLabel: Text {
        property real s: 1
        property real centre: 0
        property bool landscape: false
        // Lying, the screen is far wider than the labels: they join the
        // buttons' axis instead of hugging the left edge.
        x: landscape ? centre - width / 2 : 30 * s
        width: 700 * s
        height: 140 * s
        color: "#ffffff"
        font.family: Theme.displayFont
        font.pixelSize: 60 * s
        // A long time shrinks to fit rather than running off the screen.
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        lineHeight: 0.9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text.replace("\n", " ")
    }

    ResultLabel {
        id: lbl2
        objectName: "lbl2"
        s: page.s
        centre: page.h
        landscape: page.landscape
        y: 200 * s - 140 * s
        text: page.screen?.lbl2 ?? ""
    }
    ResultLabel {
        id: lbl3
        objectName: "lbl3"
        s: page.s
        centre: page.h
        landscape: page.landscape
        y: lbl2.y + 140 * s + 50 * s
        text: page.screen?.lbl3 ?? ""
    }
    ResultLabel {
        id: lbl4
        objectName: "lbl4"
        s: page.s
        centre: page.h
        landscape: page.landscape
        y: lbl3.y + 140 * s + 50 * s
        text: page.screen?.lbl4 ?? ""
    }

    ResultClip {
        id: btnNeueRunde
        objectName: "neueRunde"
        s: page.s
        x: page.h - width / 2
        y: lbl4.y + 140 * s + 50 * s
        source: "qrc:/images/clips/neueRunde.svg"
        caption: "Nueva partida"
        onTapped: page.screen.neueRunde()
    }
    ResultClip {
        id: btnMenue
        objectName: "menueBtn"
        s: page.s
        x: page.h - width / 2
        y: btnNeueRunde.y + height + 30 * s
        source: "qrc:/images/clips/menueBtn.svg"
        caption: "Menú"
        onTapped: page.screen.menue()
    }
}
