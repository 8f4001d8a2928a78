// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcFiles, "ahorcado.files", QtWarningMsg)

namespace DataFile {

#if defined(Q_OS_UNIX)
ReadResult readRegular(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT  ? ReadStatus::Missing
                        : errno == ENXIO ? ReadStatus::NotRegular // a socket
                                         : ReadStatus::Failed;
        return result;
    }
    // Ask the open file, not the path, so nothing can be swapped in between.
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        result.status = ReadStatus::Failed;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::NotRegular;
        return result;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        return result;
    }

    // Read to the end, not to the size seen: the file may have changed since.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, total * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.status = ReadStatus::Failed;
            return result;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    bytes.truncate(qsizetype(total));
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}
#else
ReadResult readRegular(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadStatus::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = ReadStatus::NotRegular;
        return result;
    }
    if (info.size() > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Failed;
        return result;
    }
    result.bytes = file.read(maxBytes + 1);
    result.status = result.bytes.size() > maxBytes ? ReadStatus::TooLarge : ReadStatus::Read;
    if (result.status != ReadStatus::Read)
        result.bytes.clear();
    return result;
}
#endif

QString setAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}

Fault faultOf(int error)
{
    switch (error) {
    case 0:
        return Fault::Failed; // a failure that left no cause behind
#if defined(Q_OS_UNIX)
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Fault::DiskFull;
    case EACCES:
    case EPERM:
        return Fault::NoPermission;
    case EROFS:
        return Fault::ReadOnly;
#endif
    default:
        return Fault::Failed;
    }
}

namespace {

// The errno of Qt's failed call, or what its error kind says where Qt left none.
int lastError(const QFileDevice &file)
{
    const int error = errno;
    if (error != 0)
        return error;
#if defined(Q_OS_UNIX)
    if (file.error() == QFileDevice::PermissionsError)
        return EACCES;
#else
    Q_UNUSED(file);
#endif
    return 0;
}

} // namespace

Replacement::Replacement(const QString &path) : m_path(path), m_file(path)
{
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly))
        fail("creating the temporary file", m_file.errorString(), lastError(m_file));
}

Replacement::~Replacement()
{
    if (!m_done)
        m_file.cancelWriting(); // the temporary file goes with the QSaveFile
}

bool Replacement::fail(const char *step, const QString &reason, int error)
{
    if (m_error.isEmpty()) {
        m_error = QStringLiteral("%1 not saved: %2 failed: %3").arg(m_path, QLatin1String(step), reason);
        m_fault = faultOf(error);
    }
    return false;
}

bool Replacement::write(QByteArrayView piece)
{
    if (!m_error.isEmpty())
        return false;
#if defined(Q_OS_UNIX)
    // Straight to the temporary file, past QSaveFile's buffer, where a full
    // disk goes unnoticed. A write that stops short is carried on, so that
    // the failure comes with its cause (ENOSPC: "No space left on device"),
    // which Qt reports as "Unknown error" after a short write.
    const char *data = piece.data();
    qsizetype left = piece.size();
    while (left > 0) {
        const ssize_t n = ::write(m_file.handle(), data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail("write", qt_error_string(errno), errno);
        data += n;
        left -= n;
    }
#else
    // QSaveFile keeps up to 16 KB in its buffer, where a full disk goes
    // unnoticed: every piece is flushed to the file and checked.
    if (m_file.write(piece.data(), piece.size()) != piece.size())
        return fail("write", m_file.errorString(), lastError(m_file));
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail("flush", m_file.errorString(), lastError(m_file));
#endif
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Start writing it out now rather than at the sync; only a hint, the
    // sync below is what counts.
    ::sync_file_range(m_file.handle(), m_written, piece.size(), SYNC_FILE_RANGE_WRITE);
#endif
    m_written += piece.size();
    return true;
}

bool Replacement::commit(QString *error)
{
    auto failed = [&] {
        if (error)
            *error = m_error;
        return false;
    };
    if (!m_error.isEmpty())
        return failed();
#if defined(Q_OS_UNIX)
    // QSaveFile syncs too but ignores the outcome; a file system may report
    // a full disk or an I/O error only here.
    if (::fsync(m_file.handle()) != 0) {
        const int cause = errno;
        fail("sync", qt_error_string(cause), cause);
        return failed();
    }
#endif
    m_done = true;
    errno = 0;
    if (!m_file.commit()) {
        fail("rename", m_file.errorString(), lastError(m_file));
        return failed();
    }
    return true;
}

bool replace(const QString &path, const QByteArray &bytes, QString *error, Fault *fault)
{
    Replacement file(path);
    file.write(bytes);
    const bool done = file.commit(error);
    if (fault)
        *fault = file.fault();
    return done;
}

void removeLeftoverTemporaries(const QString &path)
{
    const QFileInfo target(path);
    QDir directory = target.dir();
    // QSaveFile's temporary names: the file's own name, a dot and six letters.
    const QRegularExpression temporary(QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(target.fileName())));
    directory.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    directory.setNameFilters({target.fileName() + QStringLiteral(".??????")});
    for (const QFileInfo &found : directory.entryInfoList()) {
        if (!temporary.match(found.fileName()).hasMatch())
            continue;
#if defined(Q_OS_UNIX)
        // Ask the file itself, not what QDir made of it: a FIFO or a device stays.
        struct stat info = {};
        if (::lstat(QFile::encodeName(found.filePath()).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
#endif
        if (QFile::remove(found.filePath()))
            qCInfo(lcFiles, "%s was left by a save that did not end: removed", qPrintable(found.filePath()));
    }
}

} // namespace DataFile
