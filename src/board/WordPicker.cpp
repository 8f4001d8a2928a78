// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordPicker.h"

#include "PersistentStore.h"
#include "RandomSource.h"
#include "WordBoardGeometry.h"

#include <QSet>

#include <algorithm>
#include <cmath>

WordPicker::WordPicker(PersistentStore &store, RandomSource &random, Host &host, QString usedWordsKey, int resetBound)
    : m_store(store), m_random(random), m_host(host), m_usedKey(std::move(usedWordsKey)), m_resetBound(resetBound)
{
}

int WordPicker::indexIn(const QString &word, const QStringList &list)
{
    return int(list.indexOf(word));
}

QString WordPicker::played(const QString &word)
{
    // The board splits words into composed letters; record them the same way.
    return word.toLower().normalized(QString::NormalizationForm_C);
}

void WordPicker::draw()
{
    if (!canEverAccept()) {
        // Every further draw would be refused for ever: stop instead of
        // drawing (and saving) again and again.
        m_stopped = true;
        m_current.clear();
        m_host.noWordToPlay();
        return;
    }

    const auto n = m_words.size();
    Outcome outcome;
    do {
        // Rounded half up over [0, N): index N exists and takes the last word.
        const int index = std::clamp(int(std::floor(m_random.next() * double(n) + 0.5)), 0, int(n));
        m_current.clear();
        outcome = selectWord(index);
    } while (outcome == Outcome::DrawAgain);

    if (m_current.size() <= WordBoardGeometry::maxWordLength && !m_drewUsedWord)
        m_host.wordAccepted();
}

WordPicker::Outcome WordPicker::selectWord(int index)
{
    const auto n = m_words.size();

    StoredList used = m_store.get(m_usedKey).list();
    if (!used) {
        used = makeList({marker.toString()});
        m_store.set(m_usedKey, used);
        m_store.save();
    }

    const QString word = played(index == n ? m_words.at(n - 1) : m_words.at(index));
    m_current = word;
    m_host.takeWord(word);

    if (!fitsBoard(word))
        return Outcome::DrawAgain;

    if (indexIn(word, *used) == -1) {
        m_drewUsedWord = false;
        used->append(word);
        m_store.set(m_usedKey, used);
        m_store.save();
        return Outcome::Accepted;
    }

    m_drewUsedWord = true;
    const auto length = used->size();
    if (length + 12 >= n) {
        if (length > m_resetBound)
            used->erase(used->begin() + 1, used->end());
        m_store.set(m_usedKey, used);
        m_store.save();
        m_host.drawLater(deferredDelay);
        return Outcome::Deferred;
    }
    return Outcome::DrawAgain;
}

bool WordPicker::canEverAccept() const
{
    if (m_words.isEmpty())
        return false;

    const StoredList stored = m_store.get(m_usedKey).list();
    const QStringList used = stored ? *stored : QStringList{marker.toString()};
    const QSet<QString> usedSet(used.begin(), used.end());

    bool freeWord = false;  // a word that the next draws can accept
    bool otherWord = false; // a word that a reset back to the first element frees
    for (const QString &w : m_words) {
        const QString word = played(w);
        if (!fitsBoard(word))
            continue;
        freeWord = freeWord || !usedSet.contains(word);
        otherWord = otherWord || used.isEmpty() || word != used.first();
    }
    if (freeWord)
        return true;

    // Only used words are left: they come back only through a reset that
    // actually cuts the list; otherwise draws are refused for ever.
    const auto length = used.size();
    return length + 12 >= m_words.size() && length > m_resetBound && otherWord;
}
