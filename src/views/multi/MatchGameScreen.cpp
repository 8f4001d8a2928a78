// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchGameScreen.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

MatchGameScreen::MatchGameScreen(AppContext &context, QVariant value)
    : BoardScreen(context, std::move(value), {ScreenId::MatchGame, QStringLiteral("Auto"), false, ScaleRule::GameHeight},
                  Hints::None)
{
}

void MatchGameScreen::initialize()
{
    BoardScreen::initialize();
    board()->setUpBoardContainers();

    m_player1Wins = Counters::parse(store().get(StoreKeys::matchWonPlayer1)).value_or(0);
    m_player2Wins = Counters::parse(store().get(StoreKeys::matchWonPlayer2)).value_or(0);

    // The game in play counts as begun, also if it is left half-way.
    const StoreValue games = store().get(StoreKeys::matchGames);
    m_matchGame = games.equals(0) ? 1 : Counters::plusOne(Counters::parse(games).value_or(0));
    store().set(StoreKeys::matchGames, m_matchGame);

    // The marker names who typed the word; the other one guesses it.
    m_guessingPlayer = store().get(StoreKeys::matchTurn).equals(2) ? 1 : 2;

    board()->setUpBackButton();
    board()->setCategoryText(QString());
    board()->setHeadTexts(QStringLiteral("Jugador ") + QString::number(m_guessingPlayer),
                          QStringLiteral("Partida: ") + QString::number(m_matchGame));
    setUpWord();
}

void MatchGameScreen::created()
{
    BoardScreen::created();
    layOutKeyboard();
}

void MatchGameScreen::setUpWord()
{
    // No picker here: the word is the one the other player typed.
    selectWord();
    if (board()->engine().letters().size() <= WordBoardGeometry::maxWordLength)
        board()->buildWordBoard();
}

void MatchGameScreen::selectWord()
{
    board()->startWord(value().toString());
}

void MatchGameScreen::onGameWon()
{
    if (m_guessingPlayer == 1)
        store().set(StoreKeys::matchWonPlayer1, Counters::plusOne(m_player1Wins));
    else if (m_guessingPlayer == 2)
        store().set(StoreKeys::matchWonPlayer2, Counters::plusOne(m_player2Wins));
    playSound(Sound::Win);
    stack().replace(ScreenId::MatchResult, QVariant::fromValue(outcome(true)));
}

void MatchGameScreen::onGameLost()
{
    // No score changes on a lost word; the result follows the answer.
    playSound(Sound::Lose);
    showAnswer();
}

void MatchGameScreen::showResult()
{
    stack().replace(ScreenId::MatchResult, QVariant::fromValue(outcome(false)));
}

MatchOutcome MatchGameScreen::outcome(bool found) const
{
    return {board()->engine().word(), m_guessingPlayer, found};
}

QString MatchGameScreen::spokenPlayer() const
{
    return QStringLiteral("Jugador ") + QString::number(m_guessingPlayer);
}

void MatchGameScreen::leaveToHome()
{
    // The board has already let go of the button: a second tap does nothing.
    stack().replace(ScreenId::Home);
}

bool MatchGameScreen::backKey()
{
    stack().replace(ScreenId::Home);
    return true;
}
