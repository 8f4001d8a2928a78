// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui

// A result screen's clip: the chalk bar picture (500 x 120) with its caption
// written over the free right part, drawn `drawnHeight` high in the middle
// of the button, which may reach further for a finger.
GameButton {
    id: button
    property url source
    property string caption
    property real drawnHeight: height
    // Its page's (ScreenPage.settled).
    property bool settled: true

    readonly property real nativeWidth: 500
    readonly property real nativeHeight: 120
    readonly property real s: drawnHeight / nativeHeight
    // The picture, centred in the button.
    readonly property rect drawn: Qt.rect((width - nativeWidth * s) / 2, (height - drawnHeight) / 2, nativeWidth * s, drawnHeight)

    implicitWidth: nativeWidth
    implicitHeight: nativeHeight
    padding: 0
    // Reached by Tab; a tap takes no focus.
    focusPolicy: Qt.TabFocus
    text: caption

    background: Item {
        Image {
            Place.rect: button.drawn
            source: button.source
            sourceSize.width: width
            sourceSize.height: height
            opacity: button.down ? 0.7 : 1
        }
    }
    // The caption, written over the picture's free part. Letters this large
    // are drawn from their outlines in every frame on the software renderer;
    // once the page stands the caption is moved as a picture, and a press
    // shows at once.
    component CaptionFace: Item {
        id: face
        required property string caption
        required property rect drawn
        required property real s
        required property bool down
        required property bool settled
        Text {
            id: captionText
            // The picture keeps its left 30 % for its drawing; the rest, inside
            // the bar's rounded end, is the caption's.
            x: face.drawn.x + face.drawn.width * 0.31
            y: face.drawn.y
            width: face.drawn.width * 0.6
            height: face.drawn.height
            text: face.caption
            color: Theme.chalk
            font.family: Theme.displayFont
            font.pixelSize: TextFit.pixelSize(face.caption, Theme.displayFont, 56 * face.s, Theme.fittedFloor, width)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: face.down ? 0.7 : 1
        }
        DrawnPicture {
            item: captionText
            allowed: face.settled
            watched: [face.caption, face.down]
        }
    }
    contentItem: CaptionFace {
        caption: button.caption
        drawn: button.drawn
        s: button.s
        down: button.down
        settled: button.settled
    }

    Accessible.role: Accessible.Button
    Accessible.name: caption
}
