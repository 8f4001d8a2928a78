// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsScreen.h"

#include "Categories.h"
#include "CategoryStatistics.h"
#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ChartAxis {

Scale scale(qint64 tallest)
{
    if (tallest <= 0)
        return {};
    // The tallest column reaches at most 77 % of the axis: its value label
    // then stands on the board above it, never on the column itself. In
    // long double, since 1.3 times the largest count is beyond 64 bits signed.
    const long double top = (long double)tallest * 1.3L;
    // A step that gives fewer than five intervals up to the top, so every
    // tick lands on a whole number; the largest needed, 5e18, fits 64 bits.
    Scale s;
    for (quint64 power = 1;; power *= 10) {
        for (const quint64 factor : {1, 2, 5}) {
            if (top / (long double)(factor * power) < 5) {
                s.step = factor * power;
                s.intervals = std::max(int(std::ceil(top / (long double)s.step)), 2);
                return s;
            }
        }
    }
}

QString compact(quint64 n)
{
    if (n < 10000)
        return QString::number(n);
    if (n < 1000000) {
        const QString digits = QString::number(n);
        return digits.left(digits.size() - 3) + u'.' + digits.right(3);
    }
    struct Unit
    {
        quint64 size;
        const char16_t *one;
        const char16_t *many;
    };
    static constexpr Unit units[] = {
        {1000000ull, u"millón", u"millones"},
        {1000000000ull, u"mil millones", u"mil millones"},
        {1000000000000ull, u"billón", u"billones"},
        {1000000000000000ull, u"mil billones", u"mil billones"},
        {1000000000000000000ull, u"trillón", u"trillones"},
    };
    size_t u = 0;
    while (u + 1 < std::size(units) && n >= units[u + 1].size)
        ++u;
    // Tenths of the unit, rounded half up without adding to n (near 2^64).
    const quint64 tenth = units[u].size / 10;
    quint64 tenths = n / tenth + (n % tenth >= tenth / 2 ? 1 : 0);
    if (tenths >= 10000 && u + 1 < std::size(units)) { // 999.95 millones: 1 mil millones
        ++u;
        tenths = n / (units[u].size / 10) + (n % (units[u].size / 10) >= units[u].size / 20 ? 1 : 0);
    }
    QString number = QString::number(tenths / 10);
    if (tenths % 10)
        number += u',' + QString::number(tenths % 10);
    if (tenths == 10 && units[u].one == units[u].many)
        return QString::fromUtf16(units[u].one); // "mil millones", not "1 mil millones"
    return number + u' ' + QString::fromUtf16(tenths == 10 ? units[u].one : units[u].many);
}

} // namespace ChartAxis

StatisticsScreen::StatisticsScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::Statistics, QStringLiteral("Estadística"), true, ScaleRule::None})
{
    // Read before any of the page exists, so the chart shows them from its first frame.
    const qint64 played = Counters::shown(store().get(StoreKeys::gamesPlayed));
    const qint64 won = Counters::shown(store().get(StoreKeys::gamesWon));
    const qint64 lost = Counters::shown(store().get(StoreKeys::gamesLost));
    m_items = {{QStringLiteral("Total partidas"), played},
               {QStringLiteral("Partidas ganó"), won},
               {QStringLiteral("Partidas perdido"), lost}};

    const ChartAxis::Scale scale = ChartAxis::scale(std::max({played, won, lost}));
    m_axisMax = double(scale.top());
    m_axisTickCount = scale.intervals + 1;
    for (int i = 0; i <= scale.intervals; ++i)
        m_axisLabels.append(ChartAxis::compact(scale.step * quint64(i)));
    for (const qint64 count : {played, won, lost}) {
        m_valueLabels.append(ChartAxis::compact(quint64(count)));
        m_columnHeights.append(qreal((long double)count / (long double)scale.top()));
    }
    // Each category played: the built-in ones in their order, then the
    // player's own (one named like a built-in key shares its figures).
    const auto title = [](const QString &category) {
        const BuiltInCategory *builtIn = Categories::byKey(category);
        return builtIn ? builtIn->title.toString() : category;
    };
    QStringList shown;
    for (const BuiltInCategory &c : Categories::builtIn())
        shown.append(c.key.toString());
    for (const QString &name : Categories::ownNames(store()))
        if (!shown.contains(name))
            shown.append(name);
    for (const QString &category : shown) {
        const CategoryStatistics::Figures f = CategoryStatistics::of(store(), category);
        if (f.played <= 0)
            continue;
        const auto counted = [](qint64 n, const char *one, const char *many) {
            return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
        };
        m_categories.append({title(category), QStringList{counted(f.played, "jugada", "jugadas"),
                                                          counted(f.won, "ganada", "ganadas"),
                                                          QStringLiteral("%1 %").arg(f.winRate()),
                                                          QStringLiteral("récord %1").arg(f.record)}
                                                  .join(QStringLiteral(" · "))});
    }
    for (const CategoryStatistics::LostWord &w : CategoryStatistics::lostWords(store(), lostWordsShown))
        m_lostWords.append({w.word, title(w.category)});
}

QString StatisticsScreen::summary() const
{
    QStringList parts;
    for (const StatisticsColumn &column : m_items)
        parts.append(column.name + QStringLiteral(": ") + QString::number(column.count));
    return parts.join(QStringLiteral(", "));
}

QString StatisticsScreen::categoriesSummary() const
{
    if (m_categories.isEmpty())
        return QStringLiteral("Por categoría: aún no hay partidas");
    QStringList parts;
    for (const StatisticsLine &line : m_categories)
        parts.append(line.title + QStringLiteral(": ") + QString(line.detail).replace(QStringLiteral(" · "), QStringLiteral(", ")));
    return QStringLiteral("Por categoría. ") + parts.join(QStringLiteral(". ")) + u'.';
}

QString StatisticsScreen::lostWordsSummary() const
{
    if (m_lostWords.isEmpty())
        return QStringLiteral("Palabras que se te resistieron: ninguna por ahora");
    QStringList parts;
    for (const StatisticsLine &line : m_lostWords)
        parts.append(line.title + QStringLiteral(", ") + line.detail);
    return QStringLiteral("Palabras que se te resistieron. ") + parts.join(QStringLiteral(". ")) + u'.';
}

void StatisticsScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
