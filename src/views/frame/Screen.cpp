// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include "CatalogEntry.h"
#include "Scheduler.h"
#include "ScreenStack.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

Screen::Screen(AppContext &context, QVariant value, Frame frame)
    : m_context(context), m_value(std::move(value)), m_frame(std::move(frame))
{
    // Tests and the accessibility tools find a screen by its identifier.
    setObjectName(m_context.stack.entry(m_frame.id).identifier);
    connect(&context.metrics, &ScreenMetrics::changed, this, &Screen::unitChanged);
    connect(&context.metrics, &ScreenMetrics::changed, this, &Screen::screenChanged);
}

Screen::~Screen() = default;

void Screen::pageGone()
{
    stack().release(this);
}

QString Screen::pageName() const
{
    return m_context.stack.entry(m_frame.id).page;
}

QString Screen::spokenTitle() const
{
    // A screen without a bar keeps a technical title; readers hear the game's name.
    return m_frame.actionBar ? m_frame.title : QStringLiteral("Ahorcado");
}

namespace {

// The line a screen is opened with, to show and say on arriving.
struct ArrivalNotice
{
    QString line;
};

} // namespace

QVariant Screen::valueWithNotice(const QString &line)
{
    return QVariant::fromValue(ArrivalNotice{line});
}

QString Screen::noticeIn(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<ArrivalNotice>() ? value.value<ArrivalNotice>().line : QString();
}

void Screen::announce(const QString &text)
{
    m_announcement = text;
    emit announced();
}

bool Screen::backKey()
{
    if (m_context.stack.entry(m_frame.id).backKey != BackKey::BackButton)
        return false;
    actionBarBack();
    return true;
}

qreal Screen::dp() const
{
    return ScaleFit::dp(m_context.metrics.densityClass());
}

qreal Screen::unit() const
{
    return m_context.metrics.unit();
}

qreal Screen::rowUnit() const
{
    return m_context.metrics.rowUnit();
}

qreal Screen::actionBarHeight() const
{
    return m_frame.actionBar ? actionBarPoints * unit() : 0;
}

void Screen::initialize()
{
    // Computed once from the full screen of this moment; turning the device
    // later changes it only where the layout would no longer fit, or where
    // the screen is composed anew for each shape.
    const ScreenMetrics &m = m_context.metrics;
    m_scale = fittedScale(QSizeF(m.width(), m.height()));
    m_initialized = true;
    emit scaleFactorChanged();
}

QRectF Screen::placedAt(qreal, QSizeF) const
{
    return {};
}

qreal Screen::fittedScale(QSizeF screen)
{
    return ScaleFit::fittedRuleFactor(m_frame.scale, screen, m_context.metrics.densityClass(),
                                      [this, screen](qreal s) { return placedAt(s, screen); });
}

bool Screen::stillFits(QSizeF screen) const
{
    return ScaleFit::fits(placedAt(m_scale, screen), screen);
}

void Screen::screenChanged()
{
    if (!m_initialized || !m_active)
        return;
    const ScreenMetrics &m = m_context.metrics;
    const QSizeF screen(m.width(), m.height());
    if (!followsShape() && stillFits(screen))
        return;
    const qreal s = fittedScale(screen);
    if (followsShape() && s == m_scale)
        return;
    m_scale = s;
    relaidOut();
    emit scaleFactorChanged();
}

void Screen::leave()
{
    if (!m_active)
        return;
    m_active = false;
    stopTimers();
    emit activeChanged();
}

std::unique_ptr<TimerHandle> Screen::startSingleShot(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return m_context.scheduler.singleShot(delay, [this, cb = std::move(callback)] {
        if (m_active)
            cb();
    });
}

std::unique_ptr<TimerHandle> Screen::startRepeating(std::chrono::milliseconds interval, std::function<void()> callback)
{
    return m_context.scheduler.repeating(interval, [this, cb = std::move(callback)] {
        if (m_active)
            cb();
    });
}
