// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSpeech.h"

#include "HangmanEngine.h"

namespace BoardSpeech {

QString letterCount(int count)
{
    return count == 1 ? QStringLiteral("1 letra") : QStringLiteral("%1 letras").arg(count);
}

QString word(const QStringList &shown)
{
    QStringList places;
    for (const QString &place : shown)
        places << (place.isEmpty() ? QStringLiteral("hueco") : place);
    return places.join(QStringLiteral(", ")) + QStringLiteral("; ") + letterCount(int(shown.size()));
}

QString wordRow(const QStringList &shown)
{
    return QStringLiteral("Palabra: ") + word(shown);
}

QString newWord(const QStringList &shown)
{
    return QStringLiteral("Nueva palabra: ") + word(shown) + u'.';
}

QString guess(const Guess &g)
{
    using Outcome = Guess::Outcome;
    QString text = g.hint ? QStringLiteral("Pista: ") + g.letter + u'.'
                          : g.letter + (g.hit ? QStringLiteral(": acierto.") : QStringLiteral(": fallo."));
    switch (g.outcome) {
    case Outcome::InPlay:
        text += QStringLiteral(" %1 de %2 fallos.").arg(g.misses).arg(HangmanEngine::maxMistakes);
        if (!g.board.isEmpty())
            text += u' ' + wordRow(g.board) + u'.';
        break;
    case Outcome::Won:
        text += QStringLiteral(" ¡Acertaste! ") + g.finishedWord + u'.';
        if (!g.board.isEmpty())
            text += u' ' + newWord(g.board);
        break;
    case Outcome::Lost:
        text += QStringLiteral(" %1 de %2 fallos. Perdiste: la palabra era ")
                    .arg(g.misses)
                    .arg(HangmanEngine::maxMistakes)
                + g.finishedWord + u'.';
        break;
    }
    return text;
}

QString pageTitle(const QString &who, int letters)
{
    const QString name = who.trimmed();
    if (letters <= 0)
        return name.isEmpty() ? QStringLiteral("Ahorcado") : name;
    const QString length = QStringLiteral("palabra de ") + letterCount(letters);
    if (name.isEmpty())
        return length.at(0).toUpper() + length.mid(1);
    return name + QStringLiteral(", ") + length;
}

} // namespace BoardSpeech
