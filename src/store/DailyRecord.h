// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include <optional>

class PersistentStore;

// The rules of the word of the day over the store: one game a date, the
// days won in a row and the best of them, counted by the local date.
//
// Each date played keeps its result under its own key (its misses, 10 when
// the word was not found); the streak is kept as it stood on the last date
// played. A game counts as lost from its first moment, so leaving the board
// or the game ending any other way loses the day; a win then puts its misses
// in. Only a date after the last one played moves the streak: a clock set
// back (travel, a wrong clock) can play a date not yet played, but never
// resets or doubles the streak. A date more than a day after the last one
// played means days missed: the streak it shows is 0.
namespace DailyRecord {

inline constexpr int lostMisses = 10;

// The misses of the date's word (lostMisses: not found), or nothing when
// the date was not played.
std::optional<int> result(const PersistentStore &store, QDate date);
inline bool played(const PersistentStore &store, QDate date) { return result(store, date).has_value(); }

// The last date played, or an invalid date.
QDate lastPlayed(const PersistentStore &store);

// The days won in a row as they stand on `today`, and the most ever.
qint64 streak(const PersistentStore &store, QDate today);
qint64 bestStreak(const PersistentStore &store);

// A game of the word of `date` begins: the date counts as lost, and saved.
// What the win needs to know comes back.
struct Begun
{
    QDate date;
    bool newest = false;     // after every date played before: it moves the streak
    qint64 streakBefore = 0; // as it stood on the date before, when that was the last played
};
Begun begin(PersistentStore &store, QDate date);

// The word was found with `misses` misses: the date's result, the streak and
// the best streak, set and saved.
void won(PersistentStore &store, const Begun &game, int misses);

} // namespace DailyRecord
