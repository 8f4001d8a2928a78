#include "ErgebnisMultiplayerView.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "tolvinka_esHomeView.h"
#include "zweispielerView.h"

namespace {

// The match values are shown as the game screen left them, as whole numbers.
QString wholeNumber(const StoreValue &value)
{
    return QString::number(Counters::parse(value).value_or(0));
}

} // namespace

ErgebnisMultiplayerView::ErgebnisMultiplayerView(AppContext &context, QVariant value)
    : ResultScreen(context, std::move(value), QStringLiteral("Ergebnis"))
{
}

void ErgebnisMultiplayerView::created()
{
    m_lbl2 = QStringLiteral("Puntuación Jugador 1: ") + wholeNumber(store().get(StoreKeys::matchWonPlayer1));
    m_lbl3 = QStringLiteral("Puntuación Jugador 2: ") + wholeNumber(store().get(StoreKeys::matchWonPlayer2));
    m_lbl4 = QStringLiteral("Total partidas: ") + wholeNumber(store().get(StoreKeys::matchGames));
    emit textsChanged();
}

void ErgebnisMultiplayerView::neueRunde_clickHandler()
{
    stack().replace<zweispielerView>();
}

void ErgebnisMultiplayerView::menueBtn_clickHandler()
{
    stack().replace<tolvinka_esHomeView>();
}
