// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Ahorcado.Ui

// On the software renderer, an item that changes seldom (a list row's face,
// a large text) drawn once into a picture and then shown as that picture, so
// a slide or a scroll moves the picture instead of drawing the item again in
// every frame. Graphics cards keep what they drew anyway: there the item is
// drawn as it is and this shows nothing.
//
// The software renderer shows a picture one frame after the frame that draws
// it (it copies the picture for showing before it draws it), so a picture just
// made would show nothing in its first frame, and a layer that followed a
// change inside it (a press, the focus) would show the change a frame late.
// So what changes often stays outside, what changes seldom is named in
// `watched`, and until the picture has been drawn the item itself stays in
// sight with the picture all but hidden over it (not wholly: a picture wholly
// hidden is never drawn); from then on the picture stands in for the item.
ShaderEffectSource {
    id: picture
    // The item drawn; the picture lies over it, in the same place.
    property Item item
    // False while the item's page slides in and while it is hidden. A
    // picture made in the slide's first frame would be drawn on top of the
    // item itself, in the frame that costs most already (every page a move
    // makes is new); so the slide in draws the item as it is and the picture
    // is made once the page stands still, for the frames after (a scroll,
    // the slide out). A hidden page lets its pictures go, so that they are
    // not freed in the first frame of the move that ends the page.
    property bool allowed: true
    readonly property bool used: GraphicsInfo.api === GraphicsInfo.Software && allowed
    property bool drawn: false
    // False for a picture made out of sight, to stand in for its item later
    // (the gallows' next drawing): the item is then drawn only into it, and
    // it stays all but hidden, drawn or not, until it is shown.
    property bool shown: true
    // What the picture must follow (an item's text, say): on a change the
    // item shows itself again at once, and the picture stands in for it
    // again once it has been drawn anew.
    property var watched
    function forget() {
        picture.drawn = false
        drawing.restart()
    }
    onWatchedChanged: forget()
    onVisibleChanged: if (!visible) forget()

    visible: used && item !== null && item.visible
    sourceItem: used ? item : null
    hideSource: drawn || !shown
    opacity: drawn && shown ? 1 : 0.01
    // Where the item's corner lies in this picture's parent: the item's own
    // place when they share it. The picture stands on the whole pixel
    // nearest to it and is never stretched by a fraction of one (its letters
    // may still fall a pixel from where the item draws them).
    property point place: item ? Qt.point(item.x, item.y) : Qt.point(0, 0)
    x: Math.round(place.x)
    y: Math.round(place.y)
    width: Math.ceil(item ? item.width : 0)
    height: Math.ceil(item ? item.height : 0)
    sourceRect: Qt.rect(0, 0, width, height)
    Accessible.ignored: true

    // Drawn once the window has shown two frames since the picture was made.
    // The software renderer takes a picture it drew in for showing only when
    // the picture item is next brought up to date, which nothing else may do
    // before the frame after (it depends on the order the window updates
    // items in): so it is brought up to date after every frame meanwhile.
    FrameWait {
        id: drawing
        item: picture
        running: picture.visible && !picture.drawn
        onFrameShown: picture.scheduleUpdate()
        onDone: picture.drawn = true
    }
}
