// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which letters of a word a guessed letter uncovers. Strict, a letter is
// only itself: A never finds á. Lenient ("Tildes flexibles"), a plain vowel
// stands for its accented forms too (A: á; E: é; I: í; O: ó; U: ú and ü),
// as most word games in Spanish play; Ñ is always a letter of its own.
// Letters are compared in lower case, composed (NFC).
namespace AccentRule {

// The letters a guessed letter uncovers, itself first: "u" gives "u", "ú",
// "ü" where lenient, "u" alone where strict.
QStringList uncoveredBy(const QString &guessed, bool lenient);

// The plain key a typed letter is played with where accents are lenient:
// an accented vowel gives its plain vowel (á: a, ü: u); any other text,
// ñ included, is left as it is.
QString plainKey(const QString &letter);

} // namespace AccentRule
