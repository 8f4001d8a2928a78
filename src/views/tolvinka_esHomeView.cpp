#include "tolvinka_esHomeView.h"

#include "Browser.h"
#include "Einstellungen.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "Seeding.h"
#include "StatistikView.h"
#include "StoreKeys.h"
#include "chooseGame.h"
#include "editKategorien.h"
#include "zweispielerView.h"

tolvinka_esHomeView::tolvinka_esHomeView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("HomeView"), false, ScaleRule::None})
{
}

void tolvinka_esHomeView::created()
{
    // Every new home screen makes sure the built-in lists are in the store.
    setWords(store());
}

void tolvinka_esHomeView::play()
{
    stack().replace<chooseGame>();
}

void tolvinka_esHomeView::twoPlayers()
{
    // A new match; set only, the next save point writes it.
    store().set(StoreKeys::matchGames, 0);
    store().set(StoreKeys::matchWonPlayer1, 0);
    store().set(StoreKeys::matchWonPlayer2, 0);
    store().set(StoreKeys::matchTurn, 2);
    stack().replace<zweispielerView>();
}

void tolvinka_esHomeView::statistics()
{
    stack().replace<StatistikView>();
}

void tolvinka_esHomeView::categories()
{
    stack().replace<editKategorien>();
}

void tolvinka_esHomeView::settings()
{
    stack().replace<Einstellungen>();
}

void tolvinka_esHomeView::socialPage()
{
    context().browser.open(context().socialPage);
}
