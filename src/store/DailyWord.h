// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// The word of the day: the same for every player on the same local date,
// drawn from the built-in lists as compiled into the game (never from the
// store, which the player may have edited).
//
// The pool is every built-in word that fits the board (WordRule: keyboard
// letters, at most ten), in the categories' order and each list's order,
// a word met again in a later list (compared in lower case) left out. The
// pool is shuffled once by a Fisher-Yates pass driven by SplitMix64 from the
// fixed seed `seed`; the word of a date is entry (days since `epoch()`) modulo
// the pool's size, counted forwards and backwards alike. So any run of
// consecutive days as long as the pool (838 words) shows no word twice, a
// year included, and a date's word changes only with the compiled lists.
namespace DailyWord {

inline constexpr quint64 seed = 0x41686f726361646full; // "Ahorcado"
// The day the count of days begins: the pool's first word.
inline QDate epoch() { return {2027, 1, 1}; }

struct Entry
{
    QString word;            // as the built-in list writes it
    QStringView categoryKey; // the built-in category it comes from
};

// The pool in its shuffled order.
const QList<Entry> &pool();

// The word of the local date `date` (a valid date).
const Entry &of(QDate date);

// A date as the store and the shared text write it: 2027-01-04.
QString isoDate(QDate date);
// A date as the player reads it: 4 de enero de 2027.
QString longDate(QDate date);

} // namespace DailyWord
