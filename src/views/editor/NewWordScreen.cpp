// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewWordScreen.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreRoom.h"
#include "WordBoardGeometry.h"

NewWordScreen::NewWordScreen(AppContext &context, QVariant value)
    : EditorInputScreen(context, std::move(value), {ScreenId::NewWord, QStringLiteral("Agregar palabra"), true, ScaleRule::InputWidth},
                        LetterFilter::Blank::Refused, WordBoardGeometry::maxWordLength),
      m_key(EditSelection(store()).key()),
      m_compared(Categories::wordList(store(), m_key)),
      m_selection(EditSelection(store()).words())
{
}

void NewWordScreen::submit(const QString &word)
{
    // A key without a list has nothing to add to.
    if (!m_compared || !m_selection)
        return;
    if (CategoryNames::presentIn(word, *m_compared)) {
        refuse();
        return;
    }
    if (StoreRoom::forWords(store(), m_key, *m_selection + QStringList{word}) != StoreRoom::Verdict::Fits) {
        refuse(StoreRoom::wordRefusal());
        return;
    }
    // Appending to the shared list keeps every earlier change made through
    // either key; setting it again under the key makes that explicit.
    m_selection->append(word);
    store().set(m_key, m_selection);
    store().save();
    stack().open(ScreenId::WordList, valueWithNotice(QStringLiteral("Palabra añadida: %1").arg(word)));
}

void NewWordScreen::actionBarBack()
{
    stack().replace(ScreenId::WordList);
}
