// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreRoom.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

namespace StoreRoom {

Verdict forNewCategory(const PersistentStore &store, const QString &name, const QStringList &words)
{
    QStringList names = Categories::ownNames(store);
    if (names.size() >= store.limits().ownCategories)
        return Verdict::TooManyLists;
    names.append(name);
    return store.fitsWith({{StoreKeys::ownCategoryNames.toString(), makeList(names)}, {name, makeList(words)}})
               ? Verdict::Fits
               : Verdict::Full;
}

Verdict forWords(const PersistentStore &store, const QString &key, const QStringList &words)
{
    return store.fitsWith({{key, makeList(words)}}) ? Verdict::Fits : Verdict::Full;
}

QString listRefusal()
{
    return QStringLiteral("No caben más listas: borra alguna para hacer sitio");
}

QString wordRefusal()
{
    return QStringLiteral("No caben más palabras: borra alguna lista para hacer sitio");
}

} // namespace StoreRoom
