// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

// Keeps a text input to the letters a name or word may hold (a to z and the
// Spanish accented letters, blanks where allowed), and to its longest length.
// It mends an edit rather than refusing it, so a pasted text loses only the
// characters that do not belong. The word entry and the editor share it.
class LetterFilter : public QValidator
{
    Q_OBJECT
public:
    enum class Blank { Refused,
                       Allowed };

    LetterFilter(Blank blank, int maxLength, QObject *parent = nullptr);

    // The allowed letters of the text, in order, in composed form (an accent
    // typed as a separate mark joins its letter).
    static QString lettersOf(QStringView text, Blank blank);
    // The same, cut to the longest length.
    QString filtered(QStringView text) const { return lettersOf(text, blank()).left(m_maxLength); }

    // A text filled in by the game is taken as it stands, even if it holds
    // more than the player could type; only an edit of it is filtered.
    void setUntouched(const QString &text) { m_untouched = text; }

    State validate(QString &input, int &pos) const override;

private:
    Blank blank() const { return m_blank ? Blank::Allowed : Blank::Refused; }

    bool m_blank;
    int m_maxLength;
    QString m_untouched;
};
