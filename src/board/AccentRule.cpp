// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccentRule.h"

#include <array>

namespace AccentRule {

namespace {

struct Fold
{
    char16_t accented;
    char16_t plain;
};

// The accented letters of the 33 keys and the plain vowel each folds to.
// Ñ is not among them: it is a letter of its own.
constexpr std::array<Fold, 6> folds{{
    {u'\u00E1', u'a'}, // á
    {u'\u00E9', u'e'}, // é
    {u'\u00ED', u'i'}, // í
    {u'\u00F3', u'o'}, // ó
    {u'\u00FA', u'u'}, // ú
    {u'\u00FC', u'u'}, // ü
}};

} // namespace

QStringList uncoveredBy(const QString &guessed, bool lenient)
{
    QStringList letters{guessed};
    if (!lenient || guessed.size() != 1)
        return letters;
    for (const Fold &f : folds)
        if (guessed.at(0) == QChar(f.plain))
            letters.append(QString(QChar(f.accented)));
    return letters;
}

QString plainKey(const QString &letter)
{
    if (letter.size() != 1)
        return letter;
    for (const Fold &f : folds)
        if (letter.at(0) == QChar(f.accented))
            return QString(QChar(f.plain));
    return letter;
}

} // namespace AccentRule
