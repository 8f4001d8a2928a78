// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardLayout.h"
#include "BoardModels.h"
#include "BoardPlacement.h"
#include "BoardSpeech.h"
#include "FrameClip.h"
#include "HangmanEngine.h"
#include "KeyNavigation.h"
#include "KeyboardLayout.h"
#include "WordBoardGeometry.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>

class RandomSource;
class Scheduler;

// Which parts of the board are on the screen yet: the five containers, the
// back button, the category label, the round and record labels, the keys.
struct ShownParts
{
    Q_GADGET
    QML_VALUE_TYPE(shownParts)
    Q_PROPERTY(bool containers MEMBER containers FINAL)
    Q_PROPERTY(bool backButton MEMBER backButton FINAL)
    Q_PROPERTY(bool categoryLabel MEMBER categoryLabel FINAL)
    Q_PROPERTY(bool headLabels MEMBER headLabels FINAL)
    Q_PROPERTY(bool keyboard MEMBER keyboard FINAL)

public:
    bool containers = false;
    bool backButton = false;
    bool categoryLabel = false;
    bool headLabels = false;
    bool keyboard = false;

    friend bool operator==(const ShownParts &, const ShownParts &) = default;
};

// The head's texts: the category, the round and the record.
struct HeadTexts
{
    Q_GADGET
    QML_VALUE_TYPE(headTexts)
    Q_PROPERTY(QString category MEMBER category FINAL)
    Q_PROPERTY(QString round MEMBER round FINAL)
    Q_PROPERTY(QString record MEMBER record FINAL)

public:
    QString category;
    QString round;
    QString record;

    friend bool operator==(const HeadTexts &, const HeadTexts &) = default;
};

// The hangman board a game screen plays on: the engine, the 33 letter keys,
// the word row with its letter labels, the gallows clip and the head of the
// screen; where each of them stands is its placement's. The screen that owns
// it decides what a won or lost game and the back button lead to (through
// Host), and sets the plan it is laid out for; the page (BoardView.qml) only
// places what these properties say.
class Board : public QObject, private HangmanListener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // Which parts of the board are on the screen yet.
    Q_PROPERTY(ShownParts shown READ shown NOTIFY shownChanged FINAL)
    // Where they stand.
    Q_PROPERTY(BoardPlacement *placement READ placement CONSTANT FINAL)

    // Texts.
    Q_PROPERTY(HeadTexts headTexts READ headTexts NOTIFY headChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    // Over the wiped gallows for a moment after a win: the word just found.
    Q_PROPERTY(QString winNotice READ winNotice NOTIFY winNoticeChanged FINAL)
    Q_PROPERTY(QString wordAccessibleName READ wordAccessibleName NOTIFY lettersChanged FINAL)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY slotsChanged FINAL)
    // The letters missed so far in this game, in the order played: "Fallos:
    // W K X" on the screen, "Fallos: W, K, X" to a screen reader; "Fallos:"
    // ("Fallos: ninguno") before the first miss.
    Q_PROPERTY(QString missedText READ missedText NOTIFY missedChanged FINAL)
    Q_PROPERTY(QString missedAccessibleName READ missedAccessibleName NOTIFY missedChanged FINAL)
    // What the status item says: the last guess and the word as far as it is
    // known, or the word just laid out (see BoardSpeech).
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged FINAL)
    // The key of the last guess (-1: none yet in this game); the next letter
    // is chosen from there.
    Q_PROPERTY(int lastPlayedKey READ lastPlayedKey NOTIFY keysChanged FINAL)
    // The hint's button: there where the screen offers hints, while keys
    // are; usable while a hint may be taken (see hintOffered()).
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY hintChanged FINAL)
    Q_PROPERTY(bool hintOffered READ hintOffered NOTIFY hintChanged FINAL)

    // The keys, in key order, and the letter labels over the slots.
    Q_PROPERTY(KeyModel *keys READ keys CONSTANT FINAL)
    Q_PROPERTY(LetterModel *letters READ letters CONSTANT FINAL)

    // The gallows clip; the page draws its current frame.
    Q_PROPERTY(FrameClip *gallowsClip READ gallowsClip CONSTANT FINAL)
    Q_PROPERTY(QList<int> gallowsStageStarts READ gallowsStageStarts CONSTANT FINAL)

public:
    // The moves the arrow keys make through the letter keys.
    enum class KeyMove {
        Next = int(KeyNavigation::Move::Next),
        Previous = int(KeyNavigation::Move::Previous),
        Up = int(KeyNavigation::Move::Up),
        Down = int(KeyNavigation::Move::Down),
        First = int(KeyNavigation::Move::First),
        Last = int(KeyNavigation::Move::Last),
    };
    Q_ENUM(KeyMove)

    // What the owning screen decides.
    class Host
    {
    public:
        virtual void gameWon() = 0;
        virtual void gameLost() = 0;
        // The back button's one tap.
        virtual void backTapped() = 0;

    protected:
        ~Host() = default;
    };

    Board(Scheduler &scheduler, Host &host, QObject *parent = nullptr);
    ~Board() override;

    // A tapped key (key order 0..32, or 0..26 of the plain keys): it hides itself and hands its letter to
    // the engine. Ignored for a hidden key, with no game in play, or while
    // letters are blocked.
    Q_INVOKABLE void tapKey(int index);
    // A letter typed on a hardware keyboard acts as a tap on its key; any
    // other text is ignored.
    Q_INVOKABLE void typeText(const QString &text);
    // A key event from the page: a dead accent or tilde waits for the next
    // letter and is put onto it (´ a gives á); everything else goes on to
    // typeText. True when the key was taken.
    Q_INVOKABLE bool typeKey(int key, const QString &text);
    // A hint: one still-hidden letter, chosen at random among them, is
    // uncovered in every place and costs a miss, as if its key had been
    // tapped and missed; its key goes. Ignored unless offered.
    Q_INVOKABLE void takeHint();
    // The back button: tells the host once; later taps do nothing.
    Q_INVOKABLE void tapBackButton();
    // The shown key a move from key `from` reaches, or -1 (see KeyNavigation).
    Q_INVOKABLE int keyAfterMove(int from, Board::KeyMove move) const;

    // Lenient accents (before the keyboard is laid out): the 27 plain keys,
    // and a plain vowel uncovers its accented forms too.
    void setLenientAccents(bool lenient);
    bool lenientAccents() const { return m_keySet == KeyboardLayout::KeySet::Plain; }
    KeyboardLayout::KeySet keySet() const { return m_keySet; }

    // Hints, drawn from this source; none without one.
    void setHintSource(RandomSource *random);
    // Hints are on for this board (its keys may all be gone: a lost word).
    bool hintsOn() const { return m_hintSource != nullptr; }
    bool hintShown() const;
    // Not while one more miss would lose, nor with one letter left to find.
    bool hintOffered() const;

    // Set-up, in the screen's initialisation: the containers; the back
    // button; the category label; the round and record labels (set again
    // later to update them).
    void setUpBoardContainers();
    void setUpBackButton();
    void setCategoryText(const QString &text);
    void setHeadTexts(const QString &round, const QString &record);

    // Starts the engine on a word; buildWordBoard() then lays out its slots
    // and hidden letters (only for 1 to 10 characters).
    void startWord(const QString &word);
    void buildWordBoard();
    void hideAllLetters();

    void hideKey(int index);
    void showAllKeys();
    void hideAllKeys();
    // A lost game: the keys go and the whole word shows.
    void showAnswer();

    // Gallows stage 0 (the wiped board) to 10. The first call puts the
    // gallows on the screen.
    void showGallowsStage(int stage) override;

    // While blocked, taps and typed letters are ignored.
    void setLettersBlocked(bool blocked);
    // A text across the board; empty hides it.
    void setMessage(const QString &text);
    // The word just found, over the wiped gallows; empty hides it, and so
    // does the next tap on a key.
    void setWinNotice(const QString &text);

    // The plan the board is placed by, made for the full screen's shape.
    void setPlan(const BoardLayout::Plan &plan);
    BoardPlacement *placement() { return &m_placement; }
    const BoardPlacement *placement() const { return &m_placement; }
    // Lays the keyboard out by the plan in force and shows it.
    void layOutKeyboard();
    // A new plan after a turn of the device: the game in play keeps
    // everything but its places and sizes.
    void relaidOut();
    // The clip stops at once (the screen is being left).
    void stop();

    ShownParts shown() const { return m_shown; }
    bool keyboardShown() const { return m_shown.keyboard; }

    HeadTexts headTexts() const { return m_head; }
    QString categoryText() const { return m_head.category; }
    QString roundText() const { return m_head.round; }
    QString recordText() const { return m_head.record; }
    QString message() const { return m_message; }
    QString winNotice() const { return m_winNotice; }
    KeyModel *keys() { return &m_keyModel; }
    LetterModel *letters() { return &m_letterModel; }

    // The letter labels: their texts (empty past the end of the word), and
    // which of them show.
    QStringList letterTexts() const;
    QVariantList letterVisible() const;
    QString letterText(int position) const;
    QString wordAccessibleName() const;
    int slotCount() const { return m_slotCount; }
    QString statusText() const { return m_statusText; }
    // The letters missed in this game, in the order played.
    const QStringList &missedLetters() const { return m_missed; }
    QString missedText() const;
    QString missedAccessibleName() const;
    int lastPlayedKey() const { return m_lastPlayedKey; }
    // What each place of the word shows: its letter once found, else empty.
    QStringList shownPlaces() const;
    bool isLetterShown(int position) const;
    bool isKeyShown(int index) const;

    QStringList keyLetters() const;
    QStringList keyClipNames() const;
    QVariantList keyVisible() const;

    FrameClip *gallowsClip() { return &m_gallows; }
    const FrameClip &gallows() const { return m_gallows; }
    QList<int> gallowsStageStarts() const;

    // The game in play: its word, letters, found places and mistakes.
    const HangmanEngine &engine() const { return m_engine; }
    HangmanEngine &engine() { return m_engine; }

signals:
    void shownChanged();
    // The word row laid out anew: a word of another length, or a new plan.
    void slotsChanged();
    void keysChanged();
    void lettersChanged();
    void headChanged();
    void messageChanged();
    void winNoticeChanged();
    void statusTextChanged();
    void missedChanged();
    void hintChanged();
    // A guess has played out, the screen's own steps included: the page takes
    // the focus to the status item, so that a screen reader says it.
    void guessPlayed();

private:
    void revealPosition(int position) override;
    void onGameWon() override;
    void onGameLost() override;
    // How the guess in play ended the game, for the status to tell.
    void noteEnd(BoardSpeech::Guess::Outcome outcome);
    void setStatusText(const QString &text);
    void clearMissed();
    // A key's letter played, by a tap or as a hint, and the status after it.
    void playKey(int index, bool hint);
    // The word as the board shows it once every place is open.
    QString wholeWord() const;

    // What one guess did, gathered while the engine and the screen play it out.
    struct GuessTrace
    {
        bool active = false;
        int hits = 0;
        int misses = 0;
        BoardSpeech::Guess::Outcome outcome = BoardSpeech::Guess::Outcome::InPlay;
        QString word;
        bool nextWordLaidOut = false;
    };

    Host &m_host;
    HangmanEngine m_engine;
    FrameClip m_gallows;
    BoardPlacement m_placement;
    std::array<bool, KeyboardLayout::keyCount> m_keyShown;
    std::array<QString, WordBoardGeometry::letterLabelCount> m_letterText;
    std::array<bool, WordBoardGeometry::letterLabelCount> m_letterShown;
    int m_slotCount = 0;
    int m_pendingDeadKey = 0;
    int m_lastPlayedKey = -1;
    KeyboardLayout::KeySet m_keySet = KeyboardLayout::KeySet::Full;
    QStringList m_missed;
    RandomSource *m_hintSource = nullptr;
    // The keys of the letters still hidden, in the order they first stand.
    QList<int> hiddenKeys() const;
    GuessTrace m_guess;
    QString m_statusText;

    HeadTexts m_head;
    QString m_message;
    QString m_winNotice;

    ShownParts m_shown;
    bool m_backAttached = false;
    bool m_lettersBlocked = false;

    // What the page's keyboard and word row show; they read the state above.
    KeyModel m_keyModel{*this};
    LetterModel m_letterModel{*this};
};
