// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import Ahorcado.Ui
import Ahorcado.Views

// What both result screens show: three centred lines and the two clips, at
// the places their screen works out.
Item {
    id: layout
    required property ResultScreen screen
    // Its page's (ScreenPage.settled).
    property bool settled: true
    // Where the focus goes on arrival: the result, said in one.
    readonly property Item resultItem: result

    component ResultLabel: Text {
        property rect r
        Place.rect: r
        color: Theme.label
        font.family: Theme.displayFont
        lineHeight: 0.9
        // A long line shrinks to fit rather than running off the screen.
        font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, Math.max(1, layout.screen.labelFontSize),
                                          Theme.fittedFloor, width, height, lineHeight)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text.replace("\n", " ")
    }

    ResultLabel {
        id: lbl2
        objectName: "lbl2"
        r: layout.screen.firstLineRect
        text: layout.screen.firstLine
    }
    ResultLabel {
        id: lbl3
        objectName: "lbl3"
        r: layout.screen.secondLineRect
        text: layout.screen.secondLine
    }
    ResultLabel {
        id: lbl4
        objectName: "lbl4"
        r: layout.screen.thirdLineRect
        text: layout.screen.thirdLine
    }
    // The software renderer draws letters this large from their outlines in
    // every frame; once the page stands, the lines are moved as pictures.
    component LinePicture: DrawnPicture {
        allowed: layout.settled
        watched: item ? (item as Text).text : ""
    }
    LinePicture { item: lbl2 }
    LinePicture { item: lbl3 }
    LinePicture { item: lbl4 }

    Item {
        id: result
        objectName: "result"
        Place.rect: layout.screen.resultRect
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: layout.screen.spokenResult
        Accessible.focusable: true
        FocusRing {}
    }

    ResultButton {
        objectName: "neueRunde"
        drawnHeight: layout.screen.clipHeight
        Place.rect: layout.screen.newRoundRect
        source: "image://drawing/clips/neueRunde.svg"
        caption: "Nueva partida"
        settled: layout.settled
        onClicked: layout.screen.newRound()
    }
    ResultButton {
        objectName: "menueBtn"
        drawnHeight: layout.screen.clipHeight
        Place.rect: layout.screen.menuRect
        source: "image://drawing/clips/menueBtn.svg"
        caption: "Menú"
        settled: layout.settled
        onClicked: layout.screen.menu()
    }
}
