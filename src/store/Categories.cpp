// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"

#include "CategoryNames.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QFile>

namespace {

constexpr BuiltInCategory table[] = {
    {u"Laender", u"Países", u"Los países del mundo", u"laender", 164},
    {u"Tiere", u"Animales", u"Todo sobre los animales", u"tiere", 50},
    {u"Promis", u"Celebridad", u"Apellido de las celebridades", u"business", 95},
    {u"Marken", u"Marcas", u"Nombres de marcas famosas", u"gegenstaende", 114},
    {u"Nahrung", u"Alimento", u"Comer y beber", u"nahrung", 53},
    {u"Staedte", u"Ciudades", u"Ciudades famosas", u"staedte", 118},
    {u"Chemie", u"Química", u"Elementos químicos", u"chemie", 86},
    {u"Sportler", u"Atletas", u"Deportistas famosos", u"sportler", 44},
    {u"Comics", u"Historietas", u"Personajes de dibujos animados", u"comics", 40},
    {u"Musiker", u"Músicos", u"Músicos famosos", u"musiker", 83},
};

} // namespace

QString BuiltInCategory::wordListKey() const
{
    return StoreKeys::wordList(key);
}

namespace Categories {

std::span<const BuiltInCategory> builtIn()
{
    return table;
}

const BuiltInCategory *byKey(QStringView key)
{
    for (const BuiltInCategory &c : table)
        if (c.key == key)
            return &c;
    return nullptr;
}

QStringList seededWords(QStringView key)
{
    QFile file(QStringLiteral(":/words/").append(key).append(QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

QString iconFile(QStringView icon)
{
    return QStringLiteral("icons/").append(icon).append(QStringLiteral(".svg"));
}

StoredList wordList(const PersistentStore &store, QStringView key)
{
    return key.isEmpty() ? StoredList() : store.get(key).list();
}

QStringList ownNames(const PersistentStore &store)
{
    const StoredList names = store.get(StoreKeys::ownCategoryNames).list();
    return names ? *names : QStringList();
}

QString titleOfList(QStringView key)
{
    for (const BuiltInCategory &c : table)
        if (c.wordListKey() == key)
            return c.title.toString();
    return key.toString();
}

void removeOwn(PersistentStore &store, const QString &name)
{
    if (const StoredList names = store.get(StoreKeys::ownCategoryNames).list())
        names->removeAll(name);
    const QString listKey = CategoryNames::wordListKey(name);
    if (listKey.isEmpty())
        return; // a name that stands for a key of the game's owns nothing of its own
    store.remove(listKey);
    // A name spelt like a built-in category's key shares that category's
    // record and used words, which stay.
    if (!byKey(name)) {
        store.remove(StoreKeys::record(name));
        store.remove(StoreKeys::usedWords(name));
    }
    EditSelection(store).forget(listKey);
}

bool restoreSeeded(PersistentStore &store, QStringView listKey)
{
    for (const BuiltInCategory &c : builtIn()) {
        if (c.wordListKey() != listKey)
            continue;
        if (const StoredList words = store.get(listKey).list()) {
            *words = seededWords(c.key);
        } else {
            store.set(listKey, makeList(seededWords(c.key)));
            EditSelection(store).follow(listKey);
        }
        return true;
    }
    return false;
}

} // namespace Categories
