// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

class Scheduler;
class TimerHandle;

// A clip of numbered frames (from 1) played at 24 frames a second. It halts
// by itself on its stop frames and on its last frame. The timer runs only
// while the clip plays, so a still clip costs nothing.
class FrameClip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged FINAL)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged FINAL)
public:
    static constexpr std::chrono::milliseconds frameInterval{1000 / 24};

    FrameClip(Scheduler &scheduler, int frameCount, QList<int> stopFrames, int firstShown = 1,
              QObject *parent = nullptr);
    ~FrameClip() override;

    int currentFrame() const { return m_frame; }
    int frameCount() const { return m_frameCount; }
    bool isPlaying() const { return bool(m_timer); }

    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void stop();

signals:
    void currentFrameChanged();
    void playingChanged();

private:
    void show(int frame);
    void tick();
    bool haltsOn(int frame) const { return frame == m_frameCount || m_stopFrames.contains(frame); }

    Scheduler &m_scheduler;
    int m_frameCount;
    QList<int> m_stopFrames;
    int m_frame;
    std::unique_ptr<TimerHandle> m_timer;
};
