// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "Drawings.h"
#include "Screen.h"
#include "SoundPlayer.h"

#include <memory>
#include <vector>

// A screen that plays on the hangman board: it owns the Board its page binds
// to, keeps it placed by the screen's factor, and turns a won or lost game
// and the back button into the screen's own steps. The game screens derive
// from it; what follows a won or lost game, the back action and the head
// texts are theirs.
class BoardScreen : public Screen, private Board::Host
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(Board *board READ board CONSTANT FINAL)

public:
    static constexpr std::chrono::milliseconds answerDelay{2500};

    // The back button's picture and the letter keys' faces as the board asks
    // for them on a screen of these metrics: drawn ahead while the screens
    // before a game show.
    static std::vector<Drawings::Picture> pictures(const ScreenMetrics &metrics, qreal devicePixelRatio,
                                                   BoardLayout::Options options = {});
    // What the player's settings make of the board: 27 keys with lenient
    // accents, the hint's button with hints on.
    static BoardLayout::Options playOptions(const PersistentStore &store);

    // Whether the screen's board may offer hints ("Pistas"): not where the
    // word's owner is in the room.
    enum class Hints { Offered,
                       None };

    BoardScreen(AppContext &context, QVariant value, Frame frame, Hints hints = Hints::Offered);
    ~BoardScreen() override;

    Board *board() { return &m_board; }
    const Board *board() const { return &m_board; }

    // Who plays and the length of the word in play.
    QString spokenTitle() const override;

protected:
    // A lost game: the keys go, the whole word shows, and 2500 ms later
    // showResult() runs (never once the screen has been left).
    void showAnswer();

    // Plays a sound if the player has sound switched on at this moment.
    void playSound(Sound sound);

    // Lays the keyboard out; the screen calls it in created().
    void layOutKeyboard() { m_board.layOutKeyboard(); }

    // Subclasses that keep timers of their own call this from their override.
    void stopTimers() override;

    // The board's factor comes with its plan: where the keyboard stands and
    // how large its keys are.
    qreal fittedScale(QSizeF screen) override;
    bool stillFits(QSizeF screen) const override;
    void relaidOut() override;

    // Who the page's name begins with: the category, or the guessing player.
    virtual QString spokenPlayer() const { return {}; }

    // The screen's own steps.
    virtual void onGameWon() = 0;
    virtual void onGameLost() = 0;
    virtual void showResult() = 0;
    virtual void backAction() = 0;

private:
    void gameWon() override { onGameWon(); }
    void gameLost() override { onGameLost(); }
    void backTapped() override { backAction(); }
    void place();

    Board m_board;
    BoardLayout::Options m_options; // read once: the settings screen is never open beside a game
    BoardLayout::Plan m_plan;
    std::unique_ptr<TimerHandle> m_answerTimer;
};
