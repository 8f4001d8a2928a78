#pragma once

#include <QByteArray>
#include <QLoggingCategory>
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

// Writes a temporary file beside path, checks every write, the flush and the
// sync to disk, and only then renames it over path. On any failure the old
// file stays byte-identical and no temporary file remains. error, if given,
// gets one line saying what failed.
bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace DataFile

// What happens to the game's files; off by default, since the player never
// sees a failed save (QT_LOGGING_RULES="ahorcado.files.info=true" shows it).
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
