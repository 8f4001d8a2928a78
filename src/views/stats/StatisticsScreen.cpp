#include "StatisticsScreen.h"

#include "Counters.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <algorithm>
#include <cmath>

namespace {

// A step of 1, 2 or 5 times a power of ten that gives fewer than five
// intervals up to the top, so every tick lands on a whole number.
double axisStep(double top)
{
    for (double power = 1;; power *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (top / (factor * power) < 5)
                return factor * power;
        }
    }
}

} // namespace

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

    // The tallest column reaches at most 77 % of the axis: its value
    // label then stands on the board above it, never on the column itself.
    const double tallest = double(std::max({played, won, lost}));
    const double top = tallest * 1.3;
    const double step = axisStep(top);
    const double steps = tallest == 0 ? 5.0 : std::max(std::ceil(top / step), 2.0);
    m_axisMax = steps * step;
    m_axisTickCount = int(steps) + 1;
}

QString StatisticsScreen::summary() const
{
    QStringList parts;
    for (const StatisticsColumn &column : m_items)
        parts.append(column.name + QStringLiteral(": ") + QString::number(column.count));
    return parts.join(QStringLiteral(", "));
}

void StatisticsScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
