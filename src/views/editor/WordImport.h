// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <deque>
#include <optional>

#include "AppContext.h"
#include "SaveResult.h"
#include "WordListFile.h"

// Brings a word list in, whichever way it came: a file from the editor's
// action, dropped on the window, named on the command line or by a second
// start, or text pasted with "Pegar lista". A list taken in opens as the new
// category's words, with a line saying what came in, once its save has
// reached the disk; a list refused, or one whose save failed, is said once,
// and nothing is kept. A list that arrives during a game waits until the
// player has left the board and its result.
class WordImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // Why the last file was refused, until the player has read it; empty otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged FINAL)
    // That a list came during a game and opens after it; empty otherwise.
    Q_PROPERTY(QString waitingNotice READ waitingNotice NOTIFY waitingChanged FINAL)
public:
    explicit WordImport(AppContext &context, QObject *parent = nullptr);

    QString failure() const { return m_failure; }
    QString waitingNotice() const;

    // A file picked in the file dialog or dropped on the window.
    Q_INVOKABLE void importUrl(const QUrl &file);
    // The first of the dropped files that may be a list: files of this
    // device only. An empty address when there is none.
    Q_INVOKABLE static QUrl droppable(const QList<QUrl> &files);
    // A file named on the command line or handed over by a second start.
    void importPath(const QString &path);
    // "Pegar lista": the clipboard's text.
    Q_INVOKABLE void paste();
    // A list read from anywhere else (the clipboard): the same rule, the same
    // wait for its save.
    void importReading(const WordListFile::Reading &reading);
    // The player has read why the file was refused.
    Q_INVOKABLE void dismissFailure();
    // The player has read that a list waits; it still opens after the game.
    Q_INVOKABLE void dismissWaiting();

    // Whether the player is in a game: on a board, or on its result.
    bool inGame() const;

signals:
    void failureChanged();
    void waitingChanged();

private:
    void takeNext();
    void answered(const SaveResult &result);
    void fail(const QString &message);

    AppContext &m_context;
    QString m_failure;
    // Lists that came while the player was in a game or another was being
    // saved, oldest first.
    std::deque<WordListFile::Reading> m_waiting;
    bool m_waitingNoticeRead = false;
    // The list whose save is under way.
    std::optional<WordListFile::Outcome> m_saving;
};
