// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class PersistentStore;

// The one rule for the names of the player's own categories (and the form in
// which typed words are compared): what a new name becomes, when it is
// refused, and which names can never own a word list because they would
// stand for one of the game's own store keys.
namespace CategoryNames {

// No blanks around it and one space between its words, so that names that
// look alike are alike: " Mis  Cosas " becomes "Mis Cosas".
QString normalised(QStringView text);

// Whether text, normalised and in lower case, equals one of words normalised
// and in lower case.
bool presentIn(QStringView text, const QStringList &words);

enum class Verdict {
    Accepted, // normalised(name) may become a new category
    Blank,    // nothing but blanks: no name at all
    Taken,    // "Ya existe": an own category, a title in the lists, or a key that holds something
    GameKey,  // stands for one of the game's own store keys, or starts like one
};

// Whether a new own category may be called name, beside ownNames.
Verdict check(QStringView name, const QStringList &ownNames);
// The same, beside the own categories the store holds; a name whose key
// already holds something is taken too, so that nothing stored is overwritten.
Verdict check(QStringView name, const PersistentStore &store);

// Whether key is one of the game's own store keys: a fixed key, or in the
// space of the composed ones (a word list, record or used-word list).
bool isGameKey(QStringView key);

// The store key of an own category's word list: its name, or empty for a
// name that is one of the game's own keys (such a category, which can only
// come from elsewhere, reads as having no list, so that nothing of the game's
// own keys changes by playing or editing it).
QString wordListKey(QStringView name);

} // namespace CategoryNames
