// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the engine tells the board and the screen while a game is played.
class HangmanListener
{
public:
    virtual void revealPosition(int position) = 0;
    virtual void showGallowsStage(int stage) = 0;
    virtual void onGameWon() = 0;
    virtual void onGameLost() = 0;

protected:
    ~HangmanListener() = default;
};

// The logic of one hangman game: one hidden word, one letter at a time, hits
// revealed and misses counted through the listener. It draws nothing itself.
class HangmanEngine
{
public:
    static constexpr int maxMistakes = 10;

    explicit HangmanEngine(HangmanListener &listener) : m_listener(listener) {}

    // Starts a game on the word, held in lower case and split into its
    // characters (an accented letter is one position).
    void start(const QString &word);
    // One tapped letter, in upper case as a key hands it over.
    void check(const QString &letter);
    // A hint: the letter (which must be still hidden in the word) uncovers
    // its places as a tap would, and costs a miss all the same; the game is
    // then won or lost as after a tap.
    void hint(const QString &letter);
    // The letters still hidden, by the key that uncovers them, in the order
    // they first stand in the word (lower case).
    QStringList hiddenLetters() const;
    // Lenient accents: a plain vowel uncovers its accented forms too
    // (AccentRule). Off, every letter is only itself.
    void setLenientAccents(bool lenient) { m_lenientAccents = lenient; }
    bool lenientAccents() const { return m_lenientAccents; }
    void resetGame();

    // The word in play, lower case and composed, and its letters by position.
    const QString &word() const { return m_word; }
    const QStringList &letters() const { return m_letters; }
    // Places found so far, and letters tapped that are not in the word.
    int foundCount() const { return m_foundCount; }
    int mistakes() const { return m_mistakes; }

    // True from the start of a game until it is won or lost.
    bool inPlay() const { return m_inPlay; }

    // The word as positions: lower case, composed (NFC), one text per character.
    static QStringList splitWord(const QString &word);

private:
    void play(const QString &letter, bool costsMiss);
    // What is held of a position: revealed yet or not.
    QList<bool> m_found;

    HangmanListener &m_listener;
    QString m_word;
    QStringList m_letters;
    int m_foundCount = 0;
    int m_mistakes = 0;
    bool m_inPlay = false;
    bool m_lenientAccents = false;
};
