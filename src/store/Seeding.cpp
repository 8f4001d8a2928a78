// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seeding.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

void setWords(PersistentStore &store)
{
    if (store.get(StoreKeys::soundOn).isNothing())
        store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);

    // Each list is tested on its own: a present list, even an empty one the
    // player emptied or the game shortened, is never filled up again.
    static constexpr QStringView seedingOrder[] = {
        u"Chemie",
        u"Sportler",
        u"Comics",
        u"Musiker",
        u"Laender",
        u"Tiere",
        u"Promis",
        u"Marken",
        u"Nahrung",
        u"Staedte",
    };
    for (QStringView key : seedingOrder) {
        const QString listKey = StoreKeys::wordList(key);
        if (store.get(listKey).isNothing())
            store.set(listKey, makeList(Categories::seededWords(key)));
    }

    if (store.get(StoreKeys::ownCategoryNames).isNothing())
        store.set(StoreKeys::ownCategoryNames, makeList());
}
