// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SCREENS_TRACE=1: the process's own timings of each tap, in ms after the
// release: when the UI thread is done with the tap (the first animation step),
// synchronised, rendered and shown. A move due later (the result after a lost
// game) is timed again from when it is due ("TRACE due").
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <cstdio>
#include <ctime>

inline double traceNowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class MoveTrace final : public QObject
{
public:
    static void install(QQuickWindow *window)
    {
        if (!qEnvironmentVariableIsSet("SCREENS_TRACE"))
            return;
        auto *trace = new MoveTrace;
        s_trace = trace;
        qApp->installEventFilter(trace);
        auto log = [trace](const char *what) {
            if (trace->m_release > 0 && trace->m_count < 12) {
                ++trace->m_count;
                std::fprintf(stderr, "TRACE %s %.1f\n", what, traceNowMs() - trace->m_release);
            }
        };
        connect(window, &QQuickWindow::afterAnimating, window, [=] { log("gui-done"); });
        connect(
            window, &QQuickWindow::beforeSynchronizing, window, [=] { log("sync"); }, Qt::DirectConnection);
        connect(
            window, &QQuickWindow::afterRendering, window, [=] { log("rendered"); }, Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, window, [=] { log("swapped"); }, Qt::DirectConnection);
    }

    // The move due now: its timings start here.
    static void restart()
    {
        if (!s_trace)
            return;
        s_trace->m_release = traceNowMs();
        s_trace->m_count = 0;
        std::fprintf(stderr, "TRACE due %.3f\n", s_trace->m_release);
    }

private:
    static inline MoveTrace *s_trace = nullptr;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && traceNowMs() - m_release > 100) {
            m_release = traceNowMs();
            m_count = 0;
            std::fprintf(stderr, "TRACE release %.3f\n", m_release);
        }
        return false;
    }
    double m_release = 0;
    int m_count = 0;
};
