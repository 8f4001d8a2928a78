// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameClip.h"

#include "Scheduler.h"

#include <algorithm>

FrameClip::FrameClip(Scheduler &scheduler, int frameCount, QList<int> stopFrames, int firstShown, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_frameCount(std::max(1, frameCount)),
      m_stopFrames(std::move(stopFrames)), m_frame(std::clamp(firstShown, 1, m_frameCount))
{
}

FrameClip::~FrameClip() = default;

void FrameClip::show(int frame)
{
    frame = std::clamp(frame, 1, m_frameCount);
    if (frame == m_frame)
        return;
    m_frame = frame;
    emit currentFrameChanged();
}

void FrameClip::gotoAndStop(int frame)
{
    stop();
    show(frame);
}

void FrameClip::gotoAndPlay(int frame)
{
    show(frame);
    if (haltsOn(m_frame)) {
        stop();
        return;
    }
    if (!m_timer) {
        m_timer = m_scheduler.repeating(frameInterval, [this] { tick(); });
        emit playingChanged();
    }
}

void FrameClip::stop()
{
    if (!m_timer)
        return;
    m_timer.reset();
    emit playingChanged();
}

void FrameClip::tick()
{
    show(m_frame + 1);
    if (haltsOn(m_frame))
        stop();
}
