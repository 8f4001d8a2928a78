#include "CategoryEditorScreen.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "CategoryRow.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"

#include <QStandardPaths>

CategoryEditorScreen::CategoryEditorScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::CategoryEditor, QStringLiteral("Categorías"), true, ScaleRule::ListWidth})
{
}

void CategoryEditorScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    for (const BuiltInCategory &c : Categories::builtIn())
        m_rows.push_back({c.icon.toString(), c.title.toString(), c.description.toString(), c.wordListKey()});
    for (const QString &name : Categories::ownNames(store()))
        m_rows.push_back({Categories::ownIcon.toString(), name, QStringLiteral("Categoría separada: ") + name,
                          CategoryNames::wordListKey(name)});
    m_rows.push_back({Categories::ownIcon.toString(), QStringLiteral("Categoría separada"),
                      QStringLiteral("Añade tu propia categoría"), QString(), true});

    m_model.clear();
    for (const Row &row : m_rows)
        m_model.append(categoryRow(Categories::iconUrl(row.icon), row.title, row.description));
    emit rowsChanged();
}

QUrl CategoryEditorScreen::pickFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void CategoryEditorScreen::choose(int index)
{
    if (index < 0 || index >= int(m_rows.size()))
        return;
    // Each row knows its own list, so a player's category named like a
    // built-in one, or like the last row, still opens just itself.
    const Row &row = m_rows.at(size_t(index));
    if (row.makesNew)
        stack().open(ScreenId::NewCategory);
    else
        openForEditing(row.listKey);
}

void CategoryEditorScreen::openForEditing(const QString &key)
{
    // The word screens change the list through both keys, so it must be the
    // stored list itself. Setting the name after the request is safe: the
    // stack opens the word list only once this handler has returned.
    store().set(StoreKeys::editSelectionList, Categories::wordList(store(), key));
    stack().open(ScreenId::WordList);
    store().set(StoreKeys::editSelectionName, key);
}

void CategoryEditorScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
