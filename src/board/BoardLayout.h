#pragma once

#include "KeyboardLayout.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a game screen puts its board and its keyboard on the full screen.
//
// The board (head, gallows, word row) stands at the positions its geometry
// gives for one factor, and the keyboard below it, centred, as the keyboard's
// own geometry says. That factor is the screen's (full height / 1300),
// lowered by the fitting rule where the board or the keyboard would leave the
// screen. A screen lying too low for thumb-sized keys under the board puts
// the keyboard beside it instead, as tall as the screen allows.
namespace BoardLayout {

enum class Arrangement { Stacked, SideBySide };

struct Plan
{
    Arrangement arrangement = Arrangement::Stacked;
    qreal scale = 1;                    // the board's factor
    KeyboardLayout::Geometry keyboard;  // the keys in their container, at their own factor
};

// A plan made afresh for a full screen of this size and density class.
Plan plan(QSizeF screen, int densityClass);

// The board with the keyboard under it, both as their geometry gives them
// at factor s: the box round all of it, on the screen. The factor of the
// plan fits this to the screen.
QRectF placedAsGiven(QSizeF screen, int densityClass, qreal s);

// The keyboard container's place on the screen: centred across it (or, beside
// the board, across the room right of the board) and, beside the board,
// centred from top to bottom.
QPointF keyboardOrigin(const Plan &plan, QSizeF screen);

// The parts on the screen, for the longest word (10 letters).
QRectF head(const Plan &plan, QSizeF screen);  // back button and the three labels
QRectF gallows(const Plan &plan);
QRectF wordRow(const Plan &plan);              // letter labels and slots
QRectF keyboard(const Plan &plan, QSizeF screen);

// How far across the board's head may reach: the screen's edge, or the
// keyboard beside the board.
qreal boardWidth(const Plan &plan, QSizeF screen);
// A head label (in its container): as wide as its geometry says, but never
// within 10 x s of that reach, so a long name is cut short instead.
QRectF headLabel(const Plan &plan, QSizeF screen, QRectF label);

// Whether everything the plan places lies inside this screen.
bool fits(const Plan &plan, QSizeF screen);

} // namespace BoardLayout
