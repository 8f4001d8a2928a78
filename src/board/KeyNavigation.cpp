// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyNavigation.h"

#include <cmath>
#include <limits>

namespace KeyNavigation {

namespace {

bool isShown(const QList<bool> &shown, int i)
{
    return i >= 0 && i < shown.size() && shown.at(i);
}

// The next shown key after `from` going by `step`, round the ends; -1 if none.
int stepped(const QList<QRectF> &keys, const QList<bool> &shown, int from, int step)
{
    const int count = int(keys.size());
    if (count == 0)
        return -1;
    int i = from < 0 ? (step > 0 ? -1 : count) : from;
    for (int n = 0; n < count; ++n) {
        i = ((i + step) % count + count) % count;
        if (isShown(shown, i))
            return i;
    }
    return -1;
}

// The nearest shown key in the nearest row above (below: +1) `from`.
int vertical(const QList<QRectF> &keys, const QList<bool> &shown, int from, int direction)
{
    const QPointF here = keys.at(from).center();
    const qreal rowTolerance = keys.at(from).height() / 2;
    // The nearest row that still holds a shown key that way.
    qreal rowY = std::numeric_limits<qreal>::quiet_NaN();
    for (int i = 0; i < keys.size(); ++i) {
        if (!isShown(shown, i))
            continue;
        const qreal dy = (keys.at(i).center().y() - here.y()) * direction;
        if (dy > rowTolerance && (std::isnan(rowY) || dy < (rowY - here.y()) * direction))
            rowY = keys.at(i).center().y();
    }
    if (std::isnan(rowY))
        return -1;
    int best = -1;
    qreal bestDx = std::numeric_limits<qreal>::max();
    for (int i = 0; i < keys.size(); ++i) {
        if (!isShown(shown, i) || std::abs(keys.at(i).center().y() - rowY) > rowTolerance)
            continue;
        const qreal dx = std::abs(keys.at(i).center().x() - here.x());
        if (dx < bestDx) {
            bestDx = dx;
            best = i;
        }
    }
    return best;
}

} // namespace

int target(const QList<QRectF> &keys, const QList<bool> &shown, int from, Move move)
{
    const int first = stepped(keys, shown, -1, 1);
    if (first < 0)
        return -1;
    const bool known = from >= 0 && from < keys.size();
    switch (move) {
    case Move::First:
        return first;
    case Move::Last:
        return stepped(keys, shown, -1, -1);
    case Move::Next:
        return stepped(keys, shown, known ? from : -1, 1);
    case Move::Previous:
        return stepped(keys, shown, known ? from : -1, -1);
    case Move::Down:
        return known ? vertical(keys, shown, from, 1) : first;
    case Move::Up:
        return known ? vertical(keys, shown, from, -1) : stepped(keys, shown, -1, -1);
    }
    return -1;
}

} // namespace KeyNavigation
