// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wake-ups of a process over a quiet stretch: a thread that sleeps and is
// woken gives up the CPU once more, so counting context switches counts the
// wake-ups, timers included, without tracing the process.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdio>

#include <sys/resource.h>

// All threads of the process, exited ones included.
inline long contextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// The living threads: "name (tid)" and their context switches so far.
inline QMap<QString, long> threadSwitches()
{
    QMap<QString, long> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        long count = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
        threads.insert(name + QStringLiteral(" (") + tid + u')', count);
    }
    return threads;
}

// Counts from start() to report(), printed for bench/idle.py.
class WakeupCount
{
public:
    void start()
    {
        m_total = contextSwitches();
        m_threads = threadSwitches();
    }

    // A thread that ends wakes once to do so, which its count may not show:
    // each counts one more.
    void report() const
    {
        long total = contextSwitches() - m_total;
        const QMap<QString, long> now = threadSwitches();
        long living = 0;
        for (auto it = now.begin(); it != now.end(); ++it) {
            const long woken = it.value() - m_threads.value(it.key(), 0);
            living += woken;
            if (woken > 0)
                std::printf("idle-thread %ld %s\n", woken, qPrintable(it.key()));
        }
        long ended = 0;
        for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
            ended += now.contains(it.key()) ? 0 : 1;
        if (ended > 0)
            std::printf("idle-thread %ld (%ld threads that ended)\n", total - living + ended, ended);
        total += ended;
        std::printf("idle-wakeups %ld\n", total);
    }

private:
    long m_total = 0;
    QMap<QString, long> m_threads;
};
