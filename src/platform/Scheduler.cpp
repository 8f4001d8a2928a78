// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scheduler.h"

#include <QTimer>

namespace {

class QtHandle final : public TimerHandle
{
public:
    QtHandle(std::chrono::milliseconds interval, bool once, Scheduler::Callback callback) : m_timer(new QTimer)
    {
        m_timer->setSingleShot(once);
        m_timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(m_timer, &QTimer::timeout, [cb = std::move(callback)] { cb(); });
        m_timer->start(interval);
    }
    // A callback may drop its own handle: the timer stops at once and goes
    // only when its signal has returned.
    ~QtHandle() override
    {
        m_timer->stop();
        m_timer->deleteLater();
    }

private:
    QTimer *m_timer;
};

} // namespace

QtScheduler::QtScheduler()
{
    m_clock.start(); // monotonic
}

std::chrono::milliseconds QtScheduler::now() const
{
    return std::chrono::milliseconds(m_clock.elapsed());
}

std::unique_ptr<TimerHandle> QtScheduler::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return std::make_unique<QtHandle>(delay, true, std::move(callback));
}

std::unique_ptr<TimerHandle> QtScheduler::repeating(std::chrono::milliseconds interval, Callback callback)
{
    return std::make_unique<QtHandle>(interval, false, std::move(callback));
}
