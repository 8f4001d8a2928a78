#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <map>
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

// Time that moves only when a test says so.
class ManualScheduler final : public Scheduler
{
public:
    ManualScheduler();
    ~ManualScheduler() override;

    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<TimerHandle> repeating(std::chrono::milliseconds interval, Callback callback) override;

    // Moves time forward, firing every timer that falls due, in time order.
    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds now() const override { return m_now; }
    int pendingCount() const; // timers that can still fire

private:
    struct Entry
    {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval; // 0 for a one-shot
        Callback callback;
    };
    class Handle;

    std::chrono::milliseconds m_now{0};
    quint64 m_nextId = 1;
    std::map<quint64, Entry> m_timers;
    std::shared_ptr<ManualScheduler *> m_self; // lets handles outlive the scheduler safely
};
