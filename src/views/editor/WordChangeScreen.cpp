// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordChangeScreen.h"

#include "Categories.h"
#include "CategoryNames.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "RemovedWord.h"
#include "ScreenStack.h"
#include "StoreRoom.h"
#include "WordBoardGeometry.h"
#include "WordRow.h"

WordChangeScreen::WordChangeScreen(AppContext &context, QVariant value)
    : EditorInputScreen(context, std::move(value), {ScreenId::WordChange, QStringLiteral("Editar palabra"), true, ScaleRule::InputWidth},
                        LetterFilter::Blank::Refused, WordBoardGeometry::maxWordLength),
      m_key(EditSelection(store()).key()),
      m_compared(Categories::wordList(store(), m_key))
{
}

void WordChangeScreen::created()
{
    m_old = value().value<WordRow>().text;
    setInitialText(m_old);
}

void WordChangeScreen::submit(const QString &word)
{
    // A key without a list has nothing to change.
    if (!m_compared)
        return;
    // The old word is still in the list, so an unchanged word, or one
    // changed in case alone, is refused here too.
    if (CategoryNames::presentIn(word, *m_compared)) {
        refuse();
        return;
    }
    const StoredList words = Categories::wordList(store(), m_key);
    // Of two equal words the earlier one changes, whichever row was chosen.
    const qsizetype at = words ? words->indexOf(m_old) : -1;
    if (at < 0)
        return; // nothing to change: do not report a change that did not happen
    QStringList changed = *words;
    changed[at] = word;
    if (StoreRoom::forWords(store(), m_key, changed) != StoreRoom::Verdict::Fits) {
        refuse(StoreRoom::wordRefusal());
        return;
    }
    (*words)[at] = word;
    store().set(m_key, words);
    store().save();
    stack().open(ScreenId::WordList, valueWithNotice(QStringLiteral("Palabra cambiada: %1").arg(word)));
}

QString WordChangeScreen::spokenTitle() const
{
    return QStringLiteral("Editar palabra: ") + value().value<WordRow>().text;
}

void WordChangeScreen::removeWord()
{
    const StoredList words = Categories::wordList(store(), m_key);
    // The earlier of two equal words, as a change would take.
    const qsizetype at = words ? words->indexOf(m_old) : -1;
    if (at < 0)
        return;
    words->removeAt(at);
    store().save();
    stack().open(ScreenId::WordList, RemovedWord{m_old, int(at)}.value());
}

void WordChangeScreen::actionBarBack()
{
    stack().replace(ScreenId::WordList);
}
