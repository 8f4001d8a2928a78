// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChooser.h"

#include "Sharing.h"

#include <QDir>
#include <QFileInfo>

FileChooser::FileChooser(Mode mode, QString title, QObject *parent)
    : QObject(parent), m_mode(mode), m_title(std::move(title))
{
}

QString FileChooser::folderPath() const
{
    return QDir::toNativeSeparators(m_folder);
}

bool FileChooser::canGoUp() const
{
    return !QDir(m_folder).isRoot();
}

void FileChooser::setShowAll(bool all)
{
    if (all == m_showAll)
        return;
    m_showAll = all;
    emit showAllChanged();
}

QStringList FileChooser::nameFilters() const
{
    if (m_showAll)
        return {QStringLiteral("*")};
    return {QStringLiteral("*.txt"), QStringLiteral("*.csv"), QStringLiteral("*.tsv")};
}

void FileChooser::setFileName(const QString &name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    emit fileNameChanged();
    m_replacing.clear();
    setNotice({});
}

QString FileChooser::acceptLabel() const
{
    return m_replacing.isEmpty() ? QStringLiteral("Guardar") : QStringLiteral("Reemplazar");
}

void FileChooser::show(const QString &folder, const QString &name)
{
    setFolder(QFileInfo(folder).isDir() ? folder : PickedFile::startFolder());
    setFileName(name);
    m_replacing.clear();
    setNotice({});
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
}

void FileChooser::cancel()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void FileChooser::up()
{
    QDir dir(m_folder);
    if (dir.cdUp())
        setFolder(dir.absolutePath());
}

void FileChooser::choose(const QUrl &entry, bool isFolder)
{
    const QString path = entry.toLocalFile();
    if (isFolder) {
        if (QFileInfo(path).isDir())
            setFolder(path);
        return;
    }
    if (saving())
        setFileName(QFileInfo(path).fileName());
    else
        finish(path);
}

void FileChooser::accept()
{
    if (!saving())
        return;
    QString name = m_fileName.trimmed();
    if (name.isEmpty()) {
        setNotice(QStringLiteral("Escribe un nombre para el archivo."));
        return;
    }
    if (name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..") {
        setNotice(QStringLiteral("El nombre no puede llevar «/» ni «\\»."));
        return;
    }
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    const QString path = QDir(m_folder).filePath(name);
    const QFileInfo target(path);
    if (target.isDir()) {
        setNotice(QStringLiteral("«%1» es una carpeta.").arg(name));
        return;
    }
    if (target.exists() && m_replacing != path) {
        m_replacing = path;
        setNotice(QStringLiteral("Ya existe «%1». Pulsa «Reemplazar» para guardar encima.").arg(name));
        return;
    }
    finish(path);
}

void FileChooser::setFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (clean == m_folder)
        return;
    m_folder = clean;
    m_replacing.clear();
    emit folderChanged();
    setNotice({});
}

void FileChooser::setNotice(const QString &notice)
{
    m_notice = notice;
    emit noticeChanged();
}

void FileChooser::finish(const QString &path)
{
    cancel();
    emit chosen(QUrl::fromLocalFile(path));
}
