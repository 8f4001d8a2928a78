// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <array>

class FrameClip;

// The gallows clip's frames: ten stages one after the other, each played from
// its first frame up to the frame before the next stage's first; frame 96 is
// the wiped board of stage 0.
namespace GallowsStages {

inline constexpr int frameCount = 96;
inline constexpr int stageCount = 10;
inline constexpr int blankFrame = 96;
// First frame of stages 1..10.
inline constexpr std::array<int, stageCount> firstFrames{1, 10, 18, 28, 38, 47, 57, 67, 77, 86};

// Where each stage halts: 9, 17, ..., 85, 95.
QList<int> stopFrames();
// Stage 0 stops on the blank frame; stages 1..10 play their stretch.
void show(FrameClip &clip, int stage);

} // namespace GallowsStages
