// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class PersistentStore;

// Whether a change the player asks for still has room in the store. A change
// that would take the store beyond its limits (StoreFormat::Limits) is
// refused before it is made, so the store stays as it was and every later
// save can still be written.
namespace StoreRoom {

enum class Verdict {
    Fits,
    TooManyLists, // as many own categories as the store takes
    Full,         // the store would pass its size limits
};

// A new own category called name, holding words.
Verdict forNewCategory(const PersistentStore &store, const QString &name, const QStringList &words);
// The list under key holding words instead of what it holds (a word added
// or changed).
Verdict forWords(const PersistentStore &store, const QString &key, const QStringList &words);

// What the player is told when a new list is refused: "No caben más listas:
// borra alguna para hacer sitio".
QString listRefusal();
// And when a word is.
QString wordRefusal();

} // namespace StoreRoom
