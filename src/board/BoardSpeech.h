// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a screen reader says of the board, in Spanish. A reader speaks only
// what has the focus, so after each guess the page moves the focus to a status
// item named with guess(). Every text reads the same whatever the reader's
// punctuation setting: an unknown place is the word "hueco", never "_".
namespace BoardSpeech {

// "1 letra", "4 letras".
QString letterCount(int count);
// The word as far as it is known, from what its places show (an empty text
// for a place not yet found): "G, hueco, hueco, hueco; 4 letras".
QString word(const QStringList &shown);
// The word row's own name: "Palabra: G, hueco, hueco, hueco; 4 letras".
QString wordRow(const QStringList &shown);
// A word just laid out: "Nueva palabra: hueco, hueco, hueco, hueco; 4 letras."
QString newWord(const QStringList &shown);

// One guess, as it has played out.
struct Guess
{
    enum class Outcome { InPlay,
                         Won,
                         Lost };

    QString letter;    // as its key shows it: "G", "Ñ"
    bool hint = false; // the letter a hint uncovered, at the cost of a miss
    bool hit = false;
    int misses = 0; // of the game, this guess counted
    Outcome outcome = Outcome::InPlay;
    QString finishedWord; // the whole word, when the guess won or lost it
    // The board after the guess, as its places show: the word in play, or the
    // next word when a won one was followed at once. Empty: no word to tell.
    QStringList board;
};

// "G: acierto. 3 de 10 fallos. Palabra: G, hueco, hueco, hueco; 4 letras."
// A hint: "Pista: G. 4 de 10 fallos. ...". A won word names itself and the
// next one; a lost one names itself.
QString guess(const Guess &g);

// A game page's name: who plays and the word's length, "Países, palabra de 5
// letras"; the length alone when there is no one to name.
QString pageTitle(const QString &who, int letters);

} // namespace BoardSpeech
