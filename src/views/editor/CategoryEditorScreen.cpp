// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryEditorScreen.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "Drawings.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "Sharing.h"
#include "StoreKeys.h"

CategoryEditorScreen::CategoryEditorScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::CategoryEditor, QStringLiteral("Categorías"), true, ScaleRule::ListWidth})
{
    // A category just added.
    if (const QString notice = noticeIn(this->value()); !notice.isEmpty())
        announce(notice);
}

void CategoryEditorScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    const QUrl ownPicture = Drawings::url(Categories::iconFile(Categories::ownIcon));
    for (const BuiltInCategory &c : Categories::builtIn())
        m_rows.append({Drawings::url(Categories::iconFile(c.icon)), c.title.toString(), c.description.toString(),
                       CategoryRow::Kind::BuiltIn, c.key.toString()});
    for (const QString &name : Categories::ownNames(store()))
        m_rows.append({ownPicture, name, QStringLiteral("Categoría separada: ") + name, CategoryRow::Kind::Own,
                       CategoryNames::wordListKey(name)}); // empty for a name that has no list
    m_rows.append({ownPicture, QStringLiteral("Categoría separada"), QStringLiteral("Añade tu propia categoría"),
                   CategoryRow::Kind::New, QString()});
    emit rowsChanged();
}

QUrl CategoryEditorScreen::pickFolder() const
{
    return QUrl::fromLocalFile(PickedFile::startFolder());
}

void CategoryEditorScreen::importFromFile()
{
    if (context().sharing.picksFilesItself())
        emit systemPickerAsked();
    else
        m_chooser.show(PickedFile::startFolder());
}

void CategoryEditorScreen::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Each row knows its own list, so a player's category named like a
    // built-in one, or like the last row, still opens just itself.
    const CategoryRow &row = m_rows.at(index);
    switch (row.kind) {
    case CategoryRow::Kind::BuiltIn: openForEditing(StoreKeys::wordList(row.key)); break;
    case CategoryRow::Kind::Own: openForEditing(row.key); break;
    case CategoryRow::Kind::New: stack().open(ScreenId::NewCategory); break;
    }
}

void CategoryEditorScreen::openForEditing(const QString &key)
{
    // The stack opens the word list only once this handler has returned.
    EditSelection(store()).choose(key);
    stack().open(ScreenId::WordList);
}

void CategoryEditorScreen::actionBarBack()
{
    stack().replace(ScreenId::Home);
}
