// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "StoreValue.h"

#include <span>

// One of the ten categories that come with the game.
struct BuiltInCategory
{
    QStringView key;         // internal key, joined to the store prefixes
    QStringView title;       // what the player sees
    QStringView description; // second line of the category rows
    QStringView icon;        // picture name under images/icons
    int seededCount;         // words of its built-in list

    QString wordListKey() const;
};

class PersistentStore;

namespace Categories {

// In the order in which the category lists show them.
std::span<const BuiltInCategory> builtIn();

const BuiltInCategory *byKey(QStringView key);

// The picture of user categories.
inline constexpr QStringView ownIcon = u"eigene";

// The built-in words of a category, in their order, as shipped with the game.
QStringList seededWords(QStringView key);

// The drawing of a category's picture, under the game's images ("icons/tiere.svg").
QString iconFile(QStringView icon);

// The word list under key; none for an empty key, which an own category has
// when its name is one of the game's own keys (CategoryNames::wordListKey).
StoredList wordList(const PersistentStore &store, QStringView key);

// The names of the player's own categories, in their order; none when the
// store holds no list under that key.
QStringList ownNames(const PersistentStore &store);

// The title the player knows the word list under key by: a built-in
// category's title, or the name of one of the player's own.
QString titleOfList(QStringView key);

// Deletes the player's own category name, as the player asked: its name
// from their categories, its word list, record and used words, and the edit
// selection when it names that list; nothing else, and none of the game's
// own keys. Not saved here.
void removeOwn(PersistentStore &store, const QString &name);

// Puts the built-in words of the category whose list lies under listKey back
// in that list, in place, so that whoever holds the list sees them. False
// when listKey is no built-in category's. Not saved here.
bool restoreSeeded(PersistentStore &store, QStringView listKey);

// The title of the last row of the editor's list, which makes a new category.
inline constexpr QStringView newCategoryTitle = u"Categoría separada";

// The longest name of a category of the player's own.
inline constexpr int maxNameLength = 30;

} // namespace Categories
