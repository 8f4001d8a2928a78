// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyWord.h"

#include "Categories.h"
#include "WordRule.h"

#include <QSet>

#include <array>
#include <utility>

namespace DailyWord {

namespace {

// SplitMix64: a fixed, portable sequence, unlike the standard library's
// distributions, whose results differ between implementations.
quint64 splitMix(quint64 &state)
{
    quint64 z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

QList<Entry> makePool()
{
    QList<Entry> entries;
    QSet<QString> seen;
    for (const BuiltInCategory &category : Categories::builtIn()) {
        for (const QString &word : Categories::seededWords(category.key)) {
            if (WordRule::check(word) != WordRule::Fault::None || seen.contains(word.toLower()))
                continue;
            seen.insert(word.toLower());
            entries.append({word, category.key});
        }
    }
    quint64 state = seed;
    for (qsizetype i = entries.size() - 1; i > 0; --i) {
        const qsizetype j = qsizetype(splitMix(state) % quint64(i + 1));
        std::swap(entries[i], entries[j]);
    }
    return entries;
}

} // namespace

const QList<Entry> &pool()
{
    static const QList<Entry> entries = makePool();
    return entries;
}

const Entry &of(QDate date)
{
    const QList<Entry> &entries = pool();
    Q_ASSERT(!entries.isEmpty() && date.isValid());
    const qint64 size = entries.size();
    const qint64 days = epoch().daysTo(date);
    return entries.at(qsizetype(((days % size) + size) % size));
}

QString isoDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

QString longDate(QDate date)
{
    // Spelt out here rather than by the system's locale, which may lack Spanish.
    static constexpr std::array<const char16_t *, 12> months = {
        u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio",
        u"julio", u"agosto", u"septiembre", u"octubre", u"noviembre", u"diciembre"};
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 de %2 de %3").arg(date.day()).arg(QString::fromUtf16(months[size_t(date.month() - 1)])).arg(date.year());
}

} // namespace DailyWord
