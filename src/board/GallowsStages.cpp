// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GallowsStages.h"

#include "FrameClip.h"

#include <algorithm>

namespace GallowsStages {

QList<int> stopFrames()
{
    QList<int> stops;
    for (size_t i = 1; i < firstFrames.size(); ++i)
        stops.append(firstFrames[i] - 1);
    stops.append(blankFrame - 1);
    return stops;
}

void show(FrameClip &clip, int stage)
{
    stage = std::clamp(stage, 0, stageCount);
    if (stage == 0)
        clip.gotoAndStop(blankFrame);
    else
        clip.gotoAndPlay(firstFrames[size_t(stage - 1)]);
}

} // namespace GallowsStages
