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

// Brings a word list in, whichever way it came: a file from the editor's
// action, dropped on the window, named on the command line or by a second
// start, or text pasted with "Pegar lista". A list taken in opens as the new
// category's words, with a line saying what came in; a list refused is said
// once, and nothing is stored.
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
    // "Pegar lista": the clipboard's text.
    Q_INVOKABLE void paste();
    // The player has read why the file was refused.
    Q_INVOKABLE void dismissFailure();

signals:
    void failureChanged();

private:
    void take(const WordListFile::Reading &reading);

    AppContext &m_context;
    QString m_failure;
};
