// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunResultScreen.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"

RunResultScreen::RunResultScreen(AppContext &context, QVariant value)
    : ResultScreen(context, std::move(value), ScreenId::RunResult, QStringLiteral("Ergebnis"))
{
}

void RunResultScreen::created()
{
    // Built once: the time counts the run up to this moment.
    const auto result = value().value<RunResult>();
    const qint64 seconds = result.seconds;
    const qint64 won = result.wordsWon;
    const qint64 stored = Counters::shown(store().get(result.recordKey));

    setLines(QStringLiteral("Tiempo requerido: %1 segundo").arg(seconds),
             QStringLiteral("Partidas ganó: %1").arg(won),
             QStringLiteral("Récord actual: \n%1").arg(stored > 0 ? stored : m_recordWhenNone));

    // Said in words of our own: the screen's lines keep their given wording.
    const QString words = won == 1 ? QStringLiteral("1 palabra acertada") : QStringLiteral("%1 palabras acertadas").arg(won);
    const QString time = seconds == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(seconds);
    setSpoken(QStringLiteral("Resultado: ") + words,
              QStringLiteral("Tiempo requerido: %1. Partidas ganadas: %2. Récord actual: %3.")
                  .arg(time)
                  .arg(won)
                  .arg(stored > 0 ? stored : m_recordWhenNone));
}

void RunResultScreen::newRound()
{
    stack().replace(ScreenId::CategoryChooser);
}
