// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryNames.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

namespace CategoryNames {

namespace {

QString compared(QStringView text)
{
    return normalised(text).toLower();
}

} // namespace

QString normalised(QStringView text)
{
    return text.toString().simplified();
}

bool presentIn(QStringView text, const QStringList &words)
{
    const QString lowered = compared(text);
    for (const QString &word : words)
        if (compared(word) == lowered)
            return true;
    return false;
}

Verdict check(QStringView name, const QStringList &ownNames)
{
    const QString candidate = normalised(name);
    if (candidate.isEmpty())
        return Verdict::Blank;
    if (presentIn(candidate, ownNames))
        return Verdict::Taken;

    // The name becomes a store key and a title in the category lists: it
    // must not stand for one of the game's own keys, nor read like another row.
    QStringList reserved{Categories::newCategoryTitle.toString()}; // the editor list's last row
    for (const BuiltInCategory &c : Categories::builtIn())
        reserved.append(c.title.toString());
    if (presentIn(candidate, reserved))
        return Verdict::Taken;
    QStringList fixed;
    for (QStringView key : StoreKeys::fixedKeys)
        fixed.append(key.toString());
    if (presentIn(candidate, fixed))
        return Verdict::GameKey;
    const QString lowered = candidate.toLower();
    for (QStringView prefix : StoreKeys::prefixes)
        if (lowered.startsWith(prefix.toString().toLower()))
            return Verdict::GameKey;
    return Verdict::Accepted;
}

Verdict check(QStringView name, const PersistentStore &store)
{
    const Verdict verdict = check(name, Categories::ownNames(store));
    if (verdict == Verdict::Accepted && store.has(normalised(name)))
        return Verdict::Taken;
    return verdict;
}

bool isGameKey(QStringView key)
{
    for (QStringView fixed : StoreKeys::fixedKeys)
        if (key == fixed)
            return true;
    for (QStringView prefix : StoreKeys::prefixes)
        if (key.startsWith(prefix))
            return true;
    return false;
}

QString wordListKey(QStringView name)
{
    return name.isEmpty() || isGameKey(name) ? QString() : name.toString();
}

} // namespace CategoryNames
