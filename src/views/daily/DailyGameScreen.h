// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "DailyRecord.h"

#include <QDate>
#include <QtQmlIntegration/qqmlintegration.h>

// The word of the day on the board: one game, opened by the home screen with
// the date (2027-01-04) it read off the clock. The day counts as lost from
// the first moment, so leaving the board loses it; a found word puts its
// misses in. Either way the day's summary follows. It touches none of the
// single-player counters, records or used-word lists.
class DailyGameScreen : public BoardScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    DailyGameScreen(AppContext &context, QVariant value);

    void initialize() override;
    void created() override;
    // The device's back key, as the board's back button.
    void actionBarBack() override { leaveToHome(); }

    QDate date() const { return m_game.date; }

protected:
    void onGameWon() override;
    void onGameLost() override;
    void showResult() override;
    void backAction() override { leaveToHome(); }
    QString spokenPlayer() const override { return QStringLiteral("Palabra del día"); }

private:
    void leaveToHome();

    DailyRecord::Begun m_game;
    bool m_leaving = false; // asked the stack to leave this screen
};
