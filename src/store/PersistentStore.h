// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SaveResult.h"
#include "StoreFormat.h"
#include "StoreValue.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class StoreWriter;

// The one key/value store of the game. get hands out the stored value itself
// (lists are shared); set changes memory only; save writes every key.
//
// On disk it is one JSON object in <dir>/store.json, replaced atomically by a
// writer thread so that saving never blocks the screen. A file that is not
// exactly a JSON object is moved aside, never overwritten; one that is not a
// regular file is left alone and the game plays from memory. What became of
// each save comes back to the UI thread as saveFinished.
class PersistentStore : public QObject
{
    Q_OBJECT
public:
    // An empty directory keeps the store in memory only (self-test, tests).
    explicit PersistentStore(const QString &directory = {}, QObject *parent = nullptr);
    // With other bounds than the game's, for tests of what lies beyond them.
    PersistentStore(const QString &directory, StoreFormat::Limits limits, QObject *parent = nullptr);
    ~PersistentStore() override;

    StoreValue get(QStringView key) const;
    bool has(QStringView key) const { return m_values.contains(key.toString()); }
    void set(QStringView key, const StoreValue &value);
    // The key and its value are gone, from the file too at the next save.
    void remove(QStringView key) { m_values.remove(key.toString()); }
    // Hands the whole store to the writer; the ticket that saveFinished
    // answers it with (in a later turn of the event loop, never at once).
    quint64 save();

    // Waits until everything handed to the writer is on disk.
    void flush();
    // From now on saves stay in memory (a game that could not lock its directory).
    void stopSaving();

    // Larger than any store a player makes: read as unreadable, never written.
    static constexpr qint64 maxFileSize = StoreFormat::Limits{}.bytes;
    const StoreFormat::Limits &limits() const { return m_limits; }
    // Whether the store, with these keys set to these values, stays within
    // its limits, so that a change that would take it beyond them can be
    // refused before it is made: a store beyond them is never written.
    bool fitsWith(const std::vector<std::pair<QString, StoreValue>> &changes) const;

    QString filePath() const { return m_filePath; }
    // False when saves do not reach the disk this run (a file we must not replace).
    bool writable() const { return m_writable; }
    // Where an unreadable file was moved at load, or empty.
    QString setAsidePath() const { return m_setAsidePath; }

    // What a save hands to the writer, and the bytes it becomes.
    StoreFormat::Snapshot snapshot() const;
    QByteArray serialize() const { return StoreFormat::serialize(snapshot()); }

signals:
    // On the UI thread, for each write, in order: it answers every save up to
    // its ticket. A store that keeps to memory by design (no directory)
    // counts as saved; one that may not write its file this run answers
    // DataFile::Fault::NotSaving.
    void saveFinished(const SaveResult &result);

private:
    void load();
    void answerLater(SaveResult result);

    const StoreFormat::Limits m_limits;
    QHash<QString, StoreValue> m_values;
    QString m_filePath;
    QString m_setAsidePath;
    bool m_writable = false;
    quint64 m_lastTicket = 0;
    std::unique_ptr<StoreWriter> m_writer;
};
