// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardScreen.h"
#include "GameHarness.h"

#include <QQuickItem>
#include <QSet>
#include <QStringList>

#include <chrono>

// The player's steps through the real pages: list rows, the letter keys and
// what the board shows.
namespace PlayerSteps {

// The text of the item named name on the top page.
inline QString text(GameHarness &h, const QString &name)
{
    QQuickItem *i = h.item(name);
    return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
}

// The list row of the top page, by index, scrolled into view.
inline QQuickItem *row(GameHarness &h, int index)
{
    QQuickItem *list = h.item(QStringLiteral("myList"));
    if (!list)
        return nullptr;
    constexpr int contain = 4; // ListView.Contain
    // A list just opened may not have laid out its rows yet.
    QMetaObject::invokeMethod(list, "forceLayout");
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

// The titles of the top page's list, top to bottom, as its rows show them.
inline QStringList rowTitles(GameHarness &h)
{
    QQuickItem *list = h.item(QStringLiteral("myList"));
    QStringList titles;
    for (int i = 0; list && i < list->property("count").toInt(); ++i) {
        QQuickItem *r = row(h, i);
        titles << (r ? r->property("title").toString() : QStringLiteral("<no row>"));
    }
    return titles;
}

inline bool tapRow(GameHarness &h, const QString &title)
{
    const qsizetype index = rowTitles(h).indexOf(title);
    return index >= 0 && h.tap(row(h, int(index)));
}

inline BoardScreen *board(GameHarness &h)
{
    return h.top<BoardScreen>();
}

// Taps the keys of these letters (as the game holds them, lower case), each
// once; false when a key is missing or already gone.
inline bool tapLetters(GameHarness &h, const QStringList &letters)
{
    BoardScreen *game = board(h);
    if (!game)
        return false;
    const QStringList keys = game->board()->keyLetters();
    const QStringList clips = game->board()->keyClipNames();
    QSet<QString> tapped;
    for (const QString &letter : letters) {
        if (tapped.contains(letter))
            continue;
        tapped << letter;
        const qsizetype k = keys.indexOf(letter.toUpper());
        if (k < 0 || !h.tap(clips.at(k)))
            return false;
    }
    return true;
}

// Guesses the word on the board letter by letter; returns the word.
inline QString winWord(GameHarness &h)
{
    BoardScreen *game = board(h);
    if (!game)
        return QStringLiteral("<no board>");
    // Copies: the winning tap starts the next word.
    const QString word = game->board()->engine().word();
    const QStringList letters = game->board()->engine().letters();
    return tapLetters(h, letters) ? word : QStringLiteral("<keys missing>");
}

// Ten letters the word does not hold; returns the word.
inline QString loseWord(GameHarness &h)
{
    BoardScreen *game = board(h);
    if (!game)
        return QStringLiteral("<no board>");
    const QString word = game->board()->engine().word();
    QStringList misses;
    for (const QString &key : game->board()->keyLetters())
        if (misses.size() < 10 && !word.contains(key.toLower()))
            misses << key.toLower();
    return tapLetters(h, misses) ? word : QStringLiteral("<keys missing>");
}

// Taps keys in the keyboard's order, each tap settled: those of letters in
// the word when hits is set, the others otherwise, until count taps are made;
// then lets the gallows finish drawing its stage.
inline void tapInKeyOrder(GameHarness &h, BoardScreen *game, bool hits, int count)
{
    const QStringList letters = game->board()->keyLetters();
    for (int i = 0; i < letters.size() && count > 0; ++i) {
        const bool inWord = game->board()->engine().word().contains(letters.at(i).toLower());
        if (inWord == hits && game->board()->keyVisible().at(i).toBool()) {
            game->board()->tapKey(i);
            h.settle();
            --count;
        }
    }
    h.advance(std::chrono::seconds(1));
}

// What the word row shows after a lost game.
inline QString shownWord(GameHarness &h)
{
    QString shown;
    for (int i = 1; i <= 10; ++i) {
        QQuickItem *slot = h.item(QStringLiteral("wort%1").arg(i));
        if (slot && slot->isVisible())
            shown += slot->property("text").toString();
    }
    return shown;
}

inline int keysShown(GameHarness &h)
{
    int shown = 0;
    if (BoardScreen *game = board(h))
        for (const QString &clip : game->board()->keyClipNames())
            if (QQuickItem *key = h.item(clip); key && key->isVisible())
                ++shown;
    return shown;
}

} // namespace PlayerSteps
