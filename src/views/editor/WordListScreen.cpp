// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListScreen.h"

#include "Categories.h"
#include "PersistentStore.h"
#include "RatingService.h"
#include "ScreenStack.h"
#include "Sharing.h"
#include "StoreKeys.h"
#include "WordListFile.h"

#include <QDir>
#include <QStandardPaths>
#include <QVariantMap>
QVariantMap WordRow::handedOn() const
{
    return {{QStringLiteral("deutsch"), text}, {QStringLiteral("index"), index}};
}

WordListScreen::WordListScreen(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {ScreenId::WordList, QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
    if (this->value().typeId() == QMetaType::QString) {
        m_notice = this->value().toString();
        m_playable = true;
    }
}

void WordListScreen::initialize()
{
    Screen::initialize();

    m_rows.clear();
    m_rows.append({QStringLiteral("Añadir nueva palabra"), -1, QStringLiteral("Añada fácilmente sus propias palabras!")});
    const QString key = store().get(StoreKeys::editSelectionName).text();
    m_title = Categories::titleOfList(key);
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
        stack().open(ScreenId::WordChange, m_rows.at(index).handedOn());
}

QUrl WordListScreen::saveFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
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
        emit saveOffered();
}

void WordListScreen::saveTo(const QUrl &file)
{
    QString error;
    if (PickedFile::write(file, exported(), &error))
        setNotice(QStringLiteral("Lista guardada en %1").arg(file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : file.fileName()));
    else
        setNotice(QStringLiteral("No se pudo guardar la lista en %1").arg(file.fileName()));
}

void WordListScreen::play()
{
    const QString name = store().get(StoreKeys::editSelectionName).text();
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

void WordListScreen::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void WordListScreen::actionBarBack()
{
    stack().replace(ScreenId::CategoryEditor);
}
