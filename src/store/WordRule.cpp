// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordRule.h"

namespace {

// The accented letters of the keyboard, besides a to z.
constexpr QStringView accented = u"ÁáÉéÍíÑñÓóÚúÜü";

} // namespace

namespace WordRule {

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        return true;
    return accented.contains(c);
}

Fault check(QStringView word)
{
    if (word.isEmpty())
        return Fault::Sign;
    bool blank = false;
    for (QChar c : word) {
        if (c.isSpace())
            blank = true;
        else if (!isLetter(c))
            return Fault::Sign;
    }
    if (blank)
        return Fault::Blank;
    return word.size() > maxLetters ? Fault::TooLong : Fault::None;
}

} // namespace WordRule
