#include "NewCategoryScreen.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

NewCategoryScreen::NewCategoryScreen(AppContext &context, QVariant value)
    : EditorInputScreen(context, std::move(value), {ScreenId::NewCategory, QStringLiteral("Nueva categoría"), true, ScaleRule::InputWidth},
                        LetterFilter::Blank::Allowed, nameLength),
      m_names(store().get(StoreKeys::ownCategoryNames).list())
{
}

bool NewCategoryScreen::taken(const QString &name) const
{
    if (m_names && presentIn(name, *m_names))
        return true;

    // The name becomes a store key and a title in the category lists: it
    // must not stand for one of the game's own keys, nor read like another row.
    QStringList reserved{QStringLiteral("Categoría separada")};
    for (const BuiltInCategory &c : Categories::builtIn())
        reserved.append(c.title.toString());
    for (QStringView key : StoreKeys::fixedKeys)
        reserved.append(key.toString());
    if (presentIn(name, reserved))
        return true;
    const QString lowered = name.toLower();
    for (QStringView prefix : StoreKeys::prefixes)
        if (lowered.startsWith(prefix.toString().toLower()))
            return true;
    return false;
}

void NewCategoryScreen::submit(const QString &name)
{
    if (taken(name)) {
        refuse();
        return;
    }
    if (!m_names)
        m_names = makeList();
    m_names->append(name);
    store().set(StoreKeys::ownCategoryNames, m_names);
    store().set(name, makeList({QStringLiteral("Ejemplo")}));
    store().save();
    stack().open(ScreenId::CategoryEditor);
}

void NewCategoryScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
