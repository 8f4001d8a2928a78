// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardComposition.h"
#include "KeyboardLayout.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a game screen puts its board and its keyboard on the full screen,
// composed for the screen's shape.
//
// Upright at about the shape the board was drawn for (taller than wide by
// 1.3 to about 1.85), everything stands at its given place for one factor,
// the screen's (full height / 1300) lowered by the fitting rule, and the
// keyboard below the board, centred. Taller than that, the keyboard stands at
// the bottom and the board is composed into the height above it. Upright on a
// screen at least 600 dp across (a foldable opened, a tablet), the head, a
// gallows of 30 % of the height or more, the word row and keys of at most
// 72 dp stand one under the other on the screen's centre line. Lying, or
// nearly square, the board fills the left half and the keyboard is centred in
// the right one. Where half the width is too narrow for six thumb-sized keys,
// the keyboard takes the width it needs on the right, or goes to the bottom
// with the board composed above it, or to the bottom-right corner with the
// word along the top and the rest down the left: whichever comes nearest to
// a gallows of 30 % of the height and letters of 32 dp.
namespace BoardLayout {

enum class Arrangement {
    Given,   // the given positions
    Tall,    // keyboard at the bottom, the board composed above it
    Column,  // a large screen upright: board and keyboard on one centre line
    Halves,  // the board in the left half, the keyboard centred in the right one
    Beside,  // the same, the keyboard taking more than half the width
    Compact, // keyboard at the bottom, the board composed compactly above it
    Corner,  // keyboard in the bottom-right corner, the board round it
};

// What the game screen plays with, beyond the given board.
struct Options
{
    KeyboardLayout::KeySet keys = KeyboardLayout::KeySet::Full;
    // The hint's button, in the keyboard's last row.
    bool hint = false;

    friend bool operator==(const Options &, const Options &) = default;
};

struct Plan
{
    Arrangement arrangement = Arrangement::Given;
    qreal scale = 1;                   // the board's factor
    BoardComposition::Parts board;     // on the screen
    KeyboardLayout::Geometry keyboard; // the keys in their container, at their own factor
    QPointF keyboardOrigin;            // the container on the screen
    BoardComposition::Text message;    // where the keys stand
    // The containers' y on the screen.
    qreal letterContainerY = 0;
    qreal gallowsContainerY = 0;
    qreal slotContainerY = 0;

    friend bool operator==(const Plan &, const Plan &) = default;
};

// Upright between these, the given composition is kept where it holds.
inline constexpr qreal givenShapeFrom = 1.3;

// A plan made afresh for a full screen of this size and density class.
Plan plan(QSizeF screen, int densityClass, Options options = {});

// The board with the keyboard under it, both as their geometry gives them
// at factor s: the box round all of it, on the screen. The factor of the
// given plan fits this to the screen.
QRectF placedAsGiven(QSizeF screen, int densityClass, qreal s, Options options = {});

// The keys' block on the screen.
QRectF keyboard(const Plan &plan);
// The space below the keys' last row.
qreal keyboardBottomMargin(const Plan &plan, QSizeF screen);
// The tallest horizontal band of the screen that none of the board's parts
// nor the keyboard's block reaches into.
qreal largestEmptyBand(const Plan &plan, QSizeF screen);

// Whether everything the plan places lies inside this screen, the board
// clear of the keyboard.
bool fits(const Plan &plan, QSizeF screen);

} // namespace BoardLayout
