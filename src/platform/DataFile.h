// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QString>

// The game's own files in its data directory (the store, the rating prompt's
// state): read only when they are regular files, and replaced so that a save
// either lands whole or changes nothing at all.
namespace DataFile {

enum class ReadStatus {
    Read,       // bytes holds the whole file
    Missing,    // no such file
    NotRegular, // a directory, FIFO, device or socket, or a link to one: left alone
    TooLarge,   // a regular file above the limit; not read
    Failed,     // there, but it cannot be opened or read (permissions, I/O error)
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
};

// Never blocks on a FIFO and never reads past maxBytes.
ReadResult readRegular(const QString &path, qint64 maxBytes);

// Moves a file that cannot be read as ours out of the way, beside it as
// <path>.unreadable-<date-time>, never over another; the new path, or empty
// when it could not be moved.
QString setAside(const QString &path);

// Why a file could not be replaced, as far as the player can do something
// about it.
enum class Fault {
    None,
    DiskFull,     // no space left, a quota or a size limit reached
    NoPermission, // the folder or the file may not be written
    ReadOnly,     // a file system mounted read-only
    TooLarge,     // more than the game reads back (the store's limits)
    Failed,       // any other failure: an I/O error, a name that cannot be made
    NotSaving,    // this run writes nothing to its data folder (it could not be had)
};

// The fault a failed system call's errno stands for.
Fault faultOf(int error);

// Writes a temporary file beside path, checks every write, the flush and the
// sync to disk, and only then renames it over path. On any failure the old
// file stays byte-identical and no temporary file remains. error, if given,
// gets one line saying what failed, and fault its kind.
bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr, Fault *fault = nullptr);

// The same, for content made piece by piece: each piece goes to the
// temporary file as it comes, and the disk starts writing it at once, so the
// sync at the end waits only for the last of it.
class Replacement
{
public:
    explicit Replacement(const QString &path);
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    ~Replacement(); // not committed: the temporary file goes

    // False once a step has failed; later pieces are not written.
    bool write(QByteArrayView piece);
    // Syncs and renames, when every piece was written.
    bool commit(QString *error = nullptr);
    // What the first failed step failed of; None while none has.
    Fault fault() const { return m_fault; }

private:
    bool fail(const char *step, const QString &reason, int error);

    QString m_path;
    QSaveFile m_file;
    qint64 m_written = 0;
    QString m_error;
    Fault m_fault = Fault::None;
    bool m_done = false;
};

// Removes what replacing path leaves behind when the game is killed in the
// middle on a file system without unnamed temporary files: regular files
// named path + "." + six letters, beside it. Only for the game that holds
// the directory's lock, as no other can be writing one then.
void removeLeftoverTemporaries(const QString &path);

} // namespace DataFile

// What happens to the game's files, in detail; off by default, since the
// player is told of a failed save in a line of their own
// (QT_LOGGING_RULES="ahorcado.files.info=true" shows it).
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
