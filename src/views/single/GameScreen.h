// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SinglePlayerScreen.h"

// A single-player run in a built-in category, opened with its category key.
class GameScreen : public SinglePlayerScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    GameScreen(AppContext &context, QVariant value);
};
