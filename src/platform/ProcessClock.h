// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
#include <QByteArray>
#include <QFile>
#include <ctime>
#include <unistd.h>
#endif

// Milliseconds since this process was started by the system, for start-up
// measurements. Negative where the platform does not tell.
inline double msSinceProcessStart()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
    // A launcher that knows the exact moment it spawned us may pass it on.
    const QByteArray launched = qgetenv("AHORCADO_LAUNCH_MONOTONIC_NS");
    timespec now{};
    if (!launched.isEmpty()) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        return (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - launched.toDouble()) / 1e6;
    }
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Field 22 (start time in clock ticks since boot) counts after the
    // command name, which may itself hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields.at(19).toDouble();
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1e3 / double(sysconf(_SC_CLK_TCK));
#else
    return -1;
#endif
}

// CPU time (user and system) this process has used so far, in seconds.
inline double cpuSecondsUsed()
{
#if defined(Q_OS_UNIX)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#else
    return -1;
#endif
}
