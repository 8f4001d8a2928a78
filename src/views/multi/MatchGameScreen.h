#pragma once

#include "BoardScreen.h"

// Two players: the word one player typed, played by the other on the board.
// One game per screen; the match values live in the store and are only set.
class MatchGameScreen : public BoardScreen
{
    Q_OBJECT
public:
    MatchGameScreen(AppContext &context, QVariant value);

    void initialize() override;
    void created() override;
    bool backKey() override;

protected:
    void onGameWon() override;
    void onGameLost() override;
    void showResult() override;
    void backAction() override { backHanlder(); }

private:
    void createZufallsZahl();
    void selectWord();
    void backHanlder();
    void view1_backKeyPressedHandler();

    // The number of this game in the match, the scores as read at opening,
    // and the guessing player.
    qint64 RundenMultiplayer = 0;
    qint64 gewonneneSpieler1 = 0;
    qint64 gewonneneSpieler2 = 0;
    int SpielerAnDerReihe = 0;
};
