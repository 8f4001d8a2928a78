// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The game's own file chooser, for a list to take in or a place to save one:
// a folder's lists (or all its files), its folders to go into and the folder
// above, and in saving a name to write under. Its page (FileChooser.qml)
// covers the window on a phone and is worked by touch, keys and a screen
// reader alike; the stock dialog of Qt 6.4 is a desktop window, in English,
// whose buttons a screen reader cannot press.
class FileChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool saving READ saving CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged FINAL)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged FINAL)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged FINAL)
    // Every readable list (*.txt *.csv *.tsv), or every file.
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged FINAL)
    Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY showAllChanged FINAL)
    // In saving: the name typed, what the save button says, and why a name
    // is not taken yet.
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged FINAL)
    Q_PROPERTY(QString acceptLabel READ acceptLabel NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
public:
    enum class Mode { Open,
                      Save };
    FileChooser(Mode mode, QString title, QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    bool saving() const { return m_mode == Mode::Save; }
    QString title() const { return m_title; }
    QUrl folder() const { return QUrl::fromLocalFile(m_folder); }
    QString folderPath() const;
    bool canGoUp() const;
    bool showAll() const { return m_showAll; }
    void setShowAll(bool all);
    QStringList nameFilters() const;
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QString acceptLabel() const;
    QString notice() const { return m_notice; }

    // Opens in folder (the start folder when it is not there), with name
    // offered for saving.
    void show(const QString &folder, const QString &name = {});
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void up();
    // A row: a folder is gone into; a file is taken (opening) or its name
    // put in the field (saving).
    Q_INVOKABLE void choose(const QUrl &entry, bool isFolder);
    // The save button: the name in the folder; a file already there is
    // replaced only when asked a second time.
    Q_INVOKABLE void accept();

signals:
    void chosen(const QUrl &file);
    void shownChanged();
    void folderChanged();
    void showAllChanged();
    void fileNameChanged();
    void noticeChanged();

private:
    void setFolder(const QString &folder);
    void setNotice(const QString &notice);
    void finish(const QString &path);

    const Mode m_mode;
    const QString m_title;
    bool m_shown = false;
    QString m_folder;
    bool m_showAll = false;
    QString m_fileName;
    QString m_notice;
    QString m_replacing; // the file a second press replaces
};
