// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

// A real file system that fills up: a small tmpfs mounted in a temporary
// folder while it lives. Mounting needs root; where it cannot be had,
// skipReason() says why and the test skips.
class SmallDisk
{
public:
    explicit SmallDisk(const char *size = "size=256k")
    {
        if (::geteuid() != 0) {
            m_skip = "mounting a small file system needs root";
            return;
        }
        if (::mount("tmpfs", where().constData(), "tmpfs", MS_NOSUID | MS_NODEV, size) != 0) {
            m_skip = "mounting is not allowed here";
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(where().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    const char *skipReason() const { return m_skip; }
    QString path() const { return m_dir.path(); }

    // Fills the disk with a file of its own, bar about `left` bytes.
    bool fill(qint64 left = 4096)
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        return QFile::resize(fillerPath(), std::max<qint64>(0, QFileInfo(fillerPath()).size() - left));
    }
    // Space is back.
    bool free() { return QFile::remove(fillerPath()); }
    // Mounted read-only, or writable again.
    bool setReadOnly(bool readOnly)
    {
        return ::mount(nullptr, where().constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

    static constexpr const char *fillerName = "filler";

private:
    QByteArray where() const { return QFile::encodeName(m_dir.path()); }
    QString fillerPath() const { return QDir(m_dir.path()).filePath(QLatin1String(fillerName)); }

    QTemporaryDir m_dir;
    const char *m_skip = nullptr;
    bool m_mounted = false;
};
