// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Frame pacing for the frame benchmarks: the time between swapped frames
// while something moves, measured from the request that set it moving.

#include <QElapsedTimer>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <mutex>
#include <vector>

class FrameRecorder
{
public:
    explicit FrameRecorder(QQuickWindow *window);

    // The first interval runs from here (the tap) to the first frame swapped.
    void start();
    void stop();

    // One line for the runner: the name, the display's interval, every interval.
    void print(const char *what) const;

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    // The threaded render loop swaps on its own thread.
    mutable std::mutex m_lock;
    qint64 m_last = 0;
    bool m_recording = false;
    std::vector<double> m_intervals;
};

// Calls back once a bool property of a QML object reads the given value.
class PropertyWatch : public QObject
{
    Q_OBJECT
public:
    static void when(QObject *object, const char *name, bool value, std::function<void()> then);

private slots:
    void check();

private:
    PropertyWatch(QObject *object, QByteArray name, bool value, std::function<void()> then);
    QObject *m_object;
    QByteArray m_name;
    bool m_value;
    std::function<void()> m_then;
};

// A 1-pixel item whose opacity never stops animating: the window then draws
// at the display's pace, as it would if anything else moved, so a frame that
// takes too long shows as a long interval even where the game's own motion
// changes the picture less often than the display shows frames.
QQuickItem *startPacer(QQmlEngine &engine, QQuickWindow *window);

// Ends the frame run at once. Qt 6.4's threaded software render loop may
// hang while a window is torn down, and nothing is left to clean up.
[[noreturn]] void finish(int code);

// Runs `then` after `ms` milliseconds.
void after(int ms, std::function<void()> then);
