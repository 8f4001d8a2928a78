// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterFilter.h"

#include "WordRule.h"

namespace {

bool allowed(QChar c, LetterFilter::Blank blank)
{
    if (c == u' ')
        return blank == LetterFilter::Blank::Allowed;
    return WordRule::isLetter(c);
}

} // namespace

LetterFilter::LetterFilter(Blank blank, int maxLength, QObject *parent)
    : QValidator(parent), m_blank(blank == Blank::Allowed), m_maxLength(maxLength)
{
}

QString LetterFilter::lettersOf(QStringView text, Blank blank)
{
    // A pasted "a" with a combining accent becomes the one letter "á".
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(composed.size());
    for (QChar c : composed)
        if (allowed(c, blank))
            kept.append(c);
    return kept;
}

QValidator::State LetterFilter::validate(QString &input, int &pos) const
{
    if (!m_untouched.isNull() && input == m_untouched)
        return Acceptable;

    pos = qBound(0, pos, int(input.size()));
    QString before = lettersOf(QStringView(input).left(pos), blank());
    QString after = lettersOf(QStringView(input).mid(pos), blank());
    // Too long: what was typed or pasted last ends before the cursor, so the
    // room runs out there first, as a length limit would.
    const qsizetype excess = before.size() + after.size() - m_maxLength;
    if (excess > 0) {
        const qsizetype cut = qMin(excess, before.size());
        before.chop(cut);
        after.chop(excess - cut);
    }
    input = before + after;
    pos = int(before.size());
    return Acceptable;
}
