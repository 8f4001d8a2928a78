// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include "WordRule.h"

// Where the word board puts its containers, head labels, slots, letter
// labels and gallows, for a screen scale factor s (full height / 1300).
// Rectangles are in their container's coordinates.
namespace WordBoardGeometry {

inline constexpr int letterLabelCount = 11;
// The longest word the board shows: as long as a word may be.
inline constexpr int maxWordLength = WordRule::maxLetters;

// Native sizes of the clips.
inline constexpr QSizeF slotNativeSize{70, 14};
inline constexpr QSizeF gallowsNativeSize{250, 230};
inline constexpr QSizeF backButtonNativeSize{120, 120};

struct TextBox
{
    QRectF rect;
    qreal fontSize = 0;
};

// The y of each container on the screen.
inline qreal letterContainerY(qreal s) { return 438 * s; }
inline qreal gallowsContainerY(qreal s) { return 105 * s; }
inline qreal slotContainerY(qreal s) { return 443 * s; }
inline qreal uiContainerY(qreal s) { return 1 * s; }

// In _bgContainer.
QRectF backButton(qreal s);
TextBox categoryLabel(qreal s);
// In _galgenaniContainer.
TextBox roundLabel(qreal s);
TextBox recordLabel(qreal s);
QRectF gallows(qreal s);
// Slot i (from 0) in _wortContainer: scaled across, native height.
QRectF slot(qreal s, int i);
// Letter label k (from 1, standing for position k - 1) in _strichContainer.
TextBox letterLabel(qreal s, int k);
// A notice across the screen where the keys stand (its width is the screen's
// less the margin on both sides).
TextBox message(qreal s);

} // namespace WordBoardGeometry
