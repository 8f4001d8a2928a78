// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>

#include <functional>

// The fitting rule, in one place. A screen's scale factor is the factor its
// rule gives for the full screen, lowered just enough that everything the
// screen places by hand lies inside that screen. Where it fits, the rule's
// factor stands exactly as it is.
namespace ScaleFit {

// How a screen scales what it places by hand, from the full screen size:
// the game's factor (height / 1300) on game and result screens, width / 800
// on the settings and input screens, width / 1080 on the list screens, and
// Density for the screens whose sizes are ours to choose (in the points of
// pointPixels).
enum class Rule { None,
                  GameHeight,
                  InputWidth,
                  ListWidth,
                  Density };

// The action bar's height, in the points of pointPixels.
inline constexpr qreal actionBarPoints = 56;

// A screen's density class (Android's, in dots per inch) at which a pixel is
// one dp: the class of a screen that tells none.
inline constexpr int baselineDensity = 160;
// Pixels per dp at a density class.
inline constexpr qreal dp(int densityClass) { return densityClass / qreal(baselineDensity); }
// A length in dp, in pixels at a density class.
inline constexpr qreal dpPixels(qreal length, int densityClass) { return length * densityClass / qreal(baselineDensity); }

// The widest a form's column goes (its fields, the settings' options), in
// points: on a tablet a measure the eye takes in at once, centred, rather
// than the window's whole width less its margins.
inline constexpr qreal formPoints = 480;

// The full screen height the game and result screens were drawn for, and
// the full widths the input and the list screens were.
inline constexpr qreal gameHeight = 1300;
inline constexpr qreal inputWidth = 800;
inline constexpr qreal listWidth = 1080;
// The game's factor for a full screen of this height.
inline qreal gameFactor(qreal screenHeight) { return screenHeight / gameHeight; }

// The shorter side, in dp, of the phone our own sizes are drawn for, and how
// far they grow on larger screens: a quarter more at most, as a tablet's bars
// and buttons are a little larger than a phone's, not a phone's blown up.
inline constexpr qreal phonePoints = 360;
inline constexpr qreal largestGrowth = 1.25;

// Pixels per point of the sizes that are ours, the window's one scale: every
// screen of a window sizes its back button, bar, rows, buttons and texts in
// it, and so the board's head. One dp on a phone, grown with the screen's
// shorter side (a point is phonePoints-th of it) on larger screens; never
// below one dp nor above largestGrowth dp. The same upright and lying.
qreal pointPixels(QSizeF screen, int densityClass);

// Whether a screen has the shape the given positions were drawn for: a 16:9
// phone held upright.
bool givenShape(QSizeF screen, int densityClass);

// Everything placed at a factor: the box around it, on the screen.
using Placement = std::function<QRectF(qreal s)>;

// Whether a box lies inside the screen (an empty box always does).
bool fits(const QRectF &placed, QSizeF screen);

// The largest factor up to wanted at which the placement fits the screen;
// wanted itself when it fits there. Placements grow with the factor.
qreal fitting(qreal wanted, QSizeF screen, const Placement &placedAt);

// The factor of a rule for a full screen of this size and density class.
qreal ruleFactor(Rule rule, QSizeF screen, int densityClass);
// That factor, lowered just enough that what placedAt gives fits the screen.
qreal fittedRuleFactor(Rule rule, QSizeF screen, int densityClass, const Placement &placedAt);

} // namespace ScaleFit
