// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Ahorcado

// Drawn once, out of sight beneath the pages, soon after start: one of each
// kind of thing the next screens draw (a list row with its picture, texts in
// both faces at the sizes of lists and bars, a field, chalk drawings), so
// that the first move to them finds the faces' glyphs, the pictures and the
// drawing programs made, rather than making them between the tap and its
// first frame.
// Nothing in it can be reached: no tap, no key, no screen reader; it goes
// once it has been drawn.
Item {
    id: rehearsal
    required property real unit

    enabled: false
    Accessible.ignored: true

    // Every letter and sign the game's texts use.
    readonly property string letters: "ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ abcdefghijklmnñopqrstuvwxyzáéíóúü 0123456789 ¿?¡!.,:;-()«»"

    // What pages are made of and the game draws with programs of their own:
    // an action bar (its arrow, its title), a list row under the list's clip,
    // a text field with its cursor, a chalk line and fill drawn to scale. A
    // page that slides draws its texts, its field and its chalk with other
    // programs than one that stands (each one made, on a graphics card
    // without hardware, in the frame that first needs it), so these are
    // drawn once standing and once sliding.
    component Sample: Column {
        id: sample
        required property string text
        required property real unit
        width: parent ? parent.width : 0
        ToolBar {
            width: sample.width
            Accessible.ignored: true
            Row {
                Image {
                    source: "image://drawing/buttons/Back.svg"
                    width: 32 * sample.unit
                    height: 32 * sample.unit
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
                    font.pixelSize: TextFit.pixelSize(text, Theme.displayFont, Theme.titleSize * sample.unit,
                                                      15 * sample.unit, width)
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
                unit: sample.unit
                picture: "image://drawing/icons/laender.svg"
                title: sample.text
                description: sample.text
                Accessible.ignored: true
            }
        }
        Rectangle {
            width: 200 * sample.unit
            height: 48 * sample.unit
            radius: height / 6
            color: Qt.rgba(1, 1, 1, 0.08)
            border.width: 2
            border.color: Theme.chalk
            Item {
                anchors.fill: parent
                anchors.margins: 4 * sample.unit
                clip: true
                Rectangle {
                    width: 2
                    height: parent.height
                    color: Theme.label
                }
            }
        }
        Shape {
            width: 40
            height: 40
            scale: 0.75
            ShapePath {
                strokeColor: Theme.accent
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 6
                startY: 35
                PathLine { x: 34; y: 5 }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: Theme.chalk
                PathAngleArc { centerX: 20; centerY: 20; radiusX: 6; radiusY: 6; startAngle: 0; sweepAngle: 360 }
            }
        }
    }

    Column {
        width: rehearsal.width
        Sample {
            text: rehearsal.letters
            unit: rehearsal.unit
        }
        Label {
            text: rehearsal.letters
            font.family: Theme.displayFont
            font.pixelSize: Theme.titleSize * rehearsal.unit
            Accessible.ignored: true
        }
        Label {
            text: rehearsal.letters
            font.pixelSize: Theme.bodySize * rehearsal.unit
            Accessible.ignored: true
        }
        Gallows {
            frame: 95
            // Its finished stages drawn as they are, with no picture.
            settled: false
            width: 250 * rehearsal.unit
            height: 230 * rehearsal.unit
            Accessible.ignored: true
        }
    }
    // The sliding one also brings the frames it is drawn in: nothing else
    // may be drawing at the time.
    Sample {
        text: "Ahorcado"
        unit: rehearsal.unit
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
