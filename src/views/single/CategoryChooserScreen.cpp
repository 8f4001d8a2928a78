// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryChooserScreen.h"

#include "Categories.h"
#include "Drawings.h"
#include "RatingService.h"
#include "ScreenStack.h"

CategoryChooserScreen::CategoryChooserScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::CategoryChooser, QStringLiteral("Seleccione una categoría"), true, ScaleRule::ListWidth})
{
}

void CategoryChooserScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    for (const BuiltInCategory &c : Categories::builtIn())
        m_rows.append({Drawings::url(Categories::iconFile(c.icon)), c.title.toString(), c.description.toString(),
                       CategoryRow::Kind::BuiltIn, c.key.toString()});
    for (const QString &name : Categories::ownNames(store()))
        m_rows.append({Drawings::url(Categories::iconFile(Categories::ownIcon)), name, QStringLiteral("Categoría separada:") + name,
                       CategoryRow::Kind::Own, name});
    emit rowsChanged();

    RatingService &rating = context().rating;
    if (rating.isSupported() && rating.conditionsMet())
        rating.showDialog();
}

std::vector<Drawings::Picture> CategoryChooserScreen::pictures(const ScreenMetrics &metrics, qreal devicePixelRatio)
{
    // The rows' pictures at the rows' unit, the back button's at the bar's.
    const auto square = [&](qreal points, qreal unit) {
        const qreal side = points * unit;
        return Drawings::askedSize(QSizeF(side, side), devicePixelRatio);
    };
    const qreal row = metrics.rowUnit();
    std::vector<Drawings::Picture> list;
    for (const BuiltInCategory &c : Categories::builtIn())
        list.push_back({Categories::iconFile(c.icon), square(RowPictures::iconPoints, row)});
    list.push_back({Categories::iconFile(Categories::ownIcon), square(RowPictures::iconPoints, row)});
    list.push_back({QLatin1String(RowPictures::arrowFile), square(RowPictures::arrowPoints, row)});
    list.push_back({QLatin1String(backIconFile), square(backIconPoints, metrics.unit())});
    return list;
}

void CategoryChooserScreen::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    const CategoryRow &row = m_rows.at(index);

    RatingService &rating = context().rating;
    if (rating.isSupported())
        rating.significantEvent();

    // Routed by the kind of row, not by its title alone: a user category
    // may carry the title of a built-in one, and each row opens its own.
    if (row.kind == CategoryRow::Kind::BuiltIn) {
        stack().open(ScreenId::Game, row.key);
        return;
    }
    if (Categories::ownNames(store()).contains(row.key))
        stack().open(ScreenId::OwnCategory, row.key);
}

void CategoryChooserScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
