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
    const qreal room = m_height - ScaleFit::actionBarPoints * u - listEnd * m_width / 1080.0;
    return std::max(m_density / 160.0, std::min(u, room / (builtInRows * rowPoints)));
}
