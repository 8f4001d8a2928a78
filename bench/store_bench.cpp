// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Store benchmark: how long save() holds the UI thread for the seeded store,
// and load and save of stores 1x to 1000x that size against reading and
// writing the same bytes to a file with the same flush; beside the save, what
// its check against the store's limits costs; beside the load, the same bytes
// read with Qt's QJsonDocument into the same values.
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreFormat.h"
#include "StoreKeys.h"
#include "StoreRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void fill(PersistentStore &store, int copies)
{
    setWords(store);
    // Larger stores: the built-in lists again under user category names.
    for (int c = 1; c < copies; ++c)
        for (QStringView key : {u"Laender", u"Tiere", u"Promis", u"Marken", u"Nahrung", u"Staedte", u"Chemie",
                                u"Sportler", u"Comics", u"Musiker"}) {
            const StoredList words = store.get(StoreKeys::wordList(key)).list();
            store.set(QStringLiteral("Mis %1 %2").arg(key).arg(c), makeList(*words));
        }
}

// What the store's writer does, without the store: write, sync, rename.
void rawWrite(const QString &path, const QByteArray &bytes)
{
    const QString temp = path + QStringLiteral(".raw");
    const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    [[maybe_unused]] const auto written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData());
}

QByteArray rawRead(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// What reading the store with QJsonDocument would cost: parse, then the
// texts, numbers and lists of texts the store holds.
qsizetype readWithQJson(const QByteArray &bytes)
{
    QHash<QString, StoreValue> values;
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue json = it.value();
        if (json.isString()) {
            values.insert(it.key(), json.toString());
        } else if (json.isArray()) {
            const QJsonArray array = json.toArray();
            QStringList words;
            words.reserve(array.size());
            for (const QJsonValue &item : array)
                words.append(item.toString());
            values.insert(it.key(), makeList(std::move(words)));
        } else {
            values.insert(it.key(), json.toInteger());
        }
    }
    return values.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = 15;

    {
        PersistentStore store;
        fill(store, 1);
        std::vector<double> ui;
        QTemporaryDir dir;
        PersistentStore onDisk(dir.path());
        fill(onDisk, 1);
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            onDisk.save();
            ui.push_back(double(t.nsecsElapsed()) / 1e6);
            onDisk.flush();
        }
        std::printf("save() on the UI thread, seeded store (%lld bytes): median %.3f ms\n",
                    qlonglong(onDisk.serialize().size()), median(ui));
    }

    std::printf("%-6s %10s %10s %10s %7s %9s %9s %9s %10s %10s %7s %10s %7s\n", "size", "bytes", "save ms", "raw ms", "ratio",
                "bytes ms", "limit ms", "room ms", "load ms", "raw ms", "ratio", "qjson ms", "ratio");
    for (int copies : {1, 10, 100, 1000}) {
        QTemporaryDir dir;
        std::vector<double> save, raw, load, rawLoad, qjson, serialise, limit, room;
        QByteArray bytes;
        {
            PersistentStore store(dir.path());
            fill(store, copies);
            bytes = store.serialize();
            for (int i = 0; i < rounds; ++i) {
                // Side by side: the store's save with its flush, then the same bytes raw.
                QElapsedTimer t;
                t.start();
                store.save();
                store.flush();
                save.push_back(double(t.nsecsElapsed()) / 1e6);
                t.restart();
                rawWrite(dir.filePath(QStringLiteral("raw.json")), bytes);
                raw.push_back(double(t.nsecsElapsed()) / 1e6);
                // What of the save is the store's own: turning it into bytes.
                t.restart();
                if (store.serialize().size() != bytes.size())
                    return 1;
                serialise.push_back(double(t.nsecsElapsed()) / 1e6);
                // The writer's check against the limits, before it writes.
                const StoreFormat::Snapshot snapshot = store.snapshot();
                t.restart();
                if (!StoreFormat::costOf(snapshot).within(StoreFormat::Limits{}))
                    return 1;
                limit.push_back(double(t.nsecsElapsed()) / 1e6);
                // Whether a new list has room, asked on the UI thread before it is made.
                t.restart();
                if (StoreRoom::forNewCategory(store, QStringLiteral("Verbos"), {QStringLiteral("comer"), QStringLiteral("beber")})
                    != StoreRoom::Verdict::Fits)
                    return 1;
                room.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            {
                PersistentStore loaded(dir.path());
            }
            load.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            const QByteArray again = rawRead(dir.filePath(QStringLiteral("raw.json")));
            rawLoad.push_back(double(t.nsecsElapsed()) / 1e6);
            if (again.size() != bytes.size())
                return 1;
            t.restart();
            if (readWithQJson(again) == 0)
                return 1;
            qjson.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%-6s %10lld %10.2f %10.2f %7.2f %9.2f %9.3f %9.2f %10.2f %10.2f %7.2f %10.2f %7.2f\n",
                    qPrintable(QStringLiteral("%1x").arg(copies)), qlonglong(bytes.size()), median(save), median(raw),
                    median(save) / median(raw), median(serialise), median(limit), median(room), median(load), median(rawLoad),
                    median(load) / median(rawLoad),
                    median(qjson), median(qjson) / median(load));
    }
    return 0;
}
