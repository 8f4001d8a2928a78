// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include "Screen.h"

// One row of the word list: its text, and its place in the category's list
// (-1 for the add row). The add row also carries a second text, which the
// list does not show.
struct WordRow
{
    Q_GADGET
    QML_VALUE_TYPE(wordRow)
    Q_PROPERTY(QString text MEMBER text FINAL)

public:
    QString text;
    int index = -1;
    QString hint;

    // The chosen row as the word change screen is handed it: its deutsch and index.
    QVariantMap handedOn() const;

    friend bool operator==(const WordRow &, const WordRow &) = default;
};

// The words of the category chosen in the editor, below a row that adds one.
// The list can be shared; after an import or a paste it says what came in,
// and its category can be played at once.
class WordListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<WordRow> rows READ rows NOTIFY rowsChanged FINAL)
    // One line over the list: what an import took in, or where a shared list went.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    // Where the file dialog offers to save the shared list first, and under which name.
    Q_PROPERTY(QUrl saveFolder READ saveFolder CONSTANT FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY rowsChanged FINAL)
    // Whether "Jugar" is offered: on the list an import or a paste opened.
    Q_PROPERTY(bool playable READ playable CONSTANT FINAL)
public:
    // Opened with a text: the line an import or a paste left for the player.
    WordListScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    const QList<WordRow> &rows() const { return m_rows; }
    QString notice() const { return m_notice; }
    QUrl saveFolder() const;
    QString fileName() const;
    bool playable() const { return m_playable; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);
    // "Compartir": the list goes out as text; where the platform offers it,
    // saveOffered asks the page for a file to save it in as well.
    Q_INVOKABLE void share();
    // The file the player chose in the dialog.
    Q_INVOKABLE void saveTo(const QUrl &file);
    // "Jugar": a game in this category, as the category chooser starts one.
    Q_INVOKABLE void play();

signals:
    void rowsChanged();
    void noticeChanged();
    void saveOffered();

private:
    void setNotice(const QString &notice);
    QByteArray exported() const;

    QList<WordRow> m_rows;
    QString m_title; // of the category, as the player knows it
    QStringList m_words;
    QString m_notice;
    bool m_playable = false;
};
