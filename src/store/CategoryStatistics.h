// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class PersistentStore;

// What the single-player games of each category came to, and the words
// that beat the player: the statistics screen reads them, the game screens
// count them. Only sets; the game screens save right after, as they do
// with the other counters.
namespace CategoryStatistics {

// The lost words kept, newest first; older ones drop off.
inline constexpr int lostWordsKept = 50;

// A game of the category (its key or an own category's name) finished.
void countGame(PersistentStore &store, QStringView category, bool won);
// A word lost at the tenth miss, in that category.
void noteLostWord(PersistentStore &store, const QString &word, QStringView category);

struct Figures
{
    qint64 played = 0;
    qint64 won = 0;
    qint64 record = 0;
    // Whole per cent of the games played that were won; -1 with none played.
    int winRate() const;
};
Figures of(const PersistentStore &store, QStringView category);

struct LostWord
{
    QString word;
    QString category; // as noted: a category key or an own category's name
};
// The newest `count` lost words at most, newest first.
QList<LostWord> lostWords(const PersistentStore &store, int count);

} // namespace CategoryStatistics
