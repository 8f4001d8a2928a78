#include "CategoryChooserScreen.h"

#include "Categories.h"
#include "CategoryRow.h"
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
        m_rows.push_back({Categories::iconUrl(c.icon), c.title.toString(), c.description.toString(), c.key.toString()});
    for (const QString &name : Categories::ownNames(store()))
        m_rows.push_back({Categories::iconUrl(Categories::ownIcon), name, QStringLiteral("Categoría separada:") + name, {}});
    emit rowsChanged();

    RatingService &rating = context().rating;
    if (rating.isSupported() && rating.conditionsMet())
        rating.showDialog();
}

QVariantList CategoryChooserScreen::rows() const
{
    QVariantList list;
    for (const Row &r : m_rows)
        list.append(categoryRow(r.picture, r.highscoreName, r.highscoreNameDesc));
    return list;
}

void CategoryChooserScreen::selectRow(int index)
{
    if (index < 0 || size_t(index) >= m_rows.size())
        return;
    const Row &row = m_rows[size_t(index)];

    RatingService &rating = context().rating;
    if (rating.isSupported())
        rating.significantEvent();

    // Routed by the kind of row, not by its title alone: a user category
    // may carry the title of a built-in one, and each row opens its own.
    if (!row.builtInKey.isEmpty()) {
        stack().open(ScreenId::Game, row.builtInKey);
        return;
    }
    if (Categories::ownNames(store()).contains(row.highscoreName))
        stack().open(ScreenId::OwnCategory, row.highscoreName);
}

void CategoryChooserScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
