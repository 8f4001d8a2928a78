// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>

// The board of a game screen (its head, gallows and word row, not the
// keyboard), placed on the full screen: either at the positions its given
// geometry has for a factor, or composed into an area of the screen that the
// given positions would leave half empty.
//
// A composed board keeps the head along the area's top and the word row along
// its bottom, sets its texts by the screen's factor (lowered by the fitting
// rule until the board's smallest form fits the area) and gives the room
// that is left to the gallows, with the round and record labels above it,
// beside it, or beside the head when the gallows stands beside everything.
// The line of missed letters stands under the gallows, under the labels
// beside it, or above the word row.
namespace BoardComposition {

enum class Middle {
    Given,         // the given positions
    LabelsAbove,   // round and record side by side over a centred gallows
    LabelsBeside,  // round and record right of the gallows, as given
    GallowsBeside, // the gallows right of the head and the word row
    Corner,        // round a keyboard in the corner: the word along the top, the rest down the side
    Column,        // one under the other on a centre line, round and record in the head
};

struct Text
{
    QRectF rect;
    qreal fontSize = 0;
    // Set smaller down to this before the text is ever cut short.
    qreal minimumFontSize = 0;
    // Where narrow, a text may take more than one line.
    int lines = 1;
    // Centred in its rectangle (the round and record labels and the missed
    // letters follow Parts::labelsCentred).
    bool centred = false;

    friend bool operator==(const Text &, const Text &) = default;
};

// The word row: slots side by side with a letter over each.
struct WordRow
{
    QRectF area;     // ten slots wide, from the letters' top to the slots' bottom
    qreal pitch = 0; // a slot's width
    qreal slotY = 0;
    qreal slotHeight = 0;
    qreal letterY = 0;
    qreal letterHeight = 0;
    qreal fontSize = 0;
    qreal letterInset = 0; // of a letter's box from its slot's left edge
    bool centred = false;  // the word centred in the area, its letters on their slots

    // Slot i (from 0) and letter label k (from 1) of a word of count
    // characters, on the screen.
    QRectF slot(int i, int count) const;
    QRectF letter(int k, int count) const;
    qreal startX(int count) const;

    friend bool operator==(const WordRow &, const WordRow &) = default;
};

struct Parts
{
    Middle middle = Middle::Given;
    qreal scale = 0;   // the factor the texts and the head are set at
    QRectF backButton; // the drawing
    QRectF backTarget; // the rectangle that takes the tap, round the drawing
    Text category;
    Text round;
    Text record;
    bool labelsCentred = false; // round and record centred in their boxes
    // The letters missed so far, on a line of their own near the gallows;
    // its place is kept from the start, so the first miss moves nothing.
    Text missed;
    // The hint's button, where the game offers hints (else empty); it
    // stands among the keys (BoardLayout), not among these parts.
    QRectF hint;
    QRectF gallows;
    WordRow word;

    // Every part but the word row and the hint, apart from each other.
    QList<QRectF> parts() const;
    // The head: back button and the three labels.
    QRectF head() const;
    // Everything, on the screen.
    QRectF bounds() const;

    friend bool operator==(const Parts &, const Parts &) = default;
};

// Pixels per point: a dp, and a point of the window's own scale, in which
// the window's other screens size their controls (ScaleFit::pointPixels):
// the back button has their back button's size.
struct Points
{
    qreal dp = 1;
    qreal unit = 1;
};

// The tappable side of the back button (in the window's points), and the
// smallest the board's texts are set, read at arm's length on the smallest
// split window too (in dp): a long category's name shrinks down to it, the
// missed letters are never set smaller.
inline constexpr qreal touchPoints = 48;
inline constexpr qreal smallestTextPoints = 14;

// The board at the given positions for factor s on a screen this wide; the
// head labels reach to its right edge and the back button takes taps on a
// square of at least 48 points round its drawing.
Parts given(qreal s, qreal screenWidth, Points points);

// The board composed into an area, its texts at the factor wanted or lowered
// to fit. Where the area has height to spare, the spaces between the parts
// grow alike up to maxGap each; what is then left stays below the word row.
Parts compose(const QRectF &area, qreal wanted, Points points, qreal maxGap);
// The same with the middle chosen (the best one is what compose takes).
Parts compose(const QRectF &area, qreal wanted, Points points, qreal maxGap, Middle middle);

// The board one under the other on the area's centre line, the word row
// wordWidth wide (the keys' width, where they stand under it) or, if less, as
// wide as the area.
Parts composeColumn(const QRectF &area, qreal wordWidth, qreal wanted, Points points, qreal maxGap);

// The board round a keyboard that stands in the bottom-right corner: the
// back button and the word row along a strip at the top; the gallows right
// under the back button, the missed letters, the category, round and record
// labels down a strip at the left, on its centre line.
Parts composeCorner(const QRectF &top, const QRectF &side, qreal wanted, Points points, qreal maxGap);

} // namespace BoardComposition
