// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>

// How the word went, as the game screen hands it on. The scores are in the
// store; only a screen reader's account of the word needs this.
struct MatchOutcome
{
    Q_GADGET
    Q_PROPERTY(QString word MEMBER word FINAL)
    Q_PROPERTY(int guessingPlayer MEMBER guessingPlayer FINAL)
    Q_PROPERTY(bool found MEMBER found FINAL)

public:
    QString word;
    int guessingPlayer = 0;
    bool found = false;
};
