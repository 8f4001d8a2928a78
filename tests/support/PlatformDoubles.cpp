// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformDoubles.h"

double FixedRandomSource::next()
{
    if (m_values.isEmpty())
        return 0.0;
    const double value = m_values.at(m_next % m_values.size());
    ++m_next;
    return value;
}

class ManualScheduler::Handle final : public TimerHandle
{
public:
    Handle(std::shared_ptr<ManualScheduler *> owner, quint64 id) : m_owner(std::move(owner)), m_id(id) {}
    ~Handle() override
    {
        if (ManualScheduler *s = *m_owner)
            s->m_timers.erase(m_id);
    }

private:
    std::shared_ptr<ManualScheduler *> m_owner;
    quint64 m_id;
};

ManualScheduler::ManualScheduler() : m_self(std::make_shared<ManualScheduler *>(this)) {}

ManualScheduler::~ManualScheduler()
{
    *m_self = nullptr;
}

std::unique_ptr<TimerHandle> ManualScheduler::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    const quint64 id = m_nextId++;
    m_timers.emplace(id, Entry{m_now + delay, std::chrono::milliseconds(0), std::move(callback)});
    return std::make_unique<Handle>(m_self, id);
}

std::unique_ptr<TimerHandle> ManualScheduler::repeating(std::chrono::milliseconds interval, Callback callback)
{
    const quint64 id = m_nextId++;
    m_timers.emplace(id, Entry{m_now + interval, interval, std::move(callback)});
    return std::make_unique<Handle>(m_self, id);
}

void ManualScheduler::advance(std::chrono::milliseconds by)
{
    const auto end = m_now + by;
    for (;;) {
        // The earliest due timer; ties go to the one started first.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_timers.end())
            break;
        m_now = next->second.due;
        Callback callback = next->second.callback; // the callback may cancel its own timer
        if (next->second.interval.count() > 0)
            next->second.due += next->second.interval;
        else
            next->second.due = std::chrono::milliseconds::max(); // fired; waits for its handle to go
        callback();
    }
    m_now = end;
}

int ManualScheduler::pendingCount() const
{
    int count = 0;
    for (const auto &[id, entry] : m_timers)
        count += entry.due != std::chrono::milliseconds::max() ? 1 : 0;
    return count;
}
