// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewCategoryScreen.h"

#include "CategoryNames.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "StoreRoom.h"

NewCategoryScreen::NewCategoryScreen(AppContext &context, QVariant value)
    : EditorInputScreen(context, std::move(value), {ScreenId::NewCategory, QStringLiteral("Nueva categoría"), true, ScaleRule::InputWidth},
                        LetterFilter::Blank::Allowed, nameLength),
      m_names(store().get(StoreKeys::ownCategoryNames).list())
{
}

void NewCategoryScreen::submit(const QString &name)
{
    // The base hands on the name trimmed, its spaces collapsed, never blank.
    if (CategoryNames::check(name, store()) != CategoryNames::Verdict::Accepted) {
        refuse();
        return;
    }
    const QStringList first{QStringLiteral("Ejemplo")};
    if (StoreRoom::forNewCategory(store(), name, first) != StoreRoom::Verdict::Fits) {
        refuse(StoreRoom::listRefusal());
        return;
    }
    if (!m_names)
        m_names = makeList();
    m_names->append(name);
    store().set(StoreKeys::ownCategoryNames, m_names);
    store().set(name, makeList(first));
    store().save();
    stack().open(ScreenId::CategoryEditor, valueWithNotice(QStringLiteral("Categoría añadida: %1").arg(name)));
}

void NewCategoryScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
