// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHarness.h"
#include "HomeScreen.h"
#include "PersistentStore.h"
#include "Seeding.h"
#include "StoreFormat.h"
#include "StoreKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

#include <sys/stat.h>

// Store files a phone or a desktop really meets, through the real start-up:
// each one either loads with every value kept, or is set aside byte-identical
// and the game starts afresh, or, not being a regular file, is left alone
// while the game plays from memory. None of them blocks or ends the start.
class tst_hostile_files : public QObject
{
    Q_OBJECT

public:
    // Each row of storeFile_data names one of these, and storeFile picks its final checks by it.
    // Q_ENUM gives the values names, so a row's outcome is readable in test output.
    enum class Outcome { Loads,
                         SetAside,
                         LeftAlone };
    Q_ENUM(Outcome)

private:
    // A file that cannot be opened reads as an empty array, just like an empty file. The set-aside
    // checks therefore first make sure that there is a path, or exactly one match, before they
    // compare contents.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Built in a store without a folder, so nothing touches the disk. The bytes serve whole as a
    // good file, halved as a truncated one, and padded as one that is too large.
    static QByteArray seededStore()
    {
        PersistentStore store;
        setWords(store);
        store.set(StoreKeys::gamesPlayed, 12);
        store.set(StoreKeys::record(u"Tiere"), 4);
        return store.serialize();
    }

    static bool sameValue(const StoreValue &a, const StoreValue &b)
    {
        // Testing either side, not both, makes a text against another kind fail here instead of
        // falling through to a later comparison.
        if (a.isText() || b.isText())
            return a.isText() && b.isText() && a.text() == b.text();
        if (a.isNumber() || b.isNumber())
            return a.number() == b.number();
        // The lists are compared by content: two parses make two separate list objects, so
        // comparing the pointers would fail even for equal words.
        if (a.isList() || b.isList())
            return a.isList() && b.isList() && *a.list() == *b.list();
        // Values kept as raw JSON must come back character for character, with no detour through a
        // number that could round them.
        return a.raw() == b.raw();
    }

    // The game seeds what is missing and saves when sent to the background.
    static void startAndLeave(GameHarness &h)
    {
        h.start();
        h.settle();
        // A failed QVERIFY returns from this helper only. The test function goes on after the
        // call, already marked as failed.
        QVERIFY(h.top<HomeScreen>());
        // These keys must be there for every outcome: most rows hold no word list, and a file set
        // aside or left alone contributes nothing, so start-up has to supply them.
        QVERIFY(h.store().has(StoreKeys::soundOn));
        QVERIFY(h.store().get(StoreKeys::wordList(u"Tiere")).list());
        h.app().saveOnDeactivate();
        // Waits for the writer, so that the save is finished before the test looks at the folder.
        h.store().flush();
    }

private slots:
    void storeFile_data()
    {
        QTest::addColumn<QString>("kind"); // "file" unless a FIFO, a link or a directory
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Outcome>("outcome");

        const QByteArray seeded = seededStore();
        QTest::newRow("seeded store") << "file" << seeded << Outcome::Loads;
        QTest::newRow("byte-order mark") << "file"
                                         << "\xef\xbb\xbf" + seeded << Outcome::Loads;
        // The first key begins with U+FEFF and so differs from the plain one. Both must survive
        // with their own values, "nein" and "ja"; dropping the mark would merge them.
        QTest::newRow("U+FEFF before a key")
            << "file" << QByteArray("{\"\xef\xbb\xbfsoundAn\": \"nein\", \"soundAn\": \"ja\"}") << Outcome::Loads;
        QTest::newRow("number beyond a double")
            << "file" << QByteArray(R"({"gespielteRundenInsgesamt": 1e400, "soundAn": "nein"})") << Outcome::Loads;
        // This is 2^53 + 1. A double would round it to 9007199254740992, so the row fails if the
        // reader goes through one.
        QTest::newRow("number beyond 2^53")
            << "file" << QByteArray(R"({"gewonneneRundenInsgesamt": 9007199254740993})") << Outcome::Loads;
        // Ten times the largest qint64, so it fits no 64-bit integer and its digits have to be
        // kept another way.
        QTest::newRow("number beyond 64 bits")
            << "file" << QByteArray(R"({"verloreneRundenInsgesamt": 92233720368547758070})") << Outcome::Loads;
        QTest::newRow("largest counter")
            << "file" << QByteArray(R"({"gespielteRundenInsgesamt": 9223372036854775807})") << Outcome::Loads;
        {
            // Far beyond any real store, and still under the limit.
            QByteArray huge = "{\"Mis palabras\":[";
            // Each quoted word is 10,002 bytes. 5000 of them with 4999 commas and the 19 bytes
            // around them make 50,015,018 bytes. The comma goes before each word but the first, as
            // JSON allows none after the last.
            const QByteArray word = '"' + QByteArray(10000, 'a') + '"';
            for (int i = 0; i < 5000; ++i)
                huge += (i ? "," : "") + word;
            QTest::newRow("50 MB") << "file" << huge + "]}" << Outcome::Loads;
        }

        // The byte 0xed opens a three-byte UTF-8 sequence, but a quote follows it.
        QTest::newRow("invalid UTF-8") << "file" << QByteArray("{\"soundAn\": \"s\xed\"}") << Outcome::SetAside;
        QTest::newRow("leading zeros") << "file" << QByteArray(R"({"gespielteRundenInsgesamt": 007})") << Outcome::SetAside;
        QTest::newRow("bad escape") << "file" << QByteArray(R"({"soundAn": "\u0x41"})") << Outcome::SetAside;
        QTest::newRow("truncated") << "file" << seeded.left(seeded.size() / 2) << Outcome::SetAside;
        QTest::newRow("empty") << "file" << QByteArray() << Outcome::SetAside;
        // The brackets balance, so it is the depth alone that gets this file refused.
        QTest::newRow("nested 100k deep")
            << "file"
            << "{\"x\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}" << Outcome::SetAside;
        // The empty content is only a placeholder: storeFile recognises this row by its tag and
        // builds the file itself, so the tag must match there.
        QTest::newRow("over 64 MiB") << "file" << QByteArray() << Outcome::SetAside;

        QTest::newRow("FIFO") << "fifo" << QByteArray() << Outcome::LeftAlone;
        QTest::newRow("link to /dev/zero") << "zero" << QByteArray() << Outcome::LeftAlone;
        QTest::newRow("directory") << "dir" << QByteArray() << Outcome::LeftAlone;
    }
    void storeFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(Outcome, outcome);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.json"));
        // Opening a FIFO to read normally waits for a writer, and none ever comes here, so a start
        // that simply opened the file would hang.
        if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"zero") {
            // Reading /dev/zero never reaches an end, so a reader that waits for one would not
            // return.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == u"dir") {
            QVERIFY(QDir().mkdir(path));
        } else if (QByteArray(QTest::currentDataTag()) == "over 64 MiB") {
            QVERIFY(writeFile(path, seededStore()));
            QVERIFY(QFile::resize(path, PersistentStore::maxFileSize + 1)); // a valid start, then zeros
            // Read back so that the set-aside file is compared with the padded bytes, not with the
            // row's empty placeholder.
            content = readFile(path);
        } else {
            QVERIFY(writeFile(path, content));
        }

        // Declared outside the block because the harness has to be gone before the folder is
        // listed and the files are read, while the path is still needed.
        QString aside;
        {
            GameHarness h(GameHarness::Setup{dir.path()});
            startAndLeave(h);
            aside = h.store().setAsidePath();
            QCOMPARE(h.store().writable(), outcome != Outcome::LeftAlone);
        }
        // Hidden and System bring in dot files and special files too, so a leftover of either sort
        // is noticed.
        QStringList others = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        others.removeAll(QStringLiteral("store.json"));
        // With nothing set aside the file name is empty and removes no entry.
        others.removeAll(QFileInfo(aside).fileName());
        QCOMPARE(others, QStringList()); // no temporary file left

        switch (outcome) {
        case Outcome::Loads: {
            QVERIFY(aside.isEmpty());
            QHash<QString, StoreValue> before, after;
            QVERIFY(StoreFormat::parse(content, before));
            QVERIFY(StoreFormat::parse(readFile(path), after));
            // Only the keys of the original file are looked up. The saved file may hold more,
            // since start-up seeds what was missing: the row with one counter comes back with
            // sound and word lists as well.
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QVERIFY2(after.contains(it.key()) && sameValue(after.value(it.key()), it.value()), qPrintable(it.key()));
            break;
        }
        case Outcome::SetAside: {
            QVERIFY(!aside.isEmpty());
            QCOMPARE(readFile(aside), content);
            PersistentStore again(dir.path()); // the new store is one the game reads
            QVERIFY(again.setAsidePath().isEmpty());
            // A missing file would also leave the set-aside path empty. The list proves that a
            // file was read, as a store does not seed itself.
            QVERIFY(again.get(StoreKeys::wordList(u"Tiere")).list());
            break;
        }
        case Outcome::LeftAlone: {
            QVERIFY(aside.isEmpty());
            const QFileInfo info(path);
            if (kind == u"fifo") {
                struct stat st = {};
                // lstat looks at the entry itself without opening it or following a link, so the
                // check cannot block on the FIFO.
                QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
                QVERIFY(S_ISFIFO(st.st_mode));
            } else if (kind == u"zero") {
                // A save that renamed a new file over this path would have replaced the link with
                // a regular file.
                QVERIFY(info.isSymLink());
                QCOMPARE(info.symLinkTarget(), QStringLiteral("/dev/zero"));
            } else {
                QVERIFY(info.isDir());
                QVERIFY(QDir(path).isEmpty());
            }
            break;
        }
        }
    }

    // The rating prompt's own file, through the same start: a count at the
    // largest number stays there, a FIFO does not block, and a damaged file
    // is set aside as it was and the player is not asked again.
    void ratingFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("largest launch count") << false << QByteArray(R"({"events": 2147483647, "launches": 2147483647})") << false;
        QTest::newRow("FIFO") << true << QByteArray() << false;
        QTest::newRow("cut short") << false << QByteArray("{\"events\": 3, \"rat") << true;
        QTest::newRow("not an object") << false << QByteArray("[1, 2]") << true;
        QTest::newRow("empty") << false << QByteArray() << true;
        // 13 bytes of valid JSON and 70,000 blanks: only the size is wrong.
        QTest::newRow("too large") << false << "{\"events\": 3}" + QByteArray(70000, ' ') << true;
        // Read strictly: each known key of its kind, none twice; other keys are a later build's.
        QTest::newRow("every key of its kind") << false << QByteArray(R"({"events": 3, "launches": 1e2, "rated": false, "declined": false, "later": "x"})") << false;
        QTest::newRow("declined as a text") << false << QByteArray(R"({"events": 3, "declined": "true"})") << true;
        QTest::newRow("declined as a number") << false << QByteArray(R"({"events": 3, "declined": 1})") << true;
        QTest::newRow("rated as null") << false << QByteArray(R"({"rated": null})") << true;
        QTest::newRow("events as a text") << false << QByteArray(R"({"events": "3"})") << true;
        QTest::newRow("events as a fraction") << false << QByteArray(R"({"events": 2.5})") << true;
        QTest::newRow("events below zero") << false << QByteArray(R"({"events": -1})") << true;
        QTest::newRow("launches as true") << false << QByteArray(R"({"launches": true})") << true;
        QTest::newRow("launches as a list") << false << QByteArray(R"({"launches": [1]})") << true;
        // A reader that let the last value win would take false and forget that the player had
        // declined.
        QTest::newRow("declined twice") << false << QByteArray(R"({"declined": true, "events": 3, "declined": false})") << true;
        QTest::newRow("a key twice, spelt with an escape") << false << QByteArray(R"({"events": 3, "ev\u0065nts": 4})") << true;
        QTest::newRow("a key twice in an inner object") << false << QByteArray(R"({"events": 3, "later": {"a": 1, "a": 2}})") << false;
    }
    void ratingFile()
    {
        QFETCH(bool, fifo);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rating.json"));
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(writeFile(path, content));
        GameHarness::Setup setup{dir.path()};
        // Has to be set before the harness is built from this setup.
        setup.realRating = true;
        GameHarness h(setup);
        h.start();
        h.settle();
        QVERIFY(h.top<HomeScreen>());
        // Without support, the checks below that no prompt appears could pass for the wrong
        // reason.
        QVERIFY(h.rating().isSupported());
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("rating.json.unreadable-*")}, QDir::Files);
        QCOMPARE(aside.size(), damaged ? 1 : 0);
        if (fifo) {
            QVERIFY(!QFileInfo(path).isFile());
        } else if (damaged) {
            QCOMPARE(readFile(dir.filePath(aside.first())), content);
            // Treated as answered: however many categories are chosen, no prompt.
            for (int i = 0; i < 10; ++i)
                h.rating().significantEvent();
            QVERIFY(!h.rating().conditionsMet());
            QVERIFY(!h.rating().dialogVisible());
            QVERIFY(QJsonDocument::fromJson(readFile(path)).object().value(QStringLiteral("declined")).toBool());
        } else if (content.contains("2147483647")) {
            const QJsonObject state = QJsonDocument::fromJson(readFile(path)).object();
            // One launch more would be 2147483648, which does not fit an int; toInt() would then
            // give 0 and the comparison would fail.
            QCOMPARE(state.value(QStringLiteral("launches")).toInt(), std::numeric_limits<int>::max());
        } else {
            // Reached by the undamaged rows with events at 3. The start itself must not count as
            // an event, and a missing "declined" reads as false.
            const QJsonObject state = QJsonDocument::fromJson(readFile(path)).object();
            QCOMPARE(state.value(QStringLiteral("events")).toInt(), 3);
            QVERIFY(!state.value(QStringLiteral("declined")).toBool());
        }
    }
};

// Makes an application object with GUI support, which the home screen needs; the guiless variant
// would not do.
QTEST_MAIN(tst_hostile_files)
#include "tst_hostile_files.moc"
