// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Categories.h"
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreKeys.h"
#include "StoreRoom.h"
#include "WordListFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store with the seeded lists and some own categories of a few words.
void fill(PersistentStore &store, int ownCategories)
{
    setWords(store);
    StoredList names = makeList();
    for (int i = 0; i < ownCategories; ++i) {
        const QString name = QStringLiteral("Lista %1").arg(QChar(u'a' + i));
        names->append(name);
        store.set(name, makeList({QStringLiteral("sol"), QStringLiteral("mar")}));
    }
    store.set(StoreKeys::ownCategoryNames, names);
}

WordListFile::Reading aList()
{
    return WordListFile::read(QByteArrayView("# Ahorcado: Verbos\ncomer\nbeber\ndormir\n"), u"verbos");
}

// The answer to the store's last save.
SaveResult answerOf(PersistentStore &store)
{
    SaveResult answer;
    answer.ticket = 0;
    const auto connection = QObject::connect(&store, &PersistentStore::saveFinished, [&answer](const SaveResult &r) { answer = r; });
    store.flush();
    QCoreApplication::sendPostedEvents();
    QObject::disconnect(connection);
    return answer;
}

} // namespace

// A change that would take the store beyond its limits is refused before it
// is made, so the store stays as it was and every save can still be written;
// one that fits is saved.
class tst_room : public QObject
{
    Q_OBJECT
private slots:
    void newListAtTheEdge_data();
    void newListAtTheEdge();
    void wordAtTheEdge_data();
    void wordAtTheEdge();
    void takenBack();
};

void tst_room::newListAtTheEdge_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("room"); // what the limit leaves beyond the store with the new list: -1 is one short
    for (const char *limit : {"categories", "bytes", "entries", "memory"}) {
        QTest::addRow("%s, one short", limit) << QString::fromLatin1(limit) << -1;
        QTest::addRow("%s, just enough", limit) << QString::fromLatin1(limit) << 0;
    }
}

void tst_room::newListAtTheEdge()
{
    QFETCH(QString, limit);
    QFETCH(int, room);

    // What the store measures with the list in.
    PersistentStore measured;
    fill(measured, 3);
    QVERIFY(WordListFile::add(measured, aList()).imported);
    const StoreFormat::Snapshot after = measured.snapshot();
    const StoreFormat::Cost cost = StoreFormat::costOf(after);
    StoreFormat::Limits limits;
    if (limit == u"categories")
        limits.ownCategories = 4 + room;
    else if (limit == u"bytes")
        limits.bytes = StoreFormat::serialize(after).size() + room;
    else if (limit == u"entries")
        limits.entries = cost.entries() + room;
    else
        limits.memory = cost.memory() + room;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.json"));
    PersistentStore store(dir.path(), limits);
    fill(store, 3);
    store.save();
    QVERIFY(answerOf(store).saved());
    const QByteArray before = readAll(file);
    const QByteArray inMemory = store.serialize();

    const StoreRoom::Verdict verdict = StoreRoom::forNewCategory(store, QStringLiteral("Verbos"), aList().words);
    const WordListFile::Outcome outcome = WordListFile::add(store, aList());
    if (room < 0) {
        QCOMPARE(verdict, limit == u"categories" ? StoreRoom::Verdict::TooManyLists : StoreRoom::Verdict::Full);
        QVERIFY(!outcome.imported);
        QCOMPARE(outcome.message, QStringLiteral("No caben más listas: borra alguna para hacer sitio."));
        QCOMPARE(store.serialize(), inMemory);
        store.save();
        QVERIFY(answerOf(store).saved());
        QCOMPARE(readAll(file), before);
    } else {
        // Exactly what the writer takes: the list is in, and on disk.
        QCOMPARE(verdict, StoreRoom::Verdict::Fits);
        QVERIFY(outcome.imported);
        const SaveResult answer = answerOf(store);
        QVERIFY(answer.answers(outcome.ticket));
        QVERIFY2(answer.saved(), qPrintable(answer.error));
        QCOMPARE(readAll(file), StoreFormat::serialize(after));
    }
}

void tst_room::wordAtTheEdge_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("room");
    for (const char *limit : {"bytes", "entries", "memory"}) {
        QTest::addRow("%s, one short", limit) << QString::fromLatin1(limit) << -1;
        QTest::addRow("%s, just enough", limit) << QString::fromLatin1(limit) << 0;
    }
}

// A word added to a list, as the new word screen adds it.
void tst_room::wordAtTheEdge()
{
    QFETCH(QString, limit);
    QFETCH(int, room);
    const QString key = StoreKeys::wordList(u"Tiere");
    PersistentStore measured;
    fill(measured, 1);
    const QStringList words = *measured.get(key).list() + QStringList{QStringLiteral("Ornitorrinco")};
    measured.set(key, makeList(words));
    const StoreFormat::Snapshot after = measured.snapshot();
    const StoreFormat::Cost cost = StoreFormat::costOf(after);
    StoreFormat::Limits limits;
    if (limit == u"bytes")
        limits.bytes = StoreFormat::serialize(after).size() + room;
    else if (limit == u"entries")
        limits.entries = cost.entries() + room;
    else
        limits.memory = cost.memory() + room;

    PersistentStore store({}, limits);
    fill(store, 1);
    QCOMPARE(StoreRoom::forWords(store, key, words), room < 0 ? StoreRoom::Verdict::Full : StoreRoom::Verdict::Fits);
}

// An import whose save failed goes from memory as if it had never come: the
// next start would not find it, so neither does this run.
void tst_room::takenBack()
{
    PersistentStore store;
    fill(store, 2);
    const StoredList names = store.get(StoreKeys::ownCategoryNames).list();
    const QByteArray before = store.serialize();
    const WordListFile::Outcome outcome = WordListFile::add(store, aList());
    QVERIFY(outcome.imported);
    QCOMPARE(names->size(), 3); // the shared list itself grew
    WordListFile::takeBack(store, outcome);
    QCOMPARE(store.serialize(), before);
    QCOMPARE(names->size(), 2);
    QVERIFY(!store.has(u"Verbos"));
    QCOMPARE(WordListFile::unsavedMessage(outcome, DataFile::Fault::DiskFull),
             QStringLiteral("No se guardó ninguna palabra: el disco está lleno. La lista «Verbos» no se ha importado."));
}

QTEST_GUILESS_MAIN(tst_room)
#include "tst_room.moc"
