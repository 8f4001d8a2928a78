// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include "StoreValue.h"

class PersistentStore;

// The category the editor's word screens work on. The store keeps it under
// two keys, which stores of earlier builds hold too: the key of its word
// list, and that list itself, the very list stored under its key, so that a
// word added or changed through either is in both. Nothing here saves.
class EditSelection
{
public:
    explicit EditSelection(PersistentStore &store) : m_store(store) {}

    // The key of the chosen word list; empty when none is chosen.
    QString key() const;
    // The chosen list as the store shares it; none when none is chosen.
    StoredList words() const;

    // The word list under key is the one edited from now on.
    void choose(const QString &key);
    // The list under listKey is gone: nothing is chosen if it was.
    void forget(QStringView listKey);
    // The list under listKey was made anew: if it is the chosen one, the
    // selection shares the new list.
    void follow(QStringView listKey);

private:
    bool isChosen(QStringView listKey) const;

    PersistentStore &m_store;
};
