// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <memory>

// A running timer. Destroying the handle cancels the timer, so a timer held by
// a screen ends with that screen.
class TimerHandle
{
public:
    virtual ~TimerHandle() = default;
};

// One-shot and repeating timers, injected so that tests control time.
class Scheduler
{
public:
    using Callback = std::function<void()>;
    virtual ~Scheduler() = default;

    [[nodiscard]] virtual std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback callback) = 0;
    [[nodiscard]] virtual std::unique_ptr<TimerHandle> repeating(std::chrono::milliseconds interval, Callback callback) = 0;

    // The same clock as the timers', for stopwatches that need no ticking.
    virtual std::chrono::milliseconds now() const = 0;
};

// Timers of the Qt event loop: what the game runs on.
class QtScheduler final : public Scheduler
{
public:
    QtScheduler();
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<TimerHandle> repeating(std::chrono::milliseconds interval, Callback callback) override;
    std::chrono::milliseconds now() const override;

private:
    QElapsedTimer m_clock;
};
