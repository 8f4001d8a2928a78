#include "MultiplayerView.h"

#include "Counters.h"
#include "ErgebnisMultiplayerView.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "tolvinka_esHomeView.h"

MultiplayerView::MultiplayerView(AppContext &context, QVariant value)
    : BoardScreen(context, std::move(value), {QStringLiteral("Auto"), false, ScaleRule::GameHeight})
{
}

void MultiplayerView::initialize()
{
    BoardScreen::initialize();
    setUpBoardContainers();

    gewonneneSpieler1 = Counters::parse(store().get(StoreKeys::matchWonPlayer1)).value_or(0);
    gewonneneSpieler2 = Counters::parse(store().get(StoreKeys::matchWonPlayer2)).value_or(0);

    // The game in play counts as begun, also if it is left half-way.
    const StoreValue games = store().get(StoreKeys::matchGames);
    RundenMultiplayer = games.equals(0) ? 1 : Counters::plusOne(Counters::parse(games).value_or(0));
    store().set(StoreKeys::matchGames, RundenMultiplayer);

    // The marker names who typed the word; the other one guesses it.
    SpielerAnDerReihe = store().get(StoreKeys::matchTurn).equals(2) ? 1 : 2;

    setUpBackButton();
    setCategoryText(QString());
    setHeadTexts(QStringLiteral("Jugador ") + QString::number(SpielerAnDerReihe),
                 QStringLiteral("Partida: ") + QString::number(RundenMultiplayer));
    createZufallsZahl();
}

void MultiplayerView::created()
{
    BoardScreen::created();
    setDPI();
}

void MultiplayerView::createZufallsZahl()
{
    // No picker here: the word is the one the other player typed.
    selectWord();
    if (engine().my_array().size() <= 10)
        buildWordBoard();
}

void MultiplayerView::selectWord()
{
    startWord(value().toString());
}

void MultiplayerView::onGameWon()
{
    if (SpielerAnDerReihe == 1)
        store().set(StoreKeys::matchWonPlayer1, Counters::plusOne(gewonneneSpieler1));
    else if (SpielerAnDerReihe == 2)
        store().set(StoreKeys::matchWonPlayer2, Counters::plusOne(gewonneneSpieler2));
    playSound(Sound::Win);
    stack().replace<ErgebnisMultiplayerView>();
}

void MultiplayerView::onGameLost()
{
    // No score changes on a lost word; the result follows the answer.
    playSound(Sound::Lose);
    showAnswer();
}

void MultiplayerView::loadVerlorenView()
{
    stack().replace<ErgebnisMultiplayerView>();
}

void MultiplayerView::backHanlder()
{
    // The board has already let go of the button: a second tap does nothing.
    stack().replace<tolvinka_esHomeView>();
}

bool MultiplayerView::backKey()
{
    view1_backKeyPressedHandler();
    return true;
}

void MultiplayerView::view1_backKeyPressedHandler()
{
    stack().replace<tolvinka_esHomeView>();
}
