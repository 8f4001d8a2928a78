// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchResultScreen.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

namespace {

// The match values are shown as the game screen left them, as whole numbers.
QString wholeNumber(const StoreValue &value)
{
    return QString::number(Counters::parse(value).value_or(0));
}

} // namespace

MatchResultScreen::MatchResultScreen(AppContext &context, QVariant value)
    : ResultScreen(context, std::move(value), ScreenId::MatchResult, QStringLiteral("Ergebnis"))
{
}

void MatchResultScreen::created()
{
    const QString player1 = wholeNumber(store().get(StoreKeys::matchWonPlayer1));
    const QString player2 = wholeNumber(store().get(StoreKeys::matchWonPlayer2));
    const QString games = wholeNumber(store().get(StoreKeys::matchGames));
    setLines(QStringLiteral("Puntuación Jugador 1: ") + player1, QStringLiteral("Puntuación Jugador 2: ") + player2,
             QStringLiteral("Total partidas: ") + games);

    // The game screen tells how the word went.
    QString said;
    const auto outcome = value().value<MatchOutcome>();
    if (!outcome.word.isEmpty()) {
        said = QStringLiteral("Jugador %1 %2 la palabra %3. ")
                   .arg(outcome.guessingPlayer)
                   .arg(outcome.found ? QStringLiteral("acertó") : QStringLiteral("no acertó"), outcome.word);
    }
    said += QStringLiteral("Puntuación Jugador 1: %1. Puntuación Jugador 2: %2. Total partidas: %3.")
                .arg(player1, player2, games);
    setSpoken(QStringLiteral("Resultado de la partida ") + games, said);
}

void MatchResultScreen::newRound()
{
    stack().replace(ScreenId::WordEntry);
}
