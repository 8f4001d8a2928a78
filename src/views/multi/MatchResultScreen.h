// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MatchOutcome.h"
#include "ResultScreen.h"

// Two players: the score of the match after each word. Opened with a
// MatchOutcome, or with nothing (the scores alone).
class MatchResultScreen : public ResultScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    MatchResultScreen(AppContext &context, QVariant value);

    void created() override;
    // The next word of the match.
    void newRound() override;
};
