// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>

// How the arrow keys move through the letter keys as a grid, by where the keys
// stand, so the moves follow whatever shape the keyboard is laid out in. Only
// keys still shown are reached.
namespace KeyNavigation {

enum class Move {
    Next,     // the next key in key order, on past the end of a row and round
    Previous, // the one before it
    Up,       // the nearest key of the nearest row above
    Down,     // the same below
    First,
    Last,
};

// The shown key a move from key `from` lands on, or -1 when there is none that
// way (above the top row, below the bottom one, or no key shown at all). From
// -1 (no key yet), Next and Down reach the first shown key, Previous and Up the
// last. `from` itself may be hidden: the key just played.
int target(const QList<QRectF> &keys, const QList<bool> &shown, int from, Move move);

} // namespace KeyNavigation
