// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditSelection.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

QString EditSelection::key() const
{
    return m_store.get(StoreKeys::editSelectionName).text();
}

StoredList EditSelection::words() const
{
    return m_store.get(StoreKeys::editSelectionList).list();
}

void EditSelection::choose(const QString &key)
{
    // The stored list itself, not a copy: the word screens change it through both keys.
    m_store.set(StoreKeys::editSelectionList, Categories::wordList(m_store, key));
    m_store.set(StoreKeys::editSelectionName, key);
}

void EditSelection::forget(QStringView listKey)
{
    if (!isChosen(listKey))
        return;
    m_store.remove(StoreKeys::editSelectionName);
    m_store.remove(StoreKeys::editSelectionList);
}

void EditSelection::follow(QStringView listKey)
{
    if (isChosen(listKey))
        m_store.set(StoreKeys::editSelectionList, m_store.get(listKey));
}

bool EditSelection::isChosen(QStringView listKey) const
{
    return m_store.get(StoreKeys::editSelectionName).equals(listKey);
}
