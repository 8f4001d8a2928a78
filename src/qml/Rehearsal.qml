// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Ahorcado.Ui
import Ahorcado.Views

// Drawn once, out of sight beneath the pages, at the first press: what the
// first move from home, to the chooser, draws and home does not (an action
// bar with its arrow and title, a list row with its picture under the list's
// clip), sliding as a page slides in, so that the move finds the faces'
// glyphs, the pictures and the drawing programs made, rather than making
// them between the tap and its first frame. A page that slides draws with
// other programs than one that stands, each made, on a graphics card without
// hardware, in the frame that first needs it.
// Only that: every program, glyph and picture made here is held for as long
// as the game runs, and one of each other thing the game draws (both faces'
// letters at several sizes, a field, the chalk, the gallows, all standing
// and sliding) held some 6 MiB more and bought no measurable time on any
// move.
// Nothing in it can be reached: no tap, no key, no screen reader; it goes
// once it has been drawn.
Item {
    id: rehearsal
    required property real unit
    // The chooser's rows are drawn at their own unit.
    property real rowUnit: unit

    enabled: false
    Accessible.ignored: true

    Column {
        id: sample
        readonly property string text: "Ahorcado"
        width: rehearsal.width
        ToolBar {
            width: sample.width
            Accessible.ignored: true
            Row {
                Image {
                    source: "image://drawing/buttons/Back.svg"
                    width: 32 * rehearsal.unit
                    height: 32 * rehearsal.unit
                    sourceSize.width: width
                    sourceSize.height: height
                    Accessible.ignored: true
                }
                Label {
                    width: sample.width / 2
                    text: sample.text
                    font.family: Theme.displayFont
                    // Sized as the bar's title is: Qt's own fitting would lay
                    // these letters out at some six sizes no title uses.
                    font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, Theme.titleSize * rehearsal.unit,
                                                      15 * rehearsal.unit, width)
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
        Item {
            width: sample.width
            height: listRow.height
            clip: true
            CategoryRowDelegate {
                id: listRow
                width: sample.width
                unit: rehearsal.rowUnit
                picture: "image://drawing/icons/laender.svg"
                title: sample.text
                description: sample.text
                Accessible.ignored: true
            }
        }
        // It also brings the frames it is drawn in: nothing else may be
        // drawing at the time.
        XAnimator on x {
            from: 0
            to: 1
            duration: 260
        }
    }

    // Drawn once the window has shown two frames since it was made.
    FrameWait {
        item: rehearsal
        onDone: rehearsal.destroy()
    }
}
