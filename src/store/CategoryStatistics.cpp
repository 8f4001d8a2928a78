// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryStatistics.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <cmath>

namespace CategoryStatistics {

void countGame(PersistentStore &store, QStringView category, bool won)
{
    const QString played = StoreKeys::categoryPlayed(category);
    store.set(played, Counters::incremented(store.get(played)));
    if (won) {
        const QString wins = StoreKeys::categoryWon(category);
        store.set(wins, Counters::incremented(store.get(wins)));
    }
}

void noteLostWord(PersistentStore &store, const QString &word, QStringView category)
{
    // Kept as pairs, word then category, so that neither needs a separator
    // it might itself hold. A new list: no other key shares it.
    QStringList pairs{word, category.toString()};
    if (const StoredList old = store.get(StoreKeys::lostWords).list())
        pairs += old->mid(0, qsizetype(2) * (lostWordsKept - 1));
    // A list of odd length (not written by the game) loses its odd end.
    if (pairs.size() % 2)
        pairs.removeLast();
    store.set(StoreKeys::lostWords, makeList(pairs));
}

int Figures::winRate() const
{
    if (played <= 0)
        return -1;
    return int(std::lround(100.0L * (long double)std::min(won, played) / (long double)played));
}

Figures of(const PersistentStore &store, QStringView category)
{
    Figures f;
    f.played = Counters::shown(store.get(StoreKeys::categoryPlayed(category)));
    f.won = Counters::shown(store.get(StoreKeys::categoryWon(category)));
    f.record = Counters::shown(store.get(StoreKeys::record(category)));
    return f;
}

QList<LostWord> lostWords(const PersistentStore &store, int count)
{
    QList<LostWord> words;
    const StoredList pairs = store.get(StoreKeys::lostWords).list();
    for (qsizetype i = 0; pairs && i + 1 < pairs->size() && words.size() < count; i += 2)
        words.append({pairs->at(i), pairs->at(i + 1)});
    return words;
}

} // namespace CategoryStatistics
