// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailySummaryScreen.h"

#include "Clock.h"
#include "DailyRecord.h"
#include "DailyWord.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "Sharing.h"

namespace {

// What the day came to, as the summary and the shared text say it.
QString outcome(std::optional<int> misses)
{
    if (!misses)
        return QStringLiteral("Sin jugar");
    if (*misses >= DailyRecord::lostMisses)
        return QStringLiteral("No acertada");
    if (*misses == 0)
        return QStringLiteral("Acertada sin fallos");
    if (*misses == 1)
        return QStringLiteral("Acertada con 1 fallo");
    return QStringLiteral("Acertada con %1 fallos").arg(*misses);
}

QString squares(std::optional<int> misses)
{
    const int filled = misses ? std::min(*misses, DailyRecord::lostMisses) : 0;
    return QString(filled, QChar(u'■')) + QString(DailyRecord::lostMisses - filled, QChar(u'□'));
}

} // namespace

DailySummaryScreen::DailySummaryScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::DailySummary, QStringLiteral("Palabra del día"), true, ScaleRule::None})
{
    m_date = QDate::fromString(this->value().toString(), Qt::ISODate);
    if (!m_date.isValid())
        m_date = context.clock.today();
    m_word = DailyWord::of(m_date).word;
    m_misses = DailyRecord::result(store(), m_date);
    // The streak as it stands today: a date looked back at keeps it as it is.
    m_streak = DailyRecord::streak(store(), context.clock.today());
    m_bestStreak = DailyRecord::bestStreak(store());
    connect(&context.metrics, &ScreenMetrics::changed, this, &DailySummaryScreen::layoutChanged);
}

void DailySummaryScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}

QString DailySummaryScreen::dateText() const
{
    return DailyWord::longDate(m_date);
}

QString DailySummaryScreen::resultText() const
{
    return outcome(m_misses);
}

QString DailySummaryScreen::wordText() const
{
    // A date not played keeps its word.
    if (!m_misses)
        return QStringLiteral("La palabra de este día aún no se jugó");
    return QStringLiteral("La palabra del día era ") + m_word;
}

QString DailySummaryScreen::streakText() const
{
    return QStringLiteral("Racha: %1").arg(m_streak);
}

QString DailySummaryScreen::bestStreakText() const
{
    return QStringLiteral("Mejor racha: %1").arg(m_bestStreak);
}

QString DailySummaryScreen::missesText() const
{
    return squares(m_misses);
}

QString DailySummaryScreen::spokenResult() const
{
    return QStringList{QStringLiteral("Palabra del día, ") + dateText(), resultText(), wordText(), streakText(), bestStreakText()}
               .join(QStringLiteral(". "))
           + u'.';
}

bool DailySummaryScreen::wide() const
{
    const ScreenMetrics &m = context().metrics;
    // Near-square screens too: one column would be taller than they are.
    return m.width() > 0.85 * m.height();
}

QByteArray DailySummaryScreen::sharedText(QDate date, std::optional<int> misses, qint64 streak)
{
    const bool found = misses && *misses < DailyRecord::lostMisses;
    const QString lines = QStringLiteral("Ahorcado · Palabra del día ") + DailyWord::isoDate(date) + u'\n'
                          + (found ? outcome(misses) : QStringLiteral("No acertada")) + QStringLiteral(" · Racha: ")
                          + QString::number(streak) + u'\n' + squares(found ? misses : DailyRecord::lostMisses);
    return lines.toUtf8();
}

void DailySummaryScreen::share()
{
    Sharing &sharing = context().sharing;
    sharing.share(QStringLiteral("Palabra del día"), QString(), sharedText());
    // Where the platform tells where the text went (the clipboard), we say so
    // in words of the day's own; the share sheet needs no word.
    const QString notice = sharing.sharedNotice().isEmpty() ? QString() : QStringLiteral("Resultado copiado al portapapeles");
    if (notice != m_notice) {
        m_notice = notice;
        emit noticeChanged();
    }
}
