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
    setLines(QStringLiteral("Puntuación Jugador 1: ") + wholeNumber(store().get(StoreKeys::matchWonPlayer1)),
             QStringLiteral("Puntuación Jugador 2: ") + wholeNumber(store().get(StoreKeys::matchWonPlayer2)),
             QStringLiteral("Total partidas: ") + wholeNumber(store().get(StoreKeys::matchGames)));
}

void MatchResultScreen::newRound()
{
    stack().replace(ScreenId::WordEntry);
}
