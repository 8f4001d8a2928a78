// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListScreen.h"

#include "Categories.h"
#include "EditSelection.h"
#include "PersistentStore.h"
#include "RatingService.h"
#include "RemovedWord.h"
#include "ScreenStack.h"
#include "Sharing.h"
#include "StoreRoom.h"
#include "WordListFile.h"

#include <QDir>

WordListScreen::WordListScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::WordList, QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
    connect(&m_saver, &FileChooser::chosen, this, &WordListScreen::saveTo);
    if (this->value().typeId() == QMetaType::QString) {
        m_notice = this->value().toString();
        m_playable = true;
    } else if (const auto removed = RemovedWord::from(this->value())) {
        m_removed = removed->word;
        m_removedAt = removed->at;
        m_notice = QStringLiteral("«%1» borrada").arg(m_removed);
        m_undo = context.scheduler.singleShot(undoTime, [this] { endUndo(); });
    } else {
        m_notice = noticeIn(this->value()); // a word just added or changed
    }
    if (!m_notice.isEmpty())
        announce(m_notice);
}

void WordListScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    m_rows.append({QStringLiteral("Añadir nueva palabra"), -1, QStringLiteral("Añada fácilmente sus propias palabras!")});
    const QString key = EditSelection(store()).key();
    m_key = key;
    m_title = Categories::titleOfList(key);
    emit spokenTitleChanged();
    if (const StoredList words = Categories::wordList(store(), key)) {
        m_words = *words;
        for (qsizetype i = 0; i < words->size(); ++i)
            m_rows.append({words->at(i), int(i), {}});
    } else {
        // A key without a list still shows a word to start from.
        m_words.clear();
        m_rows.append({QStringLiteral("Ejemplo"), 0, {}});
    }
    emit rowsChanged();
}

void WordListScreen::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    if (index == 0)
        stack().open(ScreenId::NewWord);
    else
        stack().open(ScreenId::WordChange, QVariant::fromValue(m_rows.at(index)));
}

QString WordListScreen::fileName() const
{
    return WordListFile::fileName(m_title);
}

QByteArray WordListScreen::exported() const
{
    return WordListFile::exported(m_title, m_words);
}

void WordListScreen::share()
{
    Sharing &sharing = context().sharing;
    sharing.share(m_title, fileName(), exported());
    setNotice(sharing.sharedNotice());
    if (sharing.offersSaving())
        m_saver.show(PickedFile::startFolder(), fileName());
}

void WordListScreen::saveTo(const QUrl &file)
{
    const QString where = file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : file.fileName();
    QString why;
    if (PickedFile::write(file, exported(), &why))
        setNotice(QStringLiteral("Lista guardada en %1").arg(where));
    else
        setNotice(QStringLiteral("No se pudo guardar en %1: %2").arg(where, why));
}

void WordListScreen::play()
{
    const QString name = EditSelection(store()).key();
    if (!m_playable || !Categories::ownNames(store()).contains(name))
        return;
    RatingService &rating = context().rating;
    if (rating.isSupported())
        rating.significantEvent();
    // The game stands over a chooser, so that leaving it leads there as
    // from any game.
    stack().replace(ScreenId::CategoryChooser);
    stack().open(ScreenId::OwnCategory, name);
}

bool WordListScreen::deletable() const
{
    return !m_key.isEmpty() && Categories::ownNames(store()).contains(m_key);
}

const BuiltInCategory *WordListScreen::builtIn() const
{
    for (const BuiltInCategory &c : Categories::builtIn())
        if (c.wordListKey() == m_key)
            return &c;
    return nullptr;
}

bool WordListScreen::restorable() const
{
    return builtIn() != nullptr;
}

QString WordListScreen::question() const
{
    switch (m_question) {
    case Question::None:
        break;
    case Question::Delete:
        if (m_words.isEmpty())
            return QStringLiteral("¿Borrar «%1»?").arg(m_title);
        if (m_words.size() == 1)
            return QStringLiteral("¿Borrar «%1» y su palabra?").arg(m_title);
        return QStringLiteral("¿Borrar «%1» y sus %2 palabras?").arg(m_title).arg(m_words.size());
    case Question::Restore:
        return QStringLiteral("¿Volver a las %1 palabras con que viene «%2»? Las palabras añadidas o cambiadas se pierden.")
            .arg(builtIn()->seededCount)
            .arg(m_title);
    }
    return {};
}

QString WordListScreen::questionTitle() const
{
    return m_question == Question::Restore ? QStringLiteral("Restaurar palabras") : QStringLiteral("Borrar categoría");
}

QString WordListScreen::confirmLabel() const
{
    return m_question == Question::Restore ? QStringLiteral("Restaurar") : QStringLiteral("Borrar");
}

void WordListScreen::askToDelete()
{
    if (deletable())
        setQuestion(Question::Delete);
}

void WordListScreen::askToRestore()
{
    if (restorable())
        setQuestion(Question::Restore);
}

void WordListScreen::answer(bool yes)
{
    const Question asked = m_question;
    setQuestion(Question::None);
    if (!yes)
        return;
    if (asked == Question::Delete && deletable()) {
        Categories::removeOwn(store(), m_key);
        store().save();
        stack().replace(ScreenId::CategoryEditor);
    } else if (asked == Question::Restore && !roomToRestore()) {
        setNotice(StoreRoom::wordRefusal());
    } else if (asked == Question::Restore && Categories::restoreSeeded(store(), m_key)) {
        store().save();
        endUndo();
        initialize();
        setNotice(QStringLiteral("Palabras restauradas"));
    }
}

bool WordListScreen::roomToRestore() const
{
    for (const BuiltInCategory &c : Categories::builtIn())
        if (c.wordListKey() == m_key)
            return StoreRoom::forWords(store(), m_key, Categories::seededWords(c.key)) == StoreRoom::Verdict::Fits;
    return true;
}

void WordListScreen::undo()
{
    if (!m_undo)
        return;
    endUndo();
    const StoredList words = Categories::wordList(store(), m_key);
    if (!words)
        return;
    words->insert(std::min<qsizetype>(m_removedAt, words->size()), m_removed);
    store().save();
    initialize();
    setNotice(QStringLiteral("«%1» recuperada").arg(m_removed));
}

void WordListScreen::endUndo()
{
    if (!m_undo)
        return;
    m_undo.reset();
    emit undoableChanged();
}

void WordListScreen::setQuestion(Question question)
{
    if (question == m_question)
        return;
    m_question = question;
    emit questionChanged();
}

void WordListScreen::setNotice(const QString &notice)
{
    if (notice != m_notice) {
        m_notice = notice;
        emit noticeChanged();
    }
    // Said again when it says the same again: the player did it again.
    if (!notice.isEmpty())
        announce(notice);
}

QString WordListScreen::spokenTitle() const
{
    return m_title.isEmpty() ? Screen::spokenTitle() : QStringLiteral("Palabras de ") + m_title;
}

void WordListScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
