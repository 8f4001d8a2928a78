// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "WordBoardGeometry.h"

#include <chrono>

class PersistentStore;
class RandomSource;

// Draws the words of a single-player run from the category's list and keeps
// the category's used-word list in the store, so that words do not come back
// until most of the category has been played.
//
// The used-word list starts with a marker and then holds every accepted word
// in lower case. Near the end of the category a draw of a used word cuts the
// list back (when it holds more than the reset bound) and draws again after a
// pause; earlier a used word is simply drawn again at once.
class WordPicker
{
public:
    // What the game screen does for the picker.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The drawn word, in lower case, becomes the current word of the game,
        // also when the picker goes on to reject it.
        virtual void takeWord(const QString &word) = 0;
        // The current word was accepted: lay out its board and play it.
        virtual void wordAccepted() = 0;
        // The used-word list was reset: call drawDeferred() after the delay.
        virtual void drawLater(std::chrono::milliseconds delay) = 0;
        // No word of the category can ever be accepted: drawing has stopped.
        virtual void noWordToPlay() = 0;
    };

    static constexpr QStringView marker = u"nix";
    static constexpr std::chrono::milliseconds deferredDelay{800};

    WordPicker(PersistentStore &store, RandomSource &random, Host &host, QString usedWordsKey, int resetBound);

    // The category's words as the screen loaded and filtered them.
    void setWords(QStringList words) { m_words = std::move(words); }

    // One draw, repeated at once while it hits a used word far from the end
    // of the category; builds the board of the accepted word.
    void draw();
    // The deferred draw, when its timer fires.
    void drawDeferred() { draw(); }
    // Whether a draw now can ever give a word to play; when not, the next
    // draw reports noWordToPlay().
    bool canDraw() const { return canEverAccept(); }

    // Position of the first element exactly equal to word, or -1.
    static int indexIn(const QString &word, const QStringList &list);

    // Whether the board can show word: one letter at least, as many as it has slots at most.
    static bool fitsBoard(const QString &word)
    {
        return !word.isEmpty() && word.size() <= WordBoardGeometry::maxWordLength;
    }

    // The form in which words are played and recorded.
    static QString played(const QString &word);

    // Whether the last word drawn was one already used.
    bool drewUsedWord() const { return m_drewUsedWord; }
    QString currentWord() const { return m_current; }
    bool stopped() const { return m_stopped; }

private:
    enum class Outcome { Accepted,
                         DrawAgain,
                         Deferred };

    Outcome selectWord(int index);
    bool canEverAccept() const;

    PersistentStore &m_store;
    RandomSource &m_random;
    Host &m_host;
    QString m_usedKey;
    int m_resetBound;
    QStringList m_words;
    QString m_current;
    bool m_drewUsedWord = false;
    bool m_stopped = false;
};
