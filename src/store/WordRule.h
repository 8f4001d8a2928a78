// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QStringView>

// What a word of the game may be: letters of the game's keyboard only (a to
// z and the Spanish accented letters, in either case), ten at most. The word
// screens' filter, the import of a word list and the board all hold to it.
namespace WordRule {

inline constexpr int maxLetters = 10;

// A letter of the keyboard, as typed or shown.
bool isLetter(QChar c);

enum class Fault {
    None,
    TooLong, // more than maxLetters letters
    Blank,   // two words or more
    Sign,    // a digit, a mark or a letter the keyboard lacks
};

// Why word, in composed form (NFC), is no word of the game, if it is not.
// The empty text is none either; it is a Sign.
Fault check(QStringView word);

} // namespace WordRule
