// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyRecord.h"

#include "Counters.h"
#include "DailyWord.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <algorithm>

namespace DailyRecord {

std::optional<int> result(const PersistentStore &store, QDate date)
{
    const QString key = StoreKeys::dailyResult(DailyWord::isoDate(date));
    if (!date.isValid() || !store.has(key))
        return std::nullopt;
    // A value that is no count of misses counts as a day lost.
    const std::optional<qint64> misses = Counters::parse(store.get(key));
    if (!misses || *misses < 0 || *misses >= lostMisses)
        return lostMisses;
    return int(*misses);
}

QDate lastPlayed(const PersistentStore &store)
{
    return QDate::fromString(store.get(StoreKeys::dailyLastPlayed).text(), Qt::ISODate);
}

qint64 streak(const PersistentStore &store, QDate today)
{
    const QDate last = lastPlayed(store);
    if (!last.isValid())
        return 0;
    // Up to the day after the last one played the streak stands (a lost day
    // keeps it at 0); a day missed in between ends it.
    if (today.isValid() && last.daysTo(today) > 1)
        return 0;
    return Counters::shown(store.get(StoreKeys::dailyStreak));
}

qint64 bestStreak(const PersistentStore &store)
{
    return Counters::shown(store.get(StoreKeys::dailyBestStreak));
}

Begun begin(PersistentStore &store, QDate date)
{
    Begun game;
    game.date = date;
    const QDate last = lastPlayed(store);
    game.newest = !last.isValid() || last < date;
    if (game.newest) {
        game.streakBefore = last.isValid() && last.daysTo(date) == 1 ? Counters::shown(store.get(StoreKeys::dailyStreak)) : 0;
        store.set(StoreKeys::dailyLastPlayed, DailyWord::isoDate(date));
        store.set(StoreKeys::dailyStreak, qint64(0));
    }
    store.set(StoreKeys::dailyResult(DailyWord::isoDate(date)), qint64(lostMisses));
    store.save();
    return game;
}

void won(PersistentStore &store, const Begun &game, int misses)
{
    store.set(StoreKeys::dailyResult(DailyWord::isoDate(game.date)), qint64(std::clamp(misses, 0, lostMisses - 1)));
    if (game.newest) {
        const qint64 streak = Counters::plusOne(game.streakBefore);
        store.set(StoreKeys::dailyStreak, streak);
        if (streak > bestStreak(store))
            store.set(StoreKeys::dailyBestStreak, streak);
    }
    store.save();
}

} // namespace DailyRecord
