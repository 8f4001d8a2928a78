#pragma once

#include <QRectF>
#include <QSizeF>

#include <functional>

// The fitting rule, in one place. A screen's scale factor is the factor its
// rule gives for the full screen, lowered just enough that everything the
// screen places by hand lies inside that screen. Where it fits, the rule's
// factor stands exactly as it is.
namespace ScaleFit {

// Everything placed at a factor: the box around it, on the screen.
using Placement = std::function<QRectF(qreal s)>;

// Whether a box lies inside the screen (an empty box always does).
bool fits(const QRectF &placed, QSizeF screen);

// The largest factor up to wanted at which the placement fits the screen;
// wanted itself when it fits there. Placements grow with the factor.
qreal fitting(qreal wanted, QSizeF screen, const Placement &placedAt);

} // namespace ScaleFit
