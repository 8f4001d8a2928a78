// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnCategoryScreen.h"

#include "Categories.h"
#include "CategoryNames.h"

namespace {

QString wordListKeyOf(const QString &name)
{
    // Empty, so no list, for a name that would stand for one of the game's keys.
    return CategoryNames::wordListKey(name);
}

QString titleOf(const QString &name)
{
    // A name equal to the key of one of the first six built-in categories
    // shows that category's title; any other name shows itself.
    for (const BuiltInCategory &c : Categories::builtIn().first(6))
        if (c.key == name)
            return c.title.toString();
    return name;
}

} // namespace

OwnCategoryScreen::OwnCategoryScreen(AppContext &context, QVariant value)
    : SinglePlayerScreen(context, std::move(value), {ScreenId::OwnCategory, QStringLiteral("Auto"), false, ScaleRule::GameHeight},
                         {wordListKeyOf, titleOf, 1})
{
}
