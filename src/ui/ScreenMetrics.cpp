// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenMetrics.h"
#include "ScreenMetricsSingleton.h"

#include "ScaleFit.h"

#include <QJSEngine>

#include <algorithm>

ScreenMetrics *ScreenMetrics::s_window = nullptr;

ScreenMetrics::~ScreenMetrics()
{
    if (s_window == this)
        s_window = nullptr;
}

ScreenMetrics *ScreenMetricsSingleton::create(QQmlEngine *, QJSEngine *)
{
    // An engine without the game's window (a lone item in a test) gets
    // metrics of its own, which it owns.
    ScreenMetrics *metrics = ScreenMetrics::window();
    if (!metrics)
        return new ScreenMetrics;
    QJSEngine::setObjectOwnership(metrics, QJSEngine::CppOwnership);
    return metrics;
}

qreal ScreenMetrics::unit() const
{
    return ScaleFit::pointPixels(QSizeF(m_width, m_height), m_density);
}

qreal ScreenMetrics::rowUnit() const
{
    // A row with its description is 78 points high; the chooser keeps 20 of
    // its list factor (width / 1080, or less) free below the list.
    constexpr int builtInRows = 10;
    constexpr qreal rowPoints = 78, listEnd = 20;
    const qreal u = unit();
    const qreal room = m_height - ScaleFit::actionBarPoints * u - listEnd * m_width / ScaleFit::listWidth;
    const qreal tenRows = room / (builtInRows * rowPoints);
    // Never below a dp; on a tablet or an opened foldable a little below,
    // where that shows all ten, as far as keeps a row's second line (15
    // points) at 14 dp.
    constexpr qreal largeScreen = 600, descriptionPoints = 15, readablePoints = 14;
    const qreal dp = ScaleFit::dp(m_density);
    const qreal readable = dp * readablePoints / descriptionPoints;
    const bool large = std::min(m_width, m_height) / dp >= largeScreen;
    return std::max(large && tenRows >= readable ? readable : dp, std::min(u, tenRows));
}
