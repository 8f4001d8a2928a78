#include "CategoryNames.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

namespace CategoryNames {

namespace {

// The last row of the editor list, which every own name must differ from.
constexpr QStringView lastRowTitle = u"Categoría separada";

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
    QStringList reserved{lastRowTitle.toString()};
    for (const BuiltInCategory &c : Categories::builtIn())
        reserved.append(c.title.toString());
    for (QStringView key : StoreKeys::fixedKeys)
        reserved.append(key.toString());
    if (presentIn(candidate, reserved))
        return Verdict::Taken;
    const QString lowered = candidate.toLower();
    for (QStringView prefix : StoreKeys::prefixes)
        if (lowered.startsWith(prefix.toString().toLower()))
            return Verdict::Taken;
    return Verdict::Accepted;
}

Verdict check(QStringView name, const PersistentStore &store)
{
    return check(name, Categories::ownNames(store));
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
