// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameScreen.h"

#include "Categories.h"
#include "StoreKeys.h"

namespace {

QString wordListKeyOf(const QString &key)
{
    return StoreKeys::wordList(key);
}

QString titleOf(const QString &key)
{
    const BuiltInCategory *category = Categories::byKey(key);
    return category ? category->title.toString() : QStringLiteral(" ");
}

} // namespace

GameScreen::GameScreen(AppContext &context, QVariant value)
    : SinglePlayerScreen(context, std::move(value), {ScreenId::Game, QStringLiteral("GameView"), false, ScaleRule::GameHeight},
                         {wordListKeyOf, titleOf, 3})
{
}
