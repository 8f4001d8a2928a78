// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include "AppContext.h"

namespace WordListFile {
struct Reading;
}

// Brings a word list in from a file, whichever way it came: the editor's
// action, a file dropped on the window, the command line or a second start.
// A list taken in opens as the new category's words, with a line saying what
// came in; a file refused is said once, and nothing is stored.
class WordImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    // Why the last file was refused, until the player has read it; empty otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged FINAL)
public:
    explicit WordImport(AppContext &context, QObject *parent = nullptr);

    QString failure() const { return m_failure; }

    // A file picked in the file dialog or dropped on the window.
    Q_INVOKABLE void importUrl(const QUrl &file);
    // The first of the dropped files that may be a list: files of this
    // device only. An empty address when there is none.
    Q_INVOKABLE static QUrl droppable(const QList<QUrl> &files);
    // A file named on the command line or handed over by a second start.
    void importPath(const QString &path);
    // The player has read why the file was refused.
    Q_INVOKABLE void dismissFailure();

signals:
    void failureChanged();

private:
    void take(const WordListFile::Reading &reading);

    AppContext &m_context;
    QString m_failure;
};
