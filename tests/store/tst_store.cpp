#include "Counters.h"
#include "PersistentStore.h"
#include "StoreKeys.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(StoreValue)

// The store's promises: presence, kinds that survive a restart, shared lists,
// what a save writes, and a damaged file that is set aside, never lost.
class tst_store : public QObject
{
    Q_OBJECT

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void presence()
    {
        PersistentStore store;
        QVERIFY(store.get(StoreKeys::soundOn).isNothing());
        QVERIFY(!store.has(StoreKeys::soundOn));
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        store.set(StoreKeys::ownCategoryNames, makeList());
        QVERIFY(store.has(StoreKeys::soundOn));
        QVERIFY(!store.get(StoreKeys::ownCategoryNames).isNothing());
        QVERIFY(store.get(StoreKeys::ownCategoryNames).list()->isEmpty());
    }

    void kindsSurviveARestart()
    {
        QTemporaryDir dir;
        {
            PersistentStore store(dir.path());
            store.set(StoreKeys::matchTurn, 2);
            store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
            store.set(StoreKeys::wordList(u"Tiere"), makeList({QStringLiteral("gato"), QStringLiteral("Ñandú"), QStringLiteral("gato")}));
            store.set(StoreKeys::ownCategoryNames, makeList());
            store.save();
        }
        PersistentStore again(dir.path());
        QVERIFY(again.get(StoreKeys::matchTurn).equals(qint64(2)));
        QVERIFY(!again.get(StoreKeys::matchTurn).equals(u"2"));
        QVERIFY(again.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(*again.get(StoreKeys::wordList(u"Tiere")).list(),
                 QStringList({QStringLiteral("gato"), QStringLiteral("Ñandú"), QStringLiteral("gato")}));
        QVERIFY(again.get(StoreKeys::ownCategoryNames).isList());
    }

    void aListIsSharedBetweenKeys()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        const QString key = StoreKeys::wordList(u"Comics");
        store.set(key, makeList({QStringLiteral("Tintín")}));
        store.set(StoreKeys::editSelectionList, store.get(key));
        store.get(StoreKeys::editSelectionList).list()->append(QStringLiteral("Mafalda"));
        (*store.get(key).list())[0] = QStringLiteral("Asterix");
        QCOMPARE(*store.get(key).list(), QStringList({QStringLiteral("Asterix"), QStringLiteral("Mafalda")}));
        QCOMPARE(store.get(key).list(), store.get(StoreKeys::editSelectionList).list());

        // A change made in place reaches the disk with the next save, no set needed.
        store.save();
        store.flush();
        PersistentStore again(dir.path());
        QCOMPARE(again.get(key).list()->size(), 2);
        QCOMPARE(again.get(StoreKeys::editSelectionList).list()->at(0), QStringLiteral("Asterix"));
    }

    void onlyASaveWrites()
    {
        QTemporaryDir dir;
        {
            PersistentStore store(dir.path());
            store.set(StoreKeys::gamesWon, 3);
            store.save();
            store.set(StoreKeys::gamesLost, 1); // set after the last save point
        }
        PersistentStore again(dir.path());
        QVERIFY(again.get(StoreKeys::gamesWon).equals(qint64(3)));
        QVERIFY(again.get(StoreKeys::gamesLost).isNothing());
    }

    void aSaveWritesEveryKey()
    {
        QTemporaryDir dir;
        PersistentStore store(dir.path());
        store.set(StoreKeys::gamesWon, 1);
        store.save();
        store.set(StoreKeys::gamesPlayed, 4);
        store.set(StoreKeys::soundOn, StoreKeys::soundOffValue);
        store.save();
        store.flush();
        const QJsonObject onDisk = QJsonDocument::fromJson(readFile(store.filePath())).object();
        QCOMPARE(onDisk.keys(), QStringList({StoreKeys::gamesPlayed.toString(), StoreKeys::gamesWon.toString(),
                                             StoreKeys::soundOn.toString()}));
    }

    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("{\"soundAn\": \"ja\", trunc");
        QTest::newRow("array") << QByteArray("[1, 2, 3]");
        QTest::newRow("text") << QByteArray("\"ja\"");
        QTest::newRow("empty") << QByteArray("");
    }
    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("store.json"));
        writeFile(path, content);

        PersistentStore store(dir.path());
        QVERIFY(store.get(StoreKeys::soundOn).isNothing());
        QVERIFY(store.setAsidePath().startsWith(path + QStringLiteral(".unreadable-")));
        QCOMPARE(readFile(store.setAsidePath()), content);

        store.set(StoreKeys::soundOn, StoreKeys::soundOnValue);
        store.save();
        store.flush();
        QVERIFY(PersistentStore(dir.path()).get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(readFile(store.setAsidePath()), content); // the damaged file stays as it was
    }

    void unexpectedKindsAreKeptAndReadSafely()
    {
        QTemporaryDir dir;
        writeFile(QDir(dir.path()).filePath(QStringLiteral("store.json")),
                  R"({"gewonneneRundenInsgesamt": {"x": 1}, "verloreneRundenInsgesamt": 2.75,
                      "WoerterTiere": ["gato", 3], "soundAn": true, "gespielteRundenInsgesamt": null})");
        PersistentStore store(dir.path());
        QVERIFY(store.setAsidePath().isEmpty());
        QCOMPARE(Counters::shown(store.get(StoreKeys::gamesWon)), 0);
        QCOMPARE(Counters::shown(store.get(StoreKeys::gamesLost)), 2);
        QVERIFY(!store.get(StoreKeys::wordList(u"Tiere")).list());
        QVERIFY(!store.get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue));
        QCOMPARE(Counters::incremented(store.get(StoreKeys::gamesPlayed)), 1);

        store.save();
        store.flush();
        const QJsonObject onDisk = QJsonDocument::fromJson(readFile(store.filePath())).object();
        QCOMPARE(onDisk.value(QStringLiteral("WoerterTiere")).toArray().size(), 2);
        QVERIFY(onDisk.value(QStringLiteral("soundAn")).isBool());
    }

    void parse_data()
    {
        QTest::addColumn<StoreValue>("value");
        QTest::addColumn<qint64>("shown");
        QTest::addColumn<qint64>("next");
        QTest::newRow("nothing") << StoreValue() << qint64(0) << qint64(1);
        QTest::newRow("number") << StoreValue(4) << qint64(4) << qint64(5);
        QTest::newRow("zero") << StoreValue(0) << qint64(0) << qint64(1);
        QTest::newRow("negative") << StoreValue(-3) << qint64(0) << qint64(1);
        QTest::newRow("text number") << StoreValue(u"7") << qint64(7) << qint64(8);
        QTest::newRow("fraction dropped") << StoreValue(u"3.9") << qint64(3) << qint64(4);
        QTest::newRow("leading number") << StoreValue(u"  12 partidas") << qint64(12) << qint64(13);
        QTest::newRow("negative text") << StoreValue(u"-2") << qint64(0) << qint64(1);
        QTest::newRow("not a number") << StoreValue(u"muchas") << qint64(0) << qint64(1);
        QTest::newRow("empty text") << StoreValue(u"") << qint64(0) << qint64(1);
        QTest::newRow("list") << StoreValue(makeList({QStringLiteral("5")})) << qint64(0) << qint64(1);
    }
    void parse()
    {
        QFETCH(StoreValue, value);
        QFETCH(qint64, shown);
        QFETCH(qint64, next);
        QCOMPARE(Counters::shown(value), shown);
        QCOMPARE(Counters::incremented(value), next);
    }
};


QTEST_GUILESS_MAIN(tst_store)
#include "tst_store.moc"
