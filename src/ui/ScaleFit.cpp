// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaleFit.h"

#include <algorithm>
#include <cmath>

namespace ScaleFit {

bool fits(const QRectF &placed, QSizeF screen)
{
    if (placed.isNull())
        return true;
    // A hair of slack for the rounding of sums of scaled lengths.
    constexpr qreal slack = 1e-9;
    return placed.left() >= -slack && placed.top() >= -slack && placed.right() <= screen.width() + slack
           && placed.bottom() <= screen.height() + slack;
}

qreal fitting(qreal wanted, QSizeF screen, const Placement &placedAt)
{
    if (wanted <= 0 || fits(placedAt(wanted), screen))
        return wanted;
    // Placements grow with the factor: halve the range between a factor that
    // fits and one that does not until they agree to the last bits.
    qreal low = 0, high = wanted;
    for (int i = 0; i < 60 && high - low > wanted * 1e-15; ++i) {
        const qreal middle = (low + high) / 2;
        (fits(placedAt(middle), screen) ? low : high) = middle;
    }
    return low;
}

qreal pointPixels(QSizeF screen, int densityClass)
{
    const qreal dp = ScaleFit::dp(densityClass);
    const qreal shorter = std::min(screen.width(), screen.height()) / dp;
    return dp * std::clamp(shorter / phonePoints, 1.0, largestGrowth);
}

bool givenShape(QSizeF screen, int densityClass)
{
    // Upright, within a hair of 16:9, and a phone rather than a tablet.
    constexpr qreal ratio = 16.0 / 9;
    const qreal dp = ScaleFit::dp(densityClass);
    return screen.height() > screen.width() && std::abs(screen.height() / screen.width() - ratio) <= 0.02 * ratio
           && screen.width() / dp < 600;
}

qreal ruleFactor(Rule rule, QSizeF screen, int densityClass)
{
    switch (rule) {
    case Rule::None: return 1.0;
    case Rule::GameHeight: return gameFactor(screen.height());
    case Rule::InputWidth: return screen.width() / inputWidth;
    case Rule::ListWidth: return screen.width() / listWidth;
    case Rule::Density: return pointPixels(screen, densityClass);
    }
    return 1.0;
}

qreal fittedRuleFactor(Rule rule, QSizeF screen, int densityClass, const Placement &placedAt)
{
    return fitting(ruleFactor(rule, screen, densityClass), screen, placedAt);
}

} // namespace ScaleFit
