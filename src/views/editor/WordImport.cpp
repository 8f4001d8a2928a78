// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordImport.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "Sharing.h"
#include "StoreKeys.h"
#include "WordListFile.h"

#include <QFileInfo>

WordImport::WordImport(AppContext &context, QObject *parent) : QObject(parent), m_context(context) {}

void WordImport::importUrl(const QUrl &file)
{
    take(WordListFile::read(PickedFile::read(file, WordListFile::maxBytes), PickedFile::baseName(file)));
}

QUrl WordImport::droppable(const QList<QUrl> &files)
{
    for (const QUrl &file : files)
        if (file.isLocalFile())
            return file;
    return {};
}

void WordImport::importPath(const QString &path)
{
    take(WordListFile::readFile(QFileInfo(path).absoluteFilePath()));
}

void WordImport::paste()
{
    take(WordListFile::readPasted(m_context.sharing.clipboardText()));
}

void WordImport::dismissFailure()
{
    if (m_failure.isEmpty())
        return;
    m_failure.clear();
    emit failureChanged();
}

void WordImport::take(const WordListFile::Reading &reading)
{
    const WordListFile::Outcome outcome = WordListFile::add(m_context.store, reading);
    if (!outcome.imported) {
        m_failure = outcome.message;
        emit failureChanged();
        return;
    }
    dismissFailure();
    // The new category becomes the one being edited, as a choice in the
    // editor's list makes it, and its words show over a fresh editor list,
    // wherever the player was; the back button leads to that list.
    PersistentStore &store = m_context.store;
    store.set(StoreKeys::editSelectionList, store.get(outcome.name).list());
    store.set(StoreKeys::editSelectionName, outcome.name);
    m_context.stack.replace(ScreenId::CategoryEditor);
    m_context.stack.open(ScreenId::WordList, outcome.message);
}
