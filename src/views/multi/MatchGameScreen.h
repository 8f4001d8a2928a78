// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "MatchOutcome.h"

#include <QtQmlIntegration/qqmlintegration.h>

// Two players: the word one player typed, played by the other on the board.
// One game per screen; the match values live in the store and are only set.
class MatchGameScreen : public BoardScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    MatchGameScreen(AppContext &context, QVariant value);

    void initialize() override;
    void created() override;
    bool backKey() override;

protected:
    void onGameWon() override;
    void onGameLost() override;
    void showResult() override;
    void backAction() override { leaveToHome(); }
    QString spokenPlayer() const override;

private:
    // What the result screen says of the word.
    MatchOutcome outcome(bool found) const;
    void setUpWord();
    void selectWord();
    void leaveToHome();

    // The number of this game in the match, the scores as read at opening,
    // and the guessing player.
    qint64 m_matchGame = 0;
    qint64 m_player1Wins = 0;
    qint64 m_player2Wins = 0;
    int m_guessingPlayer = 0;
};
