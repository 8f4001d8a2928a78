// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordImport.h"

#include "BoardScreen.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "ResultScreen.h"
#include "ScreenStack.h"
#include "Sharing.h"

#include <QFileInfo>

WordImport::WordImport(AppContext &context, QObject *parent) : QObject(parent), m_context(context)
{
    connect(&m_context.store, &PersistentStore::saveFinished, this, &WordImport::answered);
    // Leaving the game lets a list that waited in.
    connect(&m_context.stack, &ScreenStack::depthChanged, this, [this] {
        emit waitingChanged();
        takeNext();
    });
}

QString WordImport::waitingNotice() const
{
    if (m_waiting.empty() || m_waitingNoticeRead || !inGame())
        return {};
    return QStringLiteral("Lista recibida: se abrirá al terminar la partida");
}

bool WordImport::inGame() const
{
    const Screen *top = m_context.stack.top();
    return qobject_cast<const BoardScreen *>(top) || qobject_cast<const ResultScreen *>(top);
}

void WordImport::importUrl(const QUrl &file)
{
    importReading(WordListFile::read(PickedFile::read(file, WordListFile::maxBytes), PickedFile::baseName(file)));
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
    importReading(WordListFile::readFile(QFileInfo(path).absoluteFilePath()));
}

void WordImport::importReading(const WordListFile::Reading &reading)
{
    // Read at once (the file may be gone later), taken in when its turn comes.
    m_waiting.push_back(reading);
    if (inGame()) {
        m_waitingNoticeRead = false;
        emit waitingChanged();
    }
    takeNext();
}

void WordImport::paste()
{
    importReading(WordListFile::readPasted(m_context.sharing.clipboardText()));
}

void WordImport::dismissFailure()
{
    if (m_failure.isEmpty())
        return;
    m_failure.clear();
    emit failureChanged();
}

void WordImport::dismissWaiting()
{
    if (m_waitingNoticeRead)
        return;
    m_waitingNoticeRead = true;
    emit waitingChanged();
}

void WordImport::fail(const QString &message)
{
    m_failure = message;
    emit failureChanged();
}

void WordImport::takeNext()
{
    // One at a time, and never into a game: a game left for a list would be
    // counted as neither won nor lost.
    if (m_saving || m_waiting.empty() || inGame())
        return;
    const WordListFile::Reading reading = std::move(m_waiting.front());
    m_waiting.pop_front();
    emit waitingChanged();
    const WordListFile::Outcome outcome = WordListFile::add(m_context.store, reading);
    if (!outcome.imported) {
        fail(outcome.message);
        takeNext();
        return;
    }
    m_saving = outcome; // told once the writer answers for its save
}

void WordImport::answered(const SaveResult &result)
{
    if (!m_saving || !result.answers(m_saving->ticket))
        return;
    const WordListFile::Outcome outcome = std::move(*m_saving);
    m_saving.reset();
    PersistentStore &store = m_context.store;
    if (!result.saved()) {
        WordListFile::takeBack(store, outcome);
        fail(WordListFile::unsavedMessage(outcome, result.fault));
        takeNext();
        return;
    }
    dismissFailure();
    // The new category becomes the one being edited, as a choice in the
    // editor's list makes it, and its words show over a fresh editor list,
    // wherever the player was; the back button leads to that list.
    EditSelection(store).choose(outcome.name);
    m_context.stack.replace(ScreenId::CategoryEditor);
    m_context.stack.open(ScreenId::WordList, outcome.message);
    takeNext();
}
